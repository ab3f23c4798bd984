#pragma once
// The photo stage: three presses on the camera flash, print and move the scene on; after the
// third print has faded the chain moves on. Alarm 0: a camera hand; user events 0 take the photo,
// 1 the stage is finished.
#include "engine/runtime/instance.h"

struct obj_photo_controller : Instance {
    int cur_photo = 1;
    bool make_photo = false, busy = false, end_lvl = false;
    int snd_foto = noone;
    int camera = noone;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}
};

// The scene with the stage's first view (global.photo_bg, global.attachment_bg).
void get_photos_image();
