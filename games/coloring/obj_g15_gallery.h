#pragma once
// The picture gallery: fifteen framed thumbnails in three columns that scroll by drag, glide and
// arrows, cut off softly above the bottom fifth of the view.
#include "core/mtObj.h"
#include "games/coloring/obj_btn_coloring.h"

struct obj_g15_gallery : mtObj {
    double screen_offset = 0, screen_target = 0, screen_max = 0;
    bool md = false;
    double press_y = 0;
    int spr_frame = -1;

    void on_create() override;
    void on_step() override;
    void on_mt_global_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override {}
    double row_h() const;
};

struct obj_g15_gallery_btn : obj_btn_coloring {
    int numb = 0;
    int spr_paint = -1;
    void on_mt_press(int dev) override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_destroy() override;
};

struct obj_g15_gallery_sroll : obj_btn_coloring {
    bool up = false;
    void on_create() override;
    void on_user(int n) override;
    void on_destroy() override;
};

// The picture image of a thumbnail: its saved painting when readable, else its preview.
int coloring_thumbnail_sprite(int numb);
