#pragma once
// The coverage tools of the hull window, the grinder and the sprayer: they follow the finger,
// sample the seam on a 20 px grid and finish at 80 % of it, bake their work into the window's
// weld layer, glide off to the right and hand over. User events: 2 snapshot of the mask, 3
// restore, 4 (grinder) its start voice has ended, 14 release, 15 grab. Alarms: 0 the finish step,
// 1 a snapshot every second while held, 7 release after a pause.
#include <string>
#include <vector>

#include "core/mtObj.h"

struct obj_hnd;

struct CoverSample {
    double x, y;
    bool covered = false;
};

struct coverage_tool : mtObj {
    bool md = false, amd = false, done = false;
    double grab_dx = 0, grab_dy = 0;
    std::vector<CoverSample> gr_list;
    double bob = 0;
    int surf = -1, surf_2 = -1, surf_spr = -1;
    int my_wire = -4;
    bool finished = false;
    double prev_x = 0, prev_y = 0;

    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_start() override { event_user(*this, 14); }
    void on_destroy() override;
    void on_mt_press(int dev) override { event_user(*this, 15); }
    void on_mt_global_release(int dev) override { event_user(*this, 14); }

    int covered_count() const; // 3 per covered tested sample
    // The window's demonstration: the hand drags the tool along the tool's gesture.
    void demonstrate(obj_hnd& hand);
    virtual const char* help_voice() const = 0;

  protected:
    // What differs between the tools.
    double hot_dx = 0, hot_dy = 0, radius = 57, brush_scale = 1;
    bool counts_still = true;
    int surf_w = 0, surf_h = 0;
    const char* grab_anim = "action";
    const char* release_anim = "idle";
    const char* done_line = "";
    std::vector<std::pair<double, double>> gesture;
    void tool_create(const char* name, const char* file, double scale, double angle);
    virtual void draw_covering() = 0;
    virtual void on_grab_sound() = 0;
    virtual void silence() = 0;
    virtual void on_finish() {}
    virtual void hand_over() = 0;
    virtual void demo_start() = 0;
    // A counting frame found a tested sample under the hot spot (the grinder's switch).
    virtual void on_active(bool active) {}

  private:
    void count();
    void recompose();
    void finish_step();
    bool surfaces();
};

struct obj_welding_grinder : coverage_tool {
    int snd_work = -4, snd_over = -4;
    bool active = false;
    void on_create() override;
    void on_animation_end(const std::string& anim) override;
    void on_user(int n) override;
    void on_destroy() override;
    const char* help_voice() const override { return "island/sound/ph_repair_polish_help"; }

  protected:
    void draw_covering() override;
    void on_grab_sound() override;
    void silence() override;
    void on_finish() override;
    void hand_over() override;
    void demo_start() override;
    void on_active(bool a) override { active = a; }
};

struct obj_welding_pulver : coverage_tool {
    int snd_spray = -4;
    void on_create() override;
    void on_destroy() override;
    const char* help_voice() const override { return "island/sound/ph_repair_color_help"; }

  protected:
    void draw_covering() override;
    void on_grab_sound() override;
    void silence() override;
    void hand_over() override;
    void demo_start() override;
};
