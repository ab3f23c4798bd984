#pragma once
// A decoration (not touchable) whose behaviour its creator supplies.
#include <functional>

#include "engine/runtime/instance.h"

struct obj_custom_decor : Instance {
    using Handler = std::function<void(obj_custom_decor&)>;
    Handler step_handler, draw_handler, destroy_handler;

    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_room_end() override;
};
