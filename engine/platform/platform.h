#pragma once
// The outside services the game talks to, one interface each, owned by one Platform object.
// Services answer asynchronously by pushing JSON maps to one queue that the runtime drains
// between frames; platform_tick() runs once per frame so services can make progress.
#include <deque>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/device_service.h"

class RemoteConfigService;
class PackService;
class AnalyticsService;
class AdService;
class UpdatePromptService;
class PromoService;

class Platform {
  public:
    virtual ~Platform() = default;
    virtual DeviceService &device() = 0;
    virtual RemoteConfigService &remote() = 0;
    virtual PackService &packs() = 0;
    virtual AnalyticsService &analytics() = 0;
    virtual AdService &ads() = 0;
    virtual UpdatePromptService &update() = 0;
    // The maker's own promotion service; without one of its own a platform has an empty one.
    virtual PromoService &promo();
    // Once per frame: every service in turn.
    void tick();
};

// The platform the app or the test game set; until then a scripted stand-in (online,
// "en", Android) so that engine code never finds none.
Platform &platform();
// Not owned; the caller keeps it alive while it is set. nullptr returns to the stand-in.
void platform_set(Platform *p);

std::deque<nlohmann::json> &platform_async_queue();
void platform_async_push(nlohmann::json map);
// The app is back in the foreground (after a switch away or a minimised window): answered as
// {"id":"app","event":"foreground"}.
void platform_app_foreground();
// Hands every queued answer to deliver, in order, and empties the queue.
void platform_async_drain(const std::function<void(nlohmann::json)> &deliver);
void platform_tick();
