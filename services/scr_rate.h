#pragma once
// The rate-us action: closes the dialogs, opens this app's store page and remembers that the
// user went there ("rate" 1 in "setting.json"). False when no store page is set.
bool scr_rate();
