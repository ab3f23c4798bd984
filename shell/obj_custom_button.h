#pragma once
// A button whose behaviour its creator supplies (the parents' corner text links).
#include <functional>

#include "shell/obj_btn.h"

struct obj_custom_button : obj_btn {
    using Handler = std::function<void(obj_custom_button&)>;
    Handler step_handler, destroy_handler, draw_handler;
    // False refuses the press: no click, no shrink, the other buttons stay enabled.
    std::function<bool(obj_custom_button&)> left_pressed_handler;
    std::function<void()> action;

    void on_mt_press(int dev) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_user(int n) override;
};
