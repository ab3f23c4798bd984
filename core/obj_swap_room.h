#pragma once
// The transition of a room change: it copies the last frame of the room that is left and, in the
// frames that follow, puts the new room on the screen itself over that copy (a cross-fade of 10
// frames, or a blurred slide of 25), then gives the presentation back.
#include "engine/runtime/instance.h"

struct obj_swap_room : Instance {
    int type = 0; // -1 none, 1 blurred slide, anything else cross-fade
    double pos = 0;
    double anim_sped = 0.1;
    int u_blur_lvl = -1, u_pixel_size = -1;
    bool presentation_off = false;

    void on_create() override;
    void on_user(int ev) override; // 0 start, 1 end
    void on_draw() override {}     // the old image is never drawn into the room
    void on_post_draw() override;
    void on_cleanup() override;

  private:
    void give_presentation_back();
};

// The easing of the slide: 0 at 0, 1 at 1, slow at both ends.
double swap_room_ease(double t);
