#pragma once
// A platform that is another one but for its pack service: lets a test answer the pack checks
// and downloads itself while the device, analytics and the rest stay the test game's.
#include "engine/platform/platform.h"

struct PlatformWithPacks : Platform {
    Platform& base;
    PackService& p;
    PlatformWithPacks(Platform& b, PackService& packs) : base(b), p(packs) {}
    DeviceService& device() override { return base.device(); }
    RemoteConfigService& remote() override { return base.remote(); }
    PackService& packs() override { return p; }
    AnalyticsService& analytics() override { return base.analytics(); }
    AdService& ads() override { return base.ads(); }
    UpdatePromptService& update() override { return base.update(); }
};
