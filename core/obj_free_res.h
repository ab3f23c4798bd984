#pragma once
// The freeing pass of a room change: made in the room that is left, it takes the game to
// rm_free_res, frees the queued sprites there and goes on to its target one step later.
#include "engine/runtime/instance.h"

struct obj_free_res : Instance {
    int rmm = -1;        // the target room
    int type = 0;        // the transition kind
    bool passed = false; // has been through rm_free_res

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};
