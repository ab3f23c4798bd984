#pragma once
// The drag hint: a hand that, 15 steps after it shows, takes a part and carries it to its slot.
// Mode 0 shows the way and puts the part back; mode 1 lets the part's own snap test place it.
// While it exists in mode 1 no part takes a touch. Alarm 1: the carry; alarm 2: the end.
#include "engine/runtime/instance.h"

struct obj_help_drag : Instance {
    int mode = 0;
    int idd = noone; // the part it carries
    double tar_x = 0, tar_y = 0;
    bool drag_item = false;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_path_end() override;
    void on_destroy() override;
    void on_draw() override;

    void switch_image() { image_index = image_index < 0.5 ? 1 : 0; }
    // A part arrived in its slot while the hand exists: it stops and goes 15 steps later.
    void part_arrived();

  private:
    int path_ = -1;
};

// The drag-hint package: a hand at (x, y) carrying the part to (tx, ty).
obj_help_drag* help_drag_make(double x, double y, double tx, double ty, int mode, int part);
