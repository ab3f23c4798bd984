#pragma once
// The curtain of the ad transition. It lives through the room changes it makes: into
// rm_universal_inter, where the ad plays, then on to its room (mode 1) or back to the room it
// kept whole (mode 0). A screen locker takes every touch meanwhile.
#include <string>

#include "engine/runtime/instance.h"

struct obj_inter_transition : Instance {
    int spr_bg = noone; // the frozen screen; deleted when the curtain opens
    double scl = 1;     // makes the frozen screen cover the view
    int mode = 0;       // 0: back to the room it came from; 1: on to goto_room
    int goto_room = noone;
    int scr_lock = noone; // invisible, persistent, inert
    std::string phase;    // the curtain animation playing: "start", "idle", "end"
    bool waiting = false; // the curtain is closed and the ad has been asked for
    bool opened = false;  // user event 1 has acted (it acts once)

    void init(int rm);

    void on_create() override;
    void on_begin_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override; // 1: open the curtain and go on
    void on_animation_end(const std::string& anim) override;
    void on_room_end() override;
    void on_room_start() override;
    void on_destroy() override;
    void on_draw() override;

  private:
    void play(const std::string& anim);
};

int rm_universal_inter();
void rm_universal_inter_register();
