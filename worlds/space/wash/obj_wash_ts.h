#pragma once
// The washed thing: its skeleton, the fine points the foam marks, the coarse points of the dirt
// splats and the sparkles, the dirt and soap layers seen through their windows, and the foam
// bubbles. User events: 0 the bubbles of the point marked last, 1 the end of the stage.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct WashPoint {
    double x = 0, y = 0;
    int mark = 0; // 1 once foamed
};

struct obj_wash_ts : Instance {
    std::string transport;
    std::vector<WashPoint> llist, llist_big;
    int dirt = -1, soap = -1;
    // The part of the layers the suit can cover (layer pixels: left, top, right, bottom, far edges open).
    std::array<double, 4> layer_box{0, 0, 1024, 575};
    double dirt_x = 1024, soap_xa = 1024, pos = 1024;
    double xxx = 0, yyy = 0;
    void on_create() override;
    void on_draw() override;
    void on_user(int n) override;
    void on_animation_end(const std::string& anim) override;
    void on_destroy() override;
};

// Marks the unmarked points of the list under the caller's mask (with their bubbles when mode is
// set) and returns how many were marked before the call.
int prog_set(Instance& self, std::vector<WashPoint>& list, bool mode);
