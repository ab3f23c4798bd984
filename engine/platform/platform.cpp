/*
 * Keeps the current platform and the one queue through which services answer. Services push maps
 * during a tick or when called, and a drain hands them on in order of arrival. Both globals are
 * function-local statics, so they exist from their first use, even during static initialisation.
 */
#include "engine/platform/platform.h"

#include <cctype>

#include "engine/platform/ad_service.h"
#include "engine/platform/pack_service.h"
#include "engine/platform/promo_service.h"
#include "engine/platform/remote_config.h"
#include "engine/platform/scripted_platform.h"
#include "engine/platform/update_prompt.h"

namespace {
Platform *&current() {
    static Platform *p = nullptr;
    return p;
}
} // namespace

bool os_from_name(const std::string &name, OS &out) {
    std::string n;
    for (char c : name)
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "android")
        out = OS::Android;
    else if (n == "ios")
        out = OS::iOS;
    else if (n == "windows")
        out = OS::Windows;
    else
        return false;
    return true;
}

const char *os_name(OS os) {
    switch (os) {
    case OS::Android:
        return "android";
    case OS::iOS:
        return "ios";
    case OS::Windows:
        return "windows";
    }
    return "android";
}

void Platform::tick() {
    device().tick();
    remote().tick();
    packs().tick();
    ads().tick();
    update().tick();
    promo().tick();
}

PromoService &Platform::promo() {
    // One empty service is shared by every platform that does not override this.
    static PromoService none;
    return none;
}

Platform &platform() {
    if (!current()) {
        static ScriptedPlatform stand_in;
        return stand_in;
    }
    return *current();
}

void platform_set(Platform *p) { current() = p; }

std::deque<nlohmann::json> &platform_async_queue() {
    static std::deque<nlohmann::json> q;
    return q;
}

void platform_async_push(nlohmann::json map) { platform_async_queue().push_back(std::move(map)); }

void platform_app_foreground() { platform_async_push({{"id", "app"}, {"event", "foreground"}}); }

void platform_async_drain(const std::function<void(nlohmann::json)> &deliver) {
    auto &q = platform_async_queue();
    while (!q.empty()) {
        nlohmann::json m = std::move(q.front());
        // The map is taken off the queue before deliver runs, so deliver may push more. Those go
        // out in this same drain, and a deliver that pushes on each call would keep the loop
        // running.
        q.pop_front();
        deliver(std::move(m));
    }
}

void platform_tick() { platform().tick(); }
