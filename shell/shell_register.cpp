#include "shell/shell_register.h"

#include "services/ui_hooks.h"
#include "shell/dlg_scripts.h"
#include "shell/obj_dlg.h"
#include "shell/shell_rooms.h"

void shell_register() {
    shell_rooms_register();
    service_ui().dialog_open = [](const std::string& name) { dlg_open(name); };
    service_ui().dialogs_close = scr_ok;
}
