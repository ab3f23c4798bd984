#pragma once
// A button with a rendered text label over its picture; the label does not follow the press.
#include "shell/obj_btn.h"

struct obj_text_btn : obj_btn {
    int text = -1;            // the label sprite, owned by the button
    double text_offset_x = 0; // in the button's own units, scaled with it

    void on_create() override;
    void on_draw() override;
    void on_destroy() override;

  protected:
    void draw_label();
};
