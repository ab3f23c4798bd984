/*
 * Logs messages and echoes them to the debug output, keeps the set of installed packages, and
 * sends the asset-copy notice through the platform's async queue.
 */
#include "engine/platform/scripted_device.h"

#include "engine/io/json.h"

#include "engine/io/debug.h"
#include "engine/platform/platform.h"

void ScriptedDevice::message(const std::string &text) {
    log_.messages.push_back(text);
    show_debug_message("device: message " + text);
}

void ScriptedDevice::set_installed(const std::string &package_id, bool installed) {
    if (installed)
        installed_.insert(package_id);
    else
        installed_.erase(package_id);
}

void ScriptedDevice::send_assets_copy() { platform_async_push({{"id", "assets_copy"}}); }
