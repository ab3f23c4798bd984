#pragma once
// What the text layer and the shell lend the services: the dialog texts and the dialogs. Each
// hook is empty until its layer registers it; an empty hook does nothing.
#include <functional>
#include <string>
#include <vector>

struct ServiceUiHooks {
    // The dialog-text table of the current language, built into the caller's lists.
    std::function<void(std::vector<std::string>& loc_key, std::vector<std::string>& loc_val)> loc_text;
    // The same table rebuilt after a change of language.
    std::function<void(std::vector<std::string>& loc_key, std::vector<std::string>& loc_val)> change_loc;
    std::function<void()> render_spr_text;               // renders the dialog text sprites
    std::function<void()> free_spr_text;                 // frees every dialog text sprite
    std::function<int(int)> spr_text;                    // the sprite of a dialog text entry, -1 for none
    std::function<void(const std::string&)> dialog_open; // a dialog by name
    std::function<void()> dialogs_close;                 // every open dialog
};

ServiceUiHooks& service_ui();
