/*
 * Sends the user to the store by page link on iOS and by package id elsewhere. The dialogs close
 * first, even when the store setting is empty and the call then fails.
 */
#include "services/scr_rate.h"

#include "core/global.h"
#include "engine/io/debug.h"
#include "engine/platform/platform.h"
#include "services/service_settings.h"
#include "services/ui_hooks.h"

bool scr_rate() {
    if (auto& f = service_ui().dialogs_close) f();
    const ServiceSettings& s = service_settings();
    DeviceService& dev = platform().device();
    if (global.os_type == OS::iOS) {
        if (s.store_page_ios.empty()) {
            show_debug_message("rate: no store page set for iOS");
            return false;
        }
        dev.open_url(s.store_page_ios);
    } else {
        if (s.app_package_id.empty()) {
            show_debug_message("rate: no app package id set");
            return false;
        }
        dev.open_store(s.app_package_id);
    }
    // Reached only after the store call, so a missing setting leaves the rating unmarked and the
    // prompt can return.
    global.setting.set_number("rate", 1);
    if (!global.setting.save("setting.json")) show_debug_message("rate: setting.json not saved");
    return true;
}
