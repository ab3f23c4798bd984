#include "shell/shell_register.h"

#include "services/parents_corner.h"
#include "services/ui_hooks.h"
#include "shell/dlg_scripts.h"
#include "shell/obj_dlg.h"
#include "shell/parental/obj_captcha.h"
#include "shell/shell_hooks.h"
#include "shell/shell_rooms.h"

void shell_register() {
    shell_rooms_register();
    service_ui().dialog_open = [](const std::string& name) { dlg_open(name); };
    service_ui().dialogs_close = scr_ok;
    shell_hooks().parental_press = parental_press_analytics;
    shell_hooks().parental_gate = [](int requester, int ev) { captcha_open(requester, ev); };
}
