#pragma once
// The station building of a station segment, with its front layer drawn over it.
#include "engine/runtime/instance.h"

struct obj_station : Instance {
    int draw_3 = -1; // front layer; none in the wizard theme

    void on_create() override;
    void on_draw() override;
    void on_destroy() override;
};
