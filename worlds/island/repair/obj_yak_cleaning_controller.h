#pragma once
// The anchor cleaning window: a rusty anchor on the tablet; the sandblaster blasts the rust off,
// the sprayer paints the anchor black, the black anchor fades in and the frame closes. User
// events beyond the frame's: 2 snapshot of the anchor layer, 3 restore it, 4 arm the hint timer,
// 5 the start voice has ended. Alarms: 1 a snapshot every second while a tool is in use, 2 the
// start of the hints, 4 the hints.
#include <array>
#include <string>

#include "worlds/island/repair/repair_window.h"

struct obj_yak_cleaning_controller : repair_window {
    std::string look = "1";                     // N of the anchor's three pictures
    std::array<int, 3> yak_sprites{-1, -1, -1}; // rusty, clean, black
    std::array<double, 2> yakor_pos{350, 320};
    std::string clear_etap = "grinder"; // "grinder", "coloring", "final"
    int surf = -1, surf_spr = -1;       // the anchor layer and its snapshot
    int spr_show = -1;
    double spr_show_alpha = 0, final_alpha = 0;
    int grinder = -4, wire = -4;

    const char* task() const override { return "cleaning"; }
    const char* tutor_key() const override { return "island_repair_anch_tutor"; }

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_destroy() override;
    void on_mt_global_release(int dev) override;

    // Makes sure the anchor layer exists (restored by stage when it was lost) and returns it.
    int layer();
    // Draws a picture of the anchor at its place.
    void draw_anchor(int which, double alpha, double dy = 0) const;
    // The picture a tool's grid is laid on: that one, or another of the three (one shape) when it
    // could not be read.
    int grid_sprite(int which) const;
    // The sprayer has left: the final fade begins and the window praises and saves.
    void enter_final();

  protected:
    void draw_background_at_rest() override;
    void draw_content_at_rest() override;
    void show_content() override;
    void draw_content() override;
    void draw_closing() override;

  private:
    void bake_shadow();
    void show_hint();
};

// The anchor's centre for a look, with or without ads.
std::array<double, 2> yak_anchor_pos(const std::string& look, bool ads);
