#pragma once
// The coloring room's controller: the palette and layout, the room's images and sounds, and the
// build of the screen for the picture cur_coloring. User events: 0 build, 1 next picture,
// 12/13 open and release the sounds, 14/15 load and release the images.
#include <array>

#include "engine/runtime/instance.h"

struct obj_g15_control : Instance {
    int anim = -1;
    int frame_spr = -1, colors_panel_spr = -1, btn_play_spr = -1, btn_stop_spr = -1, btn_clean_spr = -1,
        color_btn_spr = -1, color_btn_sel_spr = -1, color_fill_spr = -1, spr_progress = -1,
        spr_progress_frame = -1, spr_bgrid = -1;
    int snd_colloring = noone, snd_cleaning = noone, snd_cleaning_long = noone;
    bool first_build = true;

    void on_create() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_room_end() override;
    void on_destroy() override;
};

struct obj_g15_coloring;
struct obj_g15_play_btn;
struct obj_g15_clean_btn;
struct obj_g15_next_btn;
// The room's pieces, or null.
obj_g15_control* coloring_control();
obj_g15_coloring* coloring_canvas();
obj_g15_play_btn* coloring_play_btn();
obj_g15_clean_btn* coloring_clean_btn();
obj_g15_next_btn* coloring_next_btn();
