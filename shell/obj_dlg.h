#pragma once
// A modal dialog in the middle of the screen over a dimmed, touch-blocking layer, built by name
// one step after its creation: "no_inet", "exit", "rate_us", "start_lang".
#include <string>

#include "core/mtObj.h"

struct obj_dlg : mtObj {
    std::string name;  // set by the creator in the step of creation
    int scr = noone;   // its screen locker
    int ist = noone;   // its close button
    bool toast = true; // a network toast may be shown now
    bool built = false;
    int frame_w = 600, frame_h = 380; // the frame picture's size, kept when a placeholder stands in

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override; // 0: close every dialog; 1: build
    void on_key_press(int key) override;

    // The frame's top-right corner, inset by 22 on each axis: where the close button stands.
    void close_button_place(double& bx, double& by) const;
};

// Creates a dialog and names it; it builds itself one step later.
obj_dlg* dlg_open(const std::string& name, double x = 512, double y = 287, double depth = -100);
// Every dialog with its locker and close button, and every dialog button, text and picture.
void dlg_close_all();
