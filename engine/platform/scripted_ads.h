/*
 * Replaces real ads with a call log and hand-driven answers. Requests made by the game append a
 * name to calls_, and the answer_ and send_ methods pass the outcome a test picks to the base
 * service's methods. A request and its answer are not tied together here, so a test may send them
 * in whatever order it needs.
 */
#pragma once
// Ads for tests: calls are recorded by name ("init", "banner_add", "inter_load", "inter_show");
// nothing answers until the test says so.
#include <string>
#include <vector>

#include "engine/io/json.h"

#include "engine/platform/ad_service.h"

class ScriptedAds : public AdService {
  public:
    void init(const std::string &app_key, int flag) override;
    void banner_add() override { calls_.push_back("banner_add"); }
    void inter_load() override { calls_.push_back("inter_load"); }
    // Only the call's name is logged; the placement is dropped.
    void inter_show(const std::string &placement) override { calls_.push_back("inter_show"); }
    nlohmann::json consent_state() const override { return consent_; }

    void answer_banner_load(bool ok) { banner_loaded(ok); }
    void answer_inter_load(bool ok) { inter_load_answer(ok); }
    void answer_inter_shown() { answer("inter", "show", 1); }
    void answer_inter_show_failed() { inter_show_failed(); }
    void answer_inter_closed() { inter_closed(); }
    void send_age_gate() { answer("cmp", "age_gate", 1); }
    void send_consent_get() { answer("cmp", "consent_get", 1); }
    void set_consent(nlohmann::json c) { consent_ = std::move(c); }
    void set_banner_size(int w, int h) {
        banner_w_ = w;
        banner_h_ = h;
    }

    const std::vector<std::string> &calls() const { return calls_; }
    int count(const std::string &call) const;

  private:
    std::vector<std::string> calls_;
    // A JSON string to start with, but a test may set another JSON value.
    nlohmann::json consent_ = "obtained";
};
