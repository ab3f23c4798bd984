#pragma once
// The doc's on-screen controls: a floating joystick and the jump and sit buttons. They follow the
// view every frame and take touches in the platformer's multi-touch mode, so all three can be held
// at once. The Up and Down keys act as the jump and sit buttons.
#include <string>

#include "core/mtObj.h"

struct obj_healplatf_joystick : mtObj {
    bool pressed = false;
    double stick_pos = 0;
    double base_x = 0, base_y = 0;   // where the base is drawn (the touch area stays at rest)
    double base_dx = 0, base_dy = 0; // the same from the view's corner: the base scrolls with it
    int knob_spr = -1;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
};

// The jump and sit buttons share their press picture and scale.
struct obj_healplatf_button : mtObj {
    bool pressed = false;
    double scl = 1;
    int mask_spr = -1;
    double pic_dx = 0, pic_dy = 0; // picture centre from the area's corner
    int key = 0;

    void on_destroy() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;

  protected:
    // The key, the touch area's size, the two-frame picture and its centre from the area's corner.
    void setup(int k, double w, double h, const std::string& name, const std::string& file, double dx,
               double dy);
    virtual void press() = 0;
    virtual void release() = 0;
    virtual void held() {}
    virtual void follow_view() = 0;
};

struct obj_healplatf_jump : obj_healplatf_button {
    void on_create() override;

  private:
    void press() override;
    void release() override;
    void held() override;
    void follow_view() override;
};

struct obj_healplatf_down : obj_healplatf_button {
    void on_create() override;

  private:
    void press() override;
    void release() override;
    void follow_view() override;
};
