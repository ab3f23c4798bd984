#pragma once
// The start object of rm_start: logo, saved maps, the run's persistent instances and the ad
// controller (made through start_hooks()), and the first route (language screen or main menu).
// Ends with rm_start.
#include "engine/runtime/instance.h"

struct obj_start : Instance {
    bool assets_init = false;    // the packaged assets are ready
    bool start_optimize = false; // first start of the installation on Android: longer waits
    bool logo_ended = false;
    bool services_made = false;
    bool ad_made = false;
    int logo_sound = -1;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_async(const nlohmann::json& map) override;
    void on_user(int n) override;  // 1: the persistent instances; 0: the ad controller
    void on_alarm(int n) override; // 1: the ad controller step; 0: the route
    void on_draw() override;
    void on_cleanup() override;

  private:
    void end_logo();
    void route();
};

// The start logo: a strip of this many frames, at a quarter frame per step (15 a second, so the
// count of steps to its end is exact).
inline constexpr int start_logo_frames = 24;
inline constexpr double start_logo_speed = 0.25;
inline constexpr const char* start_logo_file = "sprites/spr_start_logo.png";
inline constexpr const char* start_logo_sound_file = "sounds/snd_start_logo.ogg";
// Only its existence counts.
inline constexpr const char* first_start_file = "first_start.txt";
