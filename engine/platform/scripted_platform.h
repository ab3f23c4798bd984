/*
 * Bundles the scripted services into one Platform. Code under test reaches them through the base
 * interface, while a test reaches the same objects through this class and scripts them.
 */
#pragma once
// Services for tests: each answers only what the test scripts, and records what it was asked.
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/platform/promo_service.h"
#include "engine/platform/remote_config.h"
#include "engine/platform/scripted_ads.h"
#include "engine/platform/scripted_device.h"
#include "engine/platform/scripted_packs.h"
#include "engine/platform/update_prompt.h"

class ScriptedPlatform : public Platform {
  public:
    // The overrides narrow the return type to the scripted class, which lets a test call its
    // setters without a cast.
    ScriptedDevice &device() override { return device_; }
    ScriptedRemoteConfig &remote() override { return remote_; }
    ScriptedPacks &packs() override { return packs_; }
    ScriptedAnalytics &analytics() override { return analytics_; }
    ScriptedAds &ads() override { return ads_; }
    ScriptedUpdatePrompt &update() override { return update_; }
    ScriptedPromo &promo() override { return promo_; }

  private:
    // Held by value, so references handed out by the accessors die with the platform.
    ScriptedDevice device_;
    ScriptedRemoteConfig remote_;
    ScriptedPacks packs_;
    ScriptedAnalytics analytics_;
    ScriptedAds ads_;
    ScriptedUpdatePrompt update_;
    ScriptedPromo promo_;
};
