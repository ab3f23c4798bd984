/*
 * Carries the polishing tool along the crack, by finger or by a tutorial demo, and notes in col
 * whether its trigger touches the seam. obj_w_dm reads md and col to count polished points and
 * sets shlifed when none is left. leg names the path in use, and on_path_end picks the next state
 * from it: bobbing at rest, ending the demo, or leaving and making the cloud. While
 * tutor_path_to_weld is not negative, the demo owns the tool, so pointer movement and releases are
 * ignored.
 */
#include "trains/driving_welding/welding/obj_w_grinder.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/collision_mask.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/banner_keepout.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_hand.h"
#include "shell/praise.h"
#include "shell/snd_play.h"
#include "trains/driving_welding/welding/ins_out_of_square.h"
#include "trains/driving_welding/welding/obj_w_cloud.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"
#include "trains/driving_welding/welding/obj_w_dm.h"
#include "trains/driving_welding/welding/obj_w_helper.h"
#include "trains/driving_welding/welding/tool_common.h"
#include "trains/driving_welding/welding/tool_parts.h"

void obj_w_grinder::on_create() {
    obj_w_tool::on_create();
    back_pos = {view_r() - 130, view_t() + 250};
    voicePlay(std::string("trains/lets/ph_lets_polish_") + (irandom(1) ? "2" : "1"));
    w_helper_alarm(3, w_hint_wait(1));
    if (auto* h = instance_find<obj_w_helper>()) tutor = h->auto_tutor;
    if (tutor) w_helper_alarm(2, 2.5);
    hose = make_hose<obj_w_hose_grinder>(*this)->id;
}

// Bobbing starts only at the resting place and never on a locked tool, so a call at the wrong
// moment does nothing.
void obj_w_grinder::arrive() {
    if (!tool_at(*this, back_pos) || lock) return;
    tool_bob(*this, home_path);
    leg = Leg::bob;
}

void obj_w_grinder::on_user(int n) {
    // When head_home returns false there is no flight to wait for, so the tool goes straight on to
    // bobbing.
    if (n == 1) {
        if (head_home())
            leg = Leg::home;
        else
            arrive();
    } else if (n == 15) {
        md = true;
        if (lock) return;
        if (leg == Leg::home || leg == Leg::bob) {
            path_end(*this);
            leg = Leg::none;
        }
        take_grab_offset();
        instance_destroy_all<obj_hand>();
        w_sfx(2);
        w_set_anim(*this, "action_2");
    }
}

void obj_w_grinder::on_path_end() {
    switch (leg) {
    // Both cases lead back to arrive, which starts the next bob, so the movement repeats until the
    // tool is grabbed or locked.
    case Leg::home:
    case Leg::bob:
        leg = Leg::none;
        arrive();
        break;
    case Leg::exit: {
        leg = Leg::none;
        obj_w_dm* dm = w_dm();
        // The cloud belongs over the crack; the grinder's own place is used only if obj_w_dm is
        // gone.
        instance_create<obj_w_cloud>(dm ? dm->x : x, dm ? dm->y : y, -10);
        instance_destroy(this);
        break;
    }
    case Leg::demo:
        leg = Leg::none;
        // The demo path has to be freed before the release, which returns at once while the path's
        // id is not negative.
        tool_path_free(*this, tutor_path_to_weld);
        on_mt_global_release(0);
        mt_enable = true;
        hand_drag_draw = false;
        break;
    default:
        leg = Leg::none;
        break;
    }
}

void obj_w_grinder::on_mt_press(int) {
    // The player's first press stops the demo for good. A press made by the demo itself is marked
    // with lt_helper_press and skips this; the mark is used up right after.
    if (tutor && !lt_perehvatil && !lt_helper_press) {
        lt_perehvatil = true;
        if (leg == Leg::demo) leg = Leg::none;
        tool_path_free(*this, tutor_path_to_weld);
    }
    lt_helper_press = false;
    if (lock) return;
    event_user(*this, 15);
}

