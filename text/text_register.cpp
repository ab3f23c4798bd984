#include "text/text_register.h"

#include "services/ui_hooks.h"
#include "shell/shell_hooks.h"
#include "text/dialog_text.h"
#include "text/lang_scripts.h"
#include "text/rm_langSel.h"

void text_register() {
    rm_langSel_register();
    ServiceUiHooks& ui = service_ui();
    ui.loc_text = [](std::vector<std::string>& keys, std::vector<std::string>& vals) {
        qel_scr_loc_text(keys, vals);
    };
    ui.change_loc = [](std::vector<std::string>&, std::vector<std::string>& vals) {
        qel_scr_change_loc(vals);
    };
    ui.render_spr_text = set_spr_text;
    ui.free_spr_text = spr_text_free;
    ui.spr_text = spr_text_entry;
    ShellHooks& sh = shell_hooks();
    sh.scr_retry_download = scr_retry_download;
    sh.scr_def_lang = scr_def_lang;
    sh.scr_another_lang = scr_another_lang;
}
