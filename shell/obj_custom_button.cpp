/*
 * Routes button events to optional handlers: a draw handler replaces the base picture, while step
 * and destroy handlers run after the base.
 */
#include "shell/obj_custom_button.h"

void obj_custom_button::on_mt_press(int dev) {
    if (left_pressed_handler && !left_pressed_handler(*this)) return;
    obj_btn::on_mt_press(dev);
}

void obj_custom_button::on_step() {
    obj_btn::on_step();
    // The base step may have destroyed the button.
    if (!destroyed() && step_handler) step_handler(*this);
}

void obj_custom_button::on_draw() {
    if (draw_handler)
        draw_handler(*this);
    else
        obj_btn::on_draw();
}

void obj_custom_button::on_destroy() {
    obj_btn::on_destroy();
    if (destroy_handler) destroy_handler(*this);
}

void obj_custom_button::on_user(int n) {
    if (n == 15 && action) action();
}
