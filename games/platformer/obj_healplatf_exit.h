#pragma once
// An exit door at the level's right end, hidden under the terrain until the level is clear.
#include "engine/runtime/instance.h"

struct obj_healplatf_exit : Instance {
    bool opened = false; // set when the level is found clear

    void on_create() override;
    void on_draw() override {}
};
