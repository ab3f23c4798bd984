#pragma once
// A sparkle on a cleaned thing: it waits 0 to 30 steps, swells from half to full size while fading
// in, then shrinks back while fading out and goes.
#include "engine/runtime/instance.h"

struct obj_star_wash : Instance {
    bool started = false, shrinking = false;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
};
