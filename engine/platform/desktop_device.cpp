/*
 * Answers device queries from values copied out of the settings at construction, and turns
 * requested actions into entries in log_, mostly with a debug line beside them. The setters change
 * the copies only, so later queries see the new state while the settings stay as they were. tick()
 * has one job, done on its first call.
 */
#include "engine/platform/desktop_device.h"

#include <algorithm>

#include "engine/io/debug.h"
#include "engine/platform/platform.h"

DesktopDevice::DesktopDevice(const PlatformSettings &s)
    : os_(s.os), lang_(s.device_lang), online_(s.online), installed_(s.installed_apps),
      scale_(s.display_scale), dpi_x_(s.display_dpi_x), dpi_y_(s.display_dpi_y) {}

bool DesktopDevice::app_installed(const std::string &package_id) const {
    return std::find(installed_.begin(), installed_.end(), package_id) != installed_.end();
}

void DesktopDevice::set_installed(const std::string &package_id, bool installed) {
    // All copies of the id go first, so installing twice still leaves one entry, and uninstalling
    // an unknown id changes nothing.
    installed_.erase(std::remove(installed_.begin(), installed_.end(), package_id), installed_.end());
    if (installed) installed_.push_back(package_id);
}

void DesktopDevice::open_url(const std::string &url) {
    log_.urls.push_back(url);
    show_debug_message("device: open url " + url);
}

void DesktopDevice::open_store(const std::string &app_id) {
    log_.stores.push_back(app_id);
    show_debug_message("device: open store page " + app_id);
}

void DesktopDevice::request_review() {
    ++log_.reviews;
    show_debug_message("device: review requested");
}

void DesktopDevice::toast(const std::string &text) {
    log_.toasts.push_back(text);
    show_debug_message("device: toast " + text);
}

void DesktopDevice::message(const std::string &text) {
    log_.messages.push_back(text);
    show_debug_message("device: message " + text);
}

void DesktopDevice::power_saving_off() { log_.power_saving_off = true; }

void DesktopDevice::tick() {
    if (copy_announced_) return;
    // Set before the OS test, so the first tick settles the matter for every profile.
    copy_announced_ = true;
    if (os_ == OS::Android) platform_async_push({{"id", "assets_copy"}});
}
