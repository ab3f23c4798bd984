#pragma once
// The ad controller: banners in the ad rooms, interstitials on request. Made once at start-up and
// kept in the global mediation_obj for the whole run.
#include <string>

#include "engine/runtime/instance.h"

struct mediation_child : Instance {
    bool time_inter = true; // the interstitial cooldown is over
    bool int_load = false;  // an interstitial is loaded and ready
    int cb_obj = noone;     // called back when the requested interstitial has gone
    int cb_ev = noone;
    double b_width = 0, b_height = 0; // banner size in screen pixels, read once at creation
    int inter_count = 0;              // interstitials shown in this run
    double xx_pad = 0, yy_pad = 0;    // banner's top-left on the screen, for its frame

    bool audio_held = false;  // every sound is paused for the interstitial on screen
    bool inter_shown = false; // an interstitial was asked to show and has not gone yet
    int cb_watch = -1;        // the requester's fallback timer as last seen, to notice it firing

    void on_create() override;
    void on_destroy() override; // clears the banner it lent the screen fitting
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_async(const nlohmann::json& map) override;
    void on_draw() override {}
    void on_draw_gui() override;

    void no_fill(const std::string& kind);
    void set_banner_position(int rm);

  private:
    void call_back();
    void release_audio();
    void inter_gone(bool cooldown);
    // Ends the wait for an interstitial that will not answer: sounds play again, no call back.
    void inter_abandon(const char* why);
};

// The ad controller when it exists, else nullptr: every caller outside it goes through this.
mediation_child* mediation_get();
// Fires a user event on the ad controller when there is one.
void mediation_event(int ev);
