#pragma once
// The photo stage's camera button, viewfinder and flash, print and camera hand.
#include "core/mtObj.h"
#include "engine/runtime/instance.h"

struct obj_photo_camera : mtObj {
    bool md = false;           // a shot is under way
    bool block_camera = false; // the third photo is taken
    void on_create() override;
    void on_mt_press(int dev) override;
    void on_mt_release(int dev) override;
};

// A viewfinder, or the flash; fades while vspishka is set.
struct obj_photo_interface : Instance {
    bool vspishka = false;
    void on_step() override;
};

struct obj_photo : Instance {
    int photo = -1, frame = -1, glare = -1;
    double photo_scale = 1, frame_scale = 1.03;
    bool small_photo = false, endflag = false, hideflag = false;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

  private:
    // The path now followed: points, the next one, pixels a step; open ends stop, the bob restarts.
    double tx[2] = {0, 0}, ty[2] = {0, 0};
    int points = 0, next = 0;
    double step_px = 0;
    bool moving = false;
    void start_bob();
    void move();
};

struct obj_photo_helper : Instance {
    bool first_help = false, flag = true;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};
