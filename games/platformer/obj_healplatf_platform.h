#pragma once
// The exit platform; it also draws the terrain picture the solid blocks were baked into.
#include "engine/runtime/instance.h"

struct obj_healplatf_platform : Instance {
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_draw() override;
};
