#pragma once
// The dialog texts: a table of its own (nineteen language columns, English for any other code),
// kept as two lists in the app services' scope, and rendered once per language into the shared
// dialog text sprites global.spr_text, which the dialogs and the rate-us button only draw.
#include <string>
#include <vector>

// Fills loc_key with every key and loc_val with the current language's values, in table order.
void qel_scr_loc_text(std::vector<std::string>& loc_key, std::vector<std::string>& loc_val);
// loc_val again for the current language; the keys stay.
void qel_scr_change_loc(std::vector<std::string>& loc_val);

// The value of a key in the app services' table ("" for a key it lacks). Without the app
// services the table is read for the current language.
std::string dialog_text(const std::string& key);

// Renders entries 6, 7, 8, 10, 11, 14 and 17 to 20 over whatever they held; frees nothing.
void set_spr_text();
// Frees every entry's sprite; the entries become empty (-1).
void spr_text_free();
// An entry's sprite; -1 when it is empty or out of range.
int spr_text_entry(int entry);
