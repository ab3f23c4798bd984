#pragma once
// The coverage tools of the repair windows (the hull's grinder and sprayer, the anchor's
// sandblaster and sprayer): they follow the finger, sample their picture on a 20 px grid and
// finish at 80 % of it, bake their work into their window, glide off to the right and hand over.
// The window that makes a tool tells it its id (`host`) before `begin()`. User events: 2
// snapshot of the mask, 3 restore, 14 release, 15 grab. Alarms: 0 the finish step, 1 a snapshot
// every second while held, 7 release after a pause.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/mtObj.h"

struct obj_hnd;
struct obj_weld_wire;
struct repair_window;

// The picture a tool's grid is laid on: the first of `pictures` that was read (a placeholder has
// another shape and too few spots), or the first one when none was.
int grid_picture(std::initializer_list<int> pictures);

struct CoverSample {
    double x, y;
    bool covered = false;
};

struct coverage_tool : mtObj {
    int host = -4; // the window it works for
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

    // The rest of the creation, once the creator has set `host` (and the rest position).
    virtual void begin() = 0;
    repair_window* host_window() const;
    int covered_count() const; // 3 per covered tested sample
    // The window's demonstration: the hand drags the tool along the gesture from its own start.
    void demonstrate(obj_hnd& hand);
    virtual std::string help_voice() const = 0;

  protected:
    // What differs between the tools.
    double hot_dx = 0, hot_dy = 0, radius = 57, brush_scale = 1;
    bool counts_still = true;
    int surf_w = 0, surf_h = 0;
    const char* grab_anim = "action";
    const char* release_anim = "idle";
    const char* done_line = "";
    std::vector<std::pair<double, double>> gesture;
    // The cable from the tool: its start and first control point from the tool's position, and
    // the second control point's y; its x lies 600 px right of the tool at rest, up to 900.
    double cable_sx = 0, cable_sy = 0, cable_c1x = 0, cable_c1y = 0, cable_c2y = 150;
    // The sample grid over the picture as placed, then the tool's own look.
    void tool_create(const char* name, const char* file, double scale, double angle, int grid_spr, double gx,
                     double gy, double gangle);
    virtual int brush_sprite() const;
    // Whether this frame counts, held or demonstrated.
    virtual bool counts(bool moved) const { return counts_still || moved; }
    // The finger's position, kept where the tool may go.
    virtual void clamp_held();
    virtual void grab_look();
    // The layers: made (restored when lost), stamped under the brush, drawn, snapshotted.
    virtual bool surfaces();
    virtual void stamp(double hx, double hy);
    virtual void draw_layers();
    virtual int snapshot_surface() const { return surf; }
    // The finish step's bake into the window; false when there was nothing to bake into.
    virtual bool bake() = 0;
    virtual void draw_covering() = 0;
    virtual void on_grab_sound() = 0;
    virtual void silence() = 0;
    virtual void on_finish() {}
    virtual void hand_over() = 0;
    virtual void demo_start() = 0;
    // A counting frame found a tested sample under the hot spot (the grinder's switch).
    virtual void on_active(bool active) {}

    void recompose();

  private:
    void count();
    void finish_step();
};

struct obj_welding_controller;

struct obj_welding_grinder : coverage_tool {
    int snd_work = -4, snd_over = -4;
    bool active = false;
    void on_create() override;
    void begin() override;
    void on_animation_end(const std::string& anim) override;
    void on_user(int n) override; // 4 its start voice has ended
    void on_destroy() override;
    std::string help_voice() const override { return "island/sound/ph_repair_polish_help"; }

  protected:
    obj_welding_controller* win() const;
    bool bake() override;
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
    void begin() override;
    void on_destroy() override;
    std::string help_voice() const override { return "island/sound/ph_repair_color_help"; }

  protected:
    obj_welding_controller* win() const;
    bool bake() override;
    void draw_covering() override;
    void on_grab_sound() override;
    void silence() override;
    void hand_over() override;
    void demo_start() override;
};
