#pragma once
// The touch pool: reads touch devices 0..4 at the start of every frame and raises the touch events
// on the receivers (mtObj) under them, synchronously, in instance order; also hands the device back
// key to one instance. Made once at start-up, lives for the whole run.
#include <array>

#include "engine/runtime/instance.h"

struct mtObj;

struct obj_mtPool : Instance {
    static constexpr int devices = 5;
    bool mt_singleMode = true; // false: multi mode (the platformer)
    bool mt_bypass = false;    // set by a receiver's press in multi mode: that press goes no further
    std::array<bool, devices> mt_left_pressed{}, mt_left_released{};
    std::array<double, devices> mt_pressed_coord_x{}, mt_pressed_coord_y{};
    double scale_diff = 1;

    void on_create() override;
    void on_begin_step() override;
    void on_draw() override {}

  private:
    void sample();
    void back_key();
    void single_pass();
    void multi_pass();
};