void obj_w_grinder::on_step() {
    if (!md || lock) return;
    // col is worked out afresh each step from the three segments between the four seam points,
    // stopping at the first hit. The trigger is created while drawing, so until it exists col
    // stays false.
    col = false;
    if (Instance* t = instance_get(trigger)) {
        if (obj_w_ctrl* c = w_ctrl())
            for (size_t i = 0; i < 3 && !col; ++i)
                col = collision_mask_line(*t, c->trig_points[i][0], c->trig_points[i][1],
                                          c->trig_points[i + 1][0], c->trig_points[i + 1][1]);
    }
    // While the demo carries it, the path moves it, not a finger.
    if (tutor_path_to_weld >= 0) return;
    // These margins keep the tool inside the view and clear of the banner: in a view from 0 to
    // 1024, x stays between 140 and 874, and in zone 3 the left limit rises to 280.
    double left = 140, right = 150, top = 64, bottom = 64;
    const int zone = get_banner_pos();
    if (zone == 1) top = 180;
    if (zone == 3) top = 94, bottom = 160, left = 280;
    x = clamp(mt_mouse_x + md_x, view_l() + left, view_r() - right);
    y = clamp(mt_mouse_y + md_y, view_t() + top, view_b() - bottom);
}

void obj_w_grinder::on_end_step() {
    if (global.ad >= 0.5 && md) ins_out_of_square(*this, nlohmann::json(get_banner_square()), 10);
    if (leg == Leg::exit || !md) return;
    const std::string want = col ? "action_3" : "action_2";
    // Animation and sound change only when contact begins or ends; setting them each step would
    // keep restarting them.
    if (w_anim(*this) != want) {
        w_set_anim(*this, want);
        w_sfx(col ? 3 : 2);
    }
}

void obj_w_grinder::on_mt_global_release(int) {
    if (tutor_path_to_weld >= 0) return;
    md = false;
    w_helper_alarm(3, w_hint_wait(1));
    w_sfx(0);
    w_set_anim(*this, "action_1");
    if (SkeletonInstance* s = skeleton()) s->set_rate(0);
    if (lock) return;
    obj_w_dm* dm = w_dm();
    // When polishing is complete, the finished picture becomes the crack's plain sprite, so the
    // reveal surface can go while the snapshot stays. lock keeps later presses and steps from
    // disturbing the way out.
    if (shlifed) {
        if (dm) {
            dm->repair_stage = "pult";
            if (obj_w_ctrl* c = w_ctrl()) dm->sprite_index = c->sprites[2];
            dm->free_reveal(false);
        }
        lock = true;
        tool_path_free(*this, home_path);
        tool_path(*this, exit_path, global.game_width + 200, y, 50);
        leg = Leg::exit;
        voice_inspiration(true);
    } else {
        // The unfinished polish is saved at once instead of waiting for the next timed snapshot,
        // and then the tool flies home.
        if (dm) event_user(*dm, 1);
        event_user(*this, 1);
    }
}

void obj_w_grinder::on_draw() {
    trigger = tool_trigger(*this, spr_col_mask, trigger, 80, 96, 48);
    draw_with_hose();
    if (hand_drag_draw) {
        if (lt_perehvatil) {
            hand_drag_draw = false;
            return;
        }
        // The hand closes 30% of the gap to full alpha per draw: 0, 0.3, 0.51, 0.657. The demo
        // starts when it is fully visible, and the tests on the path and leg keep it from starting
        // twice.
        hand_alpha += (1 - hand_alpha) * 0.3;
        if (num_equal(hand_alpha, 1) && tutor_path_to_weld < 0 && leg != Leg::demo) {
            obj_w_ctrl* c = w_ctrl();
            if (c) {
                int best = 0;
                double bd = 0;
                for (int i = 0; i < 4; ++i) {
                    const double d = point_distance(x, y, path_get_point_x(c->svar_path, i),
                                                    path_get_point_y(c->svar_path, i));
                    // The first point always sets bd, so its starting value of 0 is never
                    // compared.
                    if (i == 0 || d < bd) best = i, bd = d;
                }
                w_pointers_bob(true);
                // The mark must be set before the press, or on_mt_press would take it for the
                // player and cancel the demo.
                lt_helper_press = true;
                on_mt_press(0);
                tool_path(*this, tutor_path_to_weld, path_get_point_x(c->svar_path, best) - otstup_x,
                          path_get_point_y(c->svar_path, best) - otstup_y, 4);
                leg = Leg::demo;
            }
        }
        hand_image_index = num_equal(hand_alpha, 1) ? 1 : 0;
    } else {
        hand_image_index = 0;
        hand_alpha += (0 - hand_alpha) * 0.3;
    }
    draw_sprite_ext(builtin_sprite("spr_hand", 2), hand_image_index, x, y, 0.7, 0.7, 0, 0xFFFFFF, hand_alpha);
}

// Destruction can come in the middle of a flight, so the exit and demo paths are freed here as
// well.
void obj_w_grinder::on_destroy() {
    free_tool_parts();
    tool_path_free(*this, exit_path);
    tool_path_free(*this, tutor_path_to_weld);
}
