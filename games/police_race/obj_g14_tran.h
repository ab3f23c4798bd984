#pragma once
// The car base every race object addresses: camera follow, wheel contact, the airborne tilt
// clamp, the station halt and the broken flag.
#include "engine/runtime/instance.h"

struct obj_g14_tran : Instance {
    bool cam_lock = true;
    double whRad = 17;
    bool front_col = false, back_col = false, grounded = false;
    bool brocken = false, stop = false;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
};

// The road wheel and the phantom wheel that cancels its reaction torque.
struct obj_g14_wheel : Instance {
    int car = noone;
    bool back = false;
    void on_create() override;
    void on_begin_step() override; // road contact into the car's flags, before the step
    void on_destroy() override;
};
struct obj_g14_antiwheel : Instance {
    int car = noone;
    void on_create() override;
    void on_destroy() override;
};
