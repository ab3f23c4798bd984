/*
 * Owns the desktop services by value and hands them out through the Platform interface. The
 * getters return the concrete types, so desktop code can reach extras such as set_online() without
 * a cast.
 */
#pragma once
// The desktop build's services, answering from PlatformSettings.
#include "engine/platform/analytics_service.h"
#include "engine/platform/desktop_ads.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/desktop_packs.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_settings.h"
#include "engine/platform/promo_service.h"
#include "engine/platform/remote_config.h"
#include "engine/platform/update_prompt.h"

class DesktopPlatform : public Platform {
  public:
    explicit DesktopPlatform(const PlatformSettings &s);
    DesktopDevice &device() override { return device_; }
    DesktopRemoteConfig &remote() override { return remote_; }
    DesktopPacks &packs() override { return packs_; }
    DesktopAnalytics &analytics() override { return analytics_; }
    DesktopAds &ads() override { return ads_; }
    DesktopUpdatePrompt &update() override { return update_; }
    DesktopPromo &promo() override { return promo_; }
    const PlatformSettings &settings() const { return settings_; }

  private:
    // Members are built in this order: device_ must stay ahead of packs_, which keeps a reference
    // to it and is destroyed first.
    PlatformSettings settings_;
    DesktopDevice device_;
    DesktopRemoteConfig remote_;
    DesktopPacks packs_;
    DesktopAnalytics analytics_;
    DesktopAds ads_;
    DesktopUpdatePrompt update_;
    DesktopPromo promo_;
};
