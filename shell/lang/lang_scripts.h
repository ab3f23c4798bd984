#pragma once
// The buttons of the "start_lang" dialog on the language screen.

// Online: the download of the pending language again; offline: the network toast.
void scr_retry_download();
// English, saved, and on to the menu.
void scr_def_lang();
// Closes the dialogs; the language buttons are there to choose from.
void scr_another_lang();
