/*
 * Hands the dialog text functions to the services through their hook object, so they can be called
 * without naming this layer.
 */
#include "text/text_register.h"

#include "services/ui_hooks.h"
#include "text/dialog_text.h"

void text_register() {
    ServiceUiHooks& ui = service_ui();
    ui.loc_text = [](std::vector<std::string>& keys, std::vector<std::string>& vals) {
        qel_scr_loc_text(keys, vals);
    };
    // The key list is passed in but left alone, as keys do not depend on the language.
    ui.change_loc = [](std::vector<std::string>&, std::vector<std::string>& vals) {
        qel_scr_change_loc(vals);
    };
    ui.render_spr_text = set_spr_text;
    ui.free_spr_text = spr_text_free;
    ui.spr_text = spr_text_entry;
}
