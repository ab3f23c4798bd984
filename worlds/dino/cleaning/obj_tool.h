#pragma once
// The brush of the fossil cleaning, later its spray: dragged over the fossils, easing back to its
// rest point when let go, and sliding off the right edge to change or to leave. User event 0:
// takes the rest point of its state.
#include "shell/hand_carried.h"
#include "shell/obj_drag.h"

struct obj_tool : obj_drag, hand_carried {
    int stage = 0;    // 0 brush, 1 spray
    bool amd = false; // carried by the hint hand: counts as held
    bool skin_change = false;
    int tarid = noone; // the fossil worked on this step
    int shadow_brush = -1, shadow_spray = -1;
    int loop_snd = -4;

    bool working() const { return md || amd; }
    bool in_brush_area() const;
    // The brush point: the bone "target_point" in the room, the tool's position where it lacks one.
    void brush_point(double& px, double& py);

    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_animation_end(const std::string& anim) override;
    void on_draw() override;
    void on_destroy() override;

  private:
    void find_target();
    void work_target();
    void sound_on(bool on);
};
