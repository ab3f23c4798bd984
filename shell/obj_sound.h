#pragma once
// The sound manager's service instance; made once at start-up, lives for the whole run. It builds
// global.sound_manager, forgets the room's sounds at every room end and frees the streams that
// players gave back once they fall silent.
#include "engine/runtime/instance.h"

struct obj_sound : Instance {
    void on_create() override;
    void on_step() override;
    void on_room_end() override;
    void on_draw() override {}
};
