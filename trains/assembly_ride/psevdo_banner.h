#pragma once
// Keeps the banner's place on the drum and blueprint screens; it has no behaviour and draws
// nothing.
#include "engine/runtime/instance.h"

struct psevdo_banner : Instance {
    void on_draw() override {}
};
