#pragma once
// A plus sign rising and swaying beside the doc while a healer drone heals it.
#include "engine/runtime/instance.h"

struct obj_plus : Instance {
    double life = 2;
    double phase = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
