#pragma once
// A building piece of a piece pause: dragged onto its place in the scene, it is placed as soon as
// it comes within its radius while held; let go elsewhere it jumps back with the fail sound. At
// rest it glows; while held the part of the scene standing for it vanishes. In the tutorial a hand
// carries it to its place.
#include <array>
#include <string>
#include <vector>

#include "core/mtObj.h"

struct obj_puzzle_el_gbuild : mtObj {
    bool is_anim = false;         // the sprite is the stage's skeleton, showing the piece's animation
    bool visibly_only_md = false; // an animation piece drawn only while held
    std::array<double, 2> finish_xy{-1000, -1000};
    double radius_finish = 100;
    bool md = false; // held, by a finger or by the tutorial hand
    double md_x = 0, md_y = 0;
    int instance_what_move_me = noone; // the carrying hand
    double draw_image_xscale = 1, draw_image_yscale = 1;
    int podsvetka = 1;
    double podsvetka_alpha = 0; // the glow phase, 0..200
    std::string disable_slot_in_anim_interactive;
    std::string disable_bone_in_anim_interactive;
    int disable_bone_in_anim_interactive_ins_id = noone;
    std::array<double, 2> disable_bone_in_anim_interactive_def_scales{1, 1};
    std::string de_activate_slot_in_anim_interactive;
    std::vector<std::string> de_deactivate_slots_in_anim_interactive;
    std::vector<std::string> de_deactivate_bones;
    int de_deactivate_bones_ins_id = noone;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override; // 0: placed
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_destroy() override;
    void on_draw() override;

    static constexpr const char* drag_start_sound = "games/trains/welding/sound/gc_drag_start";
    static constexpr const char* drag_fail_sound = "games/trains/welding/sound/gc_drag_fail";

  private:
    bool near_target() const;
    void back_to_start();
    void follow_finger();
    // Runs one step part; an error is reported and the game moves on (next_game).
    template <class F> void guarded(const char* event, F&& part);
    void draw_glow();
};
