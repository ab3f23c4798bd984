#pragma once
// The age window of rm_age_input: the year box (a press opens the wheel), the confirm button and
// the privacy link. Confirming gives the ad service the age and goes on to the menu.
#include "core/mtObj.h"
#include "shell/obj_btn.h"

struct obj_age_input_window : mtObj {
    bool start = true; // no year picked yet
    int age = 0;
    bool press = false;
    double blink_c = 0;
    int text = -1; // the explanation
    int confirm = noone, link = noone;

    void on_create() override;
    void on_mt_press(int dev) override;
    void on_mt_release(int dev) override { press = false; }
    void on_mt_global_release(int dev) override { press = false; }
    void on_step() override { blink_c += 0.2; }
    void on_draw() override;
    void on_destroy() override;

    // The open wheel, if any.
    int wheel() const;
    void open_wheel();
};

struct obj_age_input_confirm : obj_btn {
    int window = noone;
    int text = -1;

    void on_user(int n) override; // 15: confirm
    void on_draw() override;
    void on_destroy() override;

  protected:
    void apply_press_scale(double s) override;
};

// The privacy-policy link: once per touch.
struct obj_age_input_link : mtObj {
    int text = -1;
    bool md = false;

    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override { md = false; }
    void on_draw() override;
    void on_destroy() override;
};

void rm_age_input_register();
