/*
 * Imitates an ad network with callbacks that run on a later tick(). Load and show requests go
 * through later(), which queues a closure in pending_; tick() counts the closures down and runs
 * them, and they report through the base class. showing_ ties show, dismiss and the timed close
 * together.
 */
#include "engine/platform/desktop_ads.h"

#include "engine/io/debug.h"

DesktopAds::DesktopAds(const PlatformSettings &s)
    : banner_fill_(s.ad_banner_fill), inter_fill_(s.ad_inter_fill), age_gate_(s.ad_age_gate),
      delay_(s.ad_delay_frames), consent_(s.ad_consent) {
    banner_w_ = s.ad_banner_w;
    banner_h_ = s.ad_banner_h;
}

void DesktopAds::later(std::function<void()> f) { pending_.push_back({delay_, std::move(f)}); }

void DesktopAds::init(const std::string &app_key, int flag) {
    AdService::init(app_key, flag);
    later([this] {
        if (age_gate_) answer("cmp", "age_gate", 1);
        answer("cmp", "consent_get", 1);
    });
}

void DesktopAds::banner_add() {
    later([this] { banner_loaded(banner_fill_); });
}

void DesktopAds::inter_load() {
    later([this] { inter_load_answer(inter_fill_); });
}

void DesktopAds::inter_show(const std::string &placement) {
    if (!inter_loaded() || showing_) {
        later([this] { inter_show_failed(); });
        return;
    }
    showing_ = true;
    show_debug_message("ads: interstitial shown");
    later([this] {
        answer("inter", "show", 1);
        // Queued from inside the first callback, so the close waits its own full delay after the
        // "show" answer.
        later([this] {
            if (!showing_) return; // already closed by a tap
            showing_ = false;
            inter_closed();
        });
    });
}

void DesktopAds::inter_dismiss() {
    if (!showing_) return;
    showing_ = false;
    inter_closed();
}

void DesktopAds::tick() {
    // Answers due this frame may queue new ones, which count from the next frame.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The count is tested before it is lowered: a delay of 0 runs on the next tick, a delay of
        // 30 on the 31st.
        if (it->frames-- <= 0) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &p : due)
        p.f();
}
