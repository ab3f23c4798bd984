/*
 * Looks settings up in two JSON objects, the fetched values first and the defaults second. init()
 * fills the defaults from text and then starts a fetch, which ends in fetched() or fetch_failed(),
 * and these push the async answer. DesktopRemoteConfig gets there by counting down in tick(),
 * ScriptedRemoteConfig when a test calls answer().
 */
#include "engine/platform/remote_config.h"

#include <charconv>

#include "engine/io/debug.h"
#include "engine/platform/device_service.h"
#include "engine/platform/platform.h"
#include "engine/platform/split_text.h"

namespace {
// "1" becomes the number 1, anything else stays text.
nlohmann::json default_value(const std::string &s) {
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole string, as from_chars stops quietly at the first character
    // it can't read: "1.5" becomes a number, "1a" stays text.
    if (!s.empty() && res.ec == std::errc() && res.ptr == s.data() + s.size()) return v;
    return s;
}
} // namespace

void RemoteConfigService::init(const std::string &defaults_text, int flag) {
    const std::vector<std::string> parts = platform_internal::split_text(defaults_text, ';');
    if (parts.size() % 2 != 0 && !defaults_text.empty())
        show_debug_message("remote config: defaults \"" + defaults_text + "\" end with a key and no value");
    // The bound drops a last key without a value: "a;1;b" stores only "a".
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        defaults_[parts[i]] = default_value(parts[i + 1]);
    fetch();
}

void RemoteConfigService::set_defaults(const nlohmann::json &obj) {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it)
        defaults_[it.key()] = it.value();
}

nlohmann::json RemoteConfigService::value(const std::string &key) const {
    if (auto it = values_.find(key); it != values_.end()) return *it;
    if (auto it = defaults_.find(key); it != defaults_.end()) return *it;
    return nullptr;
}

void RemoteConfigService::fetched(const nlohmann::json &values) {
    // Merged key by key, so a key absent from this fetch keeps its earlier fetched value.
    if (values.is_object())
        for (auto it = values.begin(); it != values.end(); ++it)
            values_[it.key()] = it.value();
    platform_async_push({{"id", "remote_config"}, {"fetch", 1}});
}

void RemoteConfigService::fetch_failed() { platform_async_push({{"id", "remote_config"}, {"fetch", 0}}); }

DesktopRemoteConfig::DesktopRemoteConfig(const DeviceService &device, nlohmann::json values, bool fetch_ok,
                                         int delay_frames)
    : device_(device), values_(std::move(values)), ok_(fetch_ok), delay_(delay_frames) {}

void DesktopRemoteConfig::fetch() {
    // A fetch made while one is pending neither restarts the countdown nor earns a second answer.
    if (countdown_ < 0) countdown_ = delay_;
}

void DesktopRemoteConfig::tick() {
    if (countdown_ < 0) return;
    if (countdown_-- > 0) return;
    // Connectivity is read when the answer falls due, not when fetch() was called.
    if (ok_ && device_.online())
        fetched(values_);
    else
        fetch_failed();
}

void ScriptedRemoteConfig::answer(bool ok) {
    if (ok)
        fetched(staged_);
    else
        fetch_failed();
}
