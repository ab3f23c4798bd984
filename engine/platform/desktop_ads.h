#pragma once
// Desktop ads: fill comes from the settings and every answer follows a few frames later. A shown
// interstitial is "closed" after the same delay; the consent platform reports its state after
// initialisation and asks for the age gate when the settings say so.
#include <functional>
#include <vector>

#include "engine/io/json.h"

#include "engine/platform/ad_service.h"
#include "engine/platform/platform_settings.h"

class DesktopAds : public AdService {
  public:
    explicit DesktopAds(const PlatformSettings &s);
    void init(const std::string &app_key, int flag) override;
    void banner_add() override;
    void inter_load() override;
    void inter_show(const std::string &placement) override;
    void inter_dismiss() override;
    nlohmann::json consent_state() const override { return consent_; }
    void tick() override;

  private:
    void later(std::function<void()> f);
    struct Pending {
        int frames;
        std::function<void()> f;
    };
    std::vector<Pending> pending_;
    bool banner_fill_, inter_fill_, age_gate_;
    int delay_;
    nlohmann::json consent_;
    bool showing_ = false;
};
