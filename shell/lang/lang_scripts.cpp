/*
 * Handles the dialog's buttons; the retry goes through the existing controller rather than to the
 * service itself, and needs its pending_loc to be a listed language.
 */
#include "shell/lang/lang_scripts.h"

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/lang/lang_control.h"
#include "shell/obj_dlg.h"

void scr_retry_download() {
    if (!platform().device().online()) {
        lang_toast();
        return;
    }
    auto* ctrl = instance_find<lang_control>();
    if (!ctrl || !ctrl->listed(ctrl->pending_loc)) return;
    // A refused request leaves the dialog open for another try.
    if (!ctrl->request_download(ctrl->pending_loc)) return;
    global.auto_lang = true;
    dlg_close_all();
}

void scr_def_lang() {
    global.current_mod = "en";
    save_settings();
    room_goto_ext(room_id("rm_menu"), 0, true);
}

void scr_another_lang() { dlg_close_all(); }
