#pragma once
// The widgets of a dialog by name; any other name builds nothing (an empty, closable frame).
#include <string>

struct obj_dlg;

void get_dialog(obj_dlg& dlg, const std::string& name);

// The sprite of a dialog text entry of the current language; -1 when there is none.
int dialog_text_sprite(int entry);
