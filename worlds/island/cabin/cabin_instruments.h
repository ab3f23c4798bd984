#pragma once
// The cabin's instruments: the cabin picture, the wheel, the engine lever, the horn and the
// arrows that show which way to steer.
#include "core/mtObj.h"
#include "engine/runtime/instance.h"

struct obj_g5_cabine : Instance {
    void on_create() override;
};

struct obj_g5_wheel : Instance {
    double default_rotate_speed = 1.1, current_rotate_speed = 1.1;
    double default_rotate_length = 20.9, current_rotate_length = 20.9;
    double rotate_per_alarm = 2.2;
    int rotate_direction = -1;
    bool rotate = false;
    // The wheel's angle is its sway plus its spin; tests read the spin.
    double sway = 0, spin = 0;

    void on_create() override;
    void on_alarm(int n) override; // 0 a wheel step, 1 the wiggle's click
    void on_step() override { image_angle = sway + spin; }
    void turn();
    void wrong_turn(int dir, double speed, double cur_len, double def_len);
};

struct obj_g5_lever : Instance {
    void on_create() override;
    void on_animation_end(const std::string& anim) override;
    void start();
    void stop();

  private:
    void rest();
};

struct obj_g5_beep : mtObj {
    bool lt_blink = false;
    void on_create() override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_animation_end(const std::string& anim) override;
    void signal();

  private:
    int blink_step = 0; // 0..4, counted once per visit
};

struct obj_kabina_strelki : Instance {
    bool idle = true, show = false;
    int pokaz = 0;
    void on_create() override;
    void on_alarm(int n) override; // 0 the check
    void on_animation_end(const std::string& anim) override;
};

// An invisible position the hint hands point at.
struct obj_htarget : Instance {
    void on_draw() override {}
};
