/*
 * Registers the shell's rooms, then fills the hooks through which the services and the shell reach
 * dialogs, promotion windows and the parental gate without naming their classes. It has to run
 * before those hooks are used, as a hook is empty until it is set here.
 */
#include "shell/shell_register.h"

#include "engine/runtime/world.h"
#include "services/parents_corner.h"
#include "services/ui_hooks.h"
#include "shell/dlg_scripts.h"
#include "shell/lang/lang_scripts.h"
#include "shell/lang/rm_langSel.h"
#include "shell/obj_dlg.h"
#include "shell/parental/obj_captcha.h"
#include "shell/promo/obj_offerwall_window.h"
#include "shell/promo/obj_z2_promo_window.h"
#include "shell/shell_hooks.h"
#include "shell/shell_rooms.h"

void shell_register() {
    rm_langSel_register();
    shell_rooms_register();
    service_ui().dialog_open = [](const std::string& name) { dlg_open(name); };
    service_ui().dialogs_close = scr_ok;
    shell_hooks().parental_press = parental_press_analytics;
    shell_hooks().promo_window = [](double x, double y, double depth) {
        instance_create<obj_z2_promo_window>(x, y, depth);
    };
    shell_hooks().offerwall_window = [](double x, double y, double depth) {
        instance_create<obj_offerwall_window>(x, y, depth);
    };
    // Each window's on_destroy takes its locker, buttons and clip with it, so nothing else needs
    // closing.
    shell_hooks().offerwall_close = [] { instance_destroy_all<obj_offerwall_window>(); };
    // Asks the world for live instances, so there is no open flag to keep in step.
    shell_hooks().promo_or_offerwall_open = [] {
        return instance_exists<obj_z2_promo_window>() || instance_exists<obj_offerwall_window>();
    };
    shell_hooks().parental_gate = [](int requester, int ev) { captcha_open(requester, ev); };
    shell_hooks().scr_retry_download = scr_retry_download;
    shell_hooks().scr_def_lang = scr_def_lang;
    shell_hooks().scr_another_lang = scr_another_lang;
}
