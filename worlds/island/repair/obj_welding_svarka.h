#pragma once
// The path welder of the hull window: it flies to the crack's first point, then rides a smooth
// path through the crack points, pushed along by a finger dragging to the right, and lights the
// weld drops as it passes. When the last drop has cooled it hands over to the grinder. User
// events: 1 the auto-weld demonstration, 14 release, 15 grab.
#include "core/mtObj.h"

struct obj_welding_svarka : mtObj {
    bool md = false;
    double grab_dx = 0;
    int start_path = -1, wpath = -1;
    bool bol = false; // the drops are active
    int snd_drag = -4, snd_action = -4;
    bool lt_active = false;
    double hnd_alpha = 0, hnd_size = 1, tutor_path_end_pos = 0.4;
    int my_wire = -4;
    bool demo_tried = false;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_alarm(int n) override; // 0 a demonstration attempt
    void on_user(int n) override;
    void on_path_end() override;
    void on_room_start() override;
    void on_destroy() override;
    void on_mt_press(int dev) override { event_user(*this, 15); }
    void on_mt_global_release(int dev) override { event_user(*this, 14); }

    void start_approach();
    bool weld_ready() const; // on the weld path

  private:
    void draw_drops();
    void hand_over();
    void end_demo();
};
