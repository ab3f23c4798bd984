#pragma once
// The language screen's room: the view fitted, the entry counted, the controller placed.
void rm_langSel_register();
