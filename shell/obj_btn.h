#pragma once
// The button base: a click, a short shrink-and-return during which no other button takes a
// press, then the action (user event 15) once the picture is back at full size.
#include "core/mtObj.h"

struct obj_btn : mtObj {
    int spr = noone;            // label sprite of descendants that draw one
    int col = 2711714;          // label tint: the brown of every button text
    double btn_pos = 0;         // press animation, 0..1; 0 idle
    bool btn_frozen = false;    // from an accepted press until the action
    double btn_delta_pos = 0.1; // per frame
    bool btn_auto_align = false;
    int btn_align_type = 0;
    double scl = 1; // press scale, used only when drawing

    void on_create() override;
    void on_mt_press(int dev) override;
    void on_step() override;
    void on_draw() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_destroy() override;
    void on_key_press(int key) override;

  protected:
    // The base press: sound, animation start, every other button out of dispatch.
    void btn_press();
    // Where the animation's scale goes; dialog buttons drive their own image scale.
    virtual void apply_press_scale(double s) { scl = s; }
    // The picture at the press scale.
    void draw_pressed();
};

// Every button (base and descendants) in or out of touch dispatch.
void btn_enable_all(bool on);
// True while any button is between an accepted press and its action.
bool btn_any_frozen();
