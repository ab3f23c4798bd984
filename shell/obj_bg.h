#pragma once
// The room background and music object; made once at start-up at its home position. At every
// room start it gives the room its back button, its music and, for a few rooms, its picture. It
// is also the last receiver of the device back key: in the menu it asks whether to leave.
#include <string>

#include "core/back_key.h"
#include "engine/runtime/instance.h"

struct obj_bg : Instance, BackKeyTracker {
    static constexpr double home_x = 512, home_y = 287;
    std::string music_name; // the file playing now; "" for none
    int music = noone;      // the playing music
    int music_stream = -1;  // the stream it plays from, freed when it stops

    void on_create() override;
    void on_room_start() override;
    void on_user(int n) override; // 2: choose the room's music again
    void on_key_press(int key) override;
    void on_draw() override;
    void on_cleanup() override;

  private:
    void music_stop();
};
