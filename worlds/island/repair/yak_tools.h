#pragma once
// The anchor window's two coverage tools: the sandblaster, which blasts the rust layer away once
// its "start" has turned into "action" and only while it moves, and the sprayer, which paints
// the anchor black while held. The sprayer's user event 1 follows its start voice.
#include <string>

#include "worlds/island/repair/coverage_tool.h"

struct obj_yak_cleaning_controller;

struct obj_yak_grinder : coverage_tool {
    int snd_sandblast_drag = -4, snd_sandblast_action = -4;
    bool active = false;   // over the anchor in the last counting frame
    bool blasting = false; // "start" has turned into "action"
    bool rust_baked = false;

    void on_create() override;
    void begin() override;
    void on_animation_end(const std::string& anim) override;
    void on_destroy() override;
    std::string help_voice() const override { return "island/sound/ph_repair_sand_help_"; }

  protected:
    obj_yak_cleaning_controller* win() const;
    bool counts(bool moved) const override { return blasting && moved; }
    void clamp_held() override;
    void grab_look() override;
    bool surfaces() override;
    void stamp(double hx, double hy) override;
    void draw_layers() override;
    int snapshot_surface() const override { return surf_2; }
    int brush_sprite() const override;
    bool bake() override;
    void draw_covering() override {}
    void on_grab_sound() override {}
    void silence() override;
    void on_finish() override;
    void hand_over() override;
    void demo_start() override;
    void on_active(bool a) override;
};

struct obj_yak_pulver : coverage_tool {
    int snd_paint_spray = -4;

    void on_create() override;
    void begin() override;
    void on_user(int n) override; // 1 its start voice has ended
    void on_destroy() override;
    std::string help_voice() const override { return "island/sound/ph_repair_an_color_help_"; }

  protected:
    obj_yak_cleaning_controller* win() const;
    int brush_sprite() const override;
    bool bake() override;
    void draw_covering() override;
    void on_grab_sound() override;
    void silence() override;
    void hand_over() override;
    void demo_start() override;
};

// The soft disc both tools stamp, 400 x 400 with radius 116, made once per run.
int yak_brush();
