/*
 * Lets the player drag the welder, shows the first-run demo and hands over to the grinder. leg
 * names the path being run, md says the tool is held, and lt_perehvatil says the demo is over or
 * was cut short. A press stops the paths and takes hold, on_step follows the finger, and a release
 * sends the tool home or, once welded is set, out of view. The end of that exit moves the crack to
 * the grinder stage, and a second later alarm 1 replaces the welder.
 */
#include "trains/driving_welding/welding/obj_w_svarka.h"

#include <cmath>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "services/banner_keepout.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_hand.h"
#include "shell/praise.h"
#include "trains/driving_welding/welding/ins_out_of_square.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"
#include "trains/driving_welding/welding/obj_w_dm.h"
#include "trains/driving_welding/welding/obj_w_grinder.h"
#include "trains/driving_welding/welding/tool_common.h"
#include "trains/driving_welding/welding/tool_parts.h"

void obj_w_svarka::on_create() {
    obj_w_tool::on_create();
    back_pos = {view_r() - 300, view_t() + 220};
    hose = make_hose<obj_w_svarka_hose>(*this)->id;
}

void obj_w_svarka::set_anim(const std::string& name) { w_set_anim(*this, name); }
std::string obj_w_svarka::anim() { return w_anim(*this); }

void obj_w_svarka::arrive() {
    // No bobbing while a demo path exists, as it would take the tool off that path.
    if (!tool_at(*this, back_pos) || demo_path()) return;
    // One bob is a single loop; its end comes back here through on_path_end, which keeps the tool
    // bobbing until something else moves it.
    tool_bob(*this, home_path);
    leg = Leg::bob;
}

void obj_w_svarka::on_user(int n) {
    if (n == 1) {
        // When the tool stands at the rest place already, no path runs and no path end would
        // follow, so arrive is called directly.
        if (head_home())
            leg = Leg::home;
        else
            arrive();
    } else if (n == 2) {
        if (lt_perehvatil) return;
        obj_w_ctrl* c = w_ctrl();
        if (!c) return;
        path_index_tutor = w_nearer_seam_end(x, y);
        const double tx = path_get_point_x(c->svar_path, path_index_tutor);
        const double ty = path_get_point_y(c->svar_path, path_index_tutor);
        tool_path_free(*this, home_path);
        // More than 200 px away the tool approaches at speed 9, otherwise at 4.
        tool_path(*this, tutor_path, tx, ty, point_distance(x, y, tx, ty) > 200 ? 9 : 4);
        leg = Leg::approach;
        set_anim("action");
        w_pointers_bob(true);
        w_sfx(1);
    } else if (n == 15) {
        md = true;
        take_grab_offset();
        instance_destroy_all<obj_hand>();
        w_pointers_destroy();
    }
}

void obj_w_svarka::on_path_end() {
    switch (leg) {
    case Leg::home:
    case Leg::bob:
        leg = Leg::none;
        arrive();
        break;
    case Leg::exit:
        leg = Leg::none;
        if (obj_w_dm* dm = w_dm()) {
            // The crack changes picture and stage before the grinder exists; the new tool follows
            // with alarm 1.
            dm->sprite_index = dm->spr_show;
            dm->repair_stage = "grinder";
            dm->free_reveal(true);
        }
        alarm[1] = w_secs(1);
        break;
    case Leg::approach: {
        leg = Leg::weld;
        tool_path_free(*this, tutor_path);
        obj_w_ctrl* c = w_ctrl();
        // The demo welds from an end towards its neighbour: 0 to 1, or 3 to 2.
        const int next = path_index_tutor == 0 ? 1 : 2;
        if (c)
            tool_path(*this, weld_path, path_get_point_x(c->svar_path, next),
                      path_get_point_y(c->svar_path, next), 1);
        w_pointers_destroy();
        // The demo stops after 20 steps wherever the tool is by then. If the path ends earlier,
        // weld_path is still held, so demo_path stays true until the alarm.
        alarm[0] = 20;
        break;
    }
    default:
        leg = Leg::none;
        break;
    }
}

void obj_w_svarka::on_alarm(int n) {
    if (n == 0) {
        // The player has already taken over, so the tool is left where it is.
        if (lt_perehvatil) {
            w_sfx(0);
            lt_start_hand = false;
        } else {
            set_anim("idle");
            // Must go before user event 1, because arrive refuses to bob while a demo path exists.
            tool_path_free(*this, weld_path);
            mt_enable = true;
            lt_perehvatil = true;
            event_user(*this, 1);
            w_sfx(0);
        }
        w_helper_alarm(1, 8);
    } else if (n == 1) {
        if (sprite_exists(spr_col_mask)) sprite_delete(spr_col_mask);
        spr_col_mask = -1;
        instance_destroy(trigger);
        trigger = noone;
        obj_w_ctrl* c = w_ctrl();
        // The grinder starts where the welder left the view, and its user event 1 sends it to the
        // rest place.
        auto* g = instance_create<obj_w_grinder>(x, y, depth);
        g->sprite_index = c ? c->grinder_spr : -1;
        g->image_angle = -5;
        event_user(*g, 1);
        instance_destroy(this);
    }
}

void obj_w_svarka::on_mt_press(int) {
    if (!lt_perehvatil) {
        lt_perehvatil = true;
        tool_path_free(*this, tutor_path);
        tool_path_free(*this, weld_path);
    }
    if (leg == Leg::home || leg == Leg::bob || leg == Leg::approach || leg == Leg::weld) {
        // A path left running would keep moving the tool against on_step.
        path_end(*this);
        leg = Leg::none;
    }
    set_anim("action");
    event_user(*this, 15);
    w_sfx(1);
}

void obj_w_svarka::on_step() {
    if (!md) return;
    int top = 64, bottom = 64;
    const int zone = get_banner_pos();
    if (zone == 1) top = 185;
    if (zone == 3) top = 80, bottom = 250;
    // Banner zones narrow the range: in a view from 0 to 720, zone 3 allows y from 80 to 470 and
    // zone 1 from 185 to 656.
    x = clamp(mt_mouse_x + md_x, view_l() - 57, view_r() - 233);
    y = clamp(mt_mouse_y + md_y, view_t() + top, view_b() - bottom);
}

void obj_w_svarka::on_end_step() {
    // Runs in the end step, so it works on the position on_step has just clamped.
    if (global.ad < 0.5 || !md) return;
    const auto sq = get_banner_square();
    ins_out_of_square(*this, nlohmann::json(sq), 40);
}

void obj_w_svarka::on_mt_global_release(int) {
    // md is not tested, so a release can send the tool home even if it was not held.
    if (!mt_enable) return;
    w_helper_alarm(1, w_hint_wait(0));
    if (welded) {
        // Switched off first, so a further release can't start the exit again.
        mt_enable = false;
        tool_path_free(*this, home_path);
        tool_path(*this, exit_path, global.game_width + 100, y, 70);
        leg = Leg::exit;
        instance_destroy(trigger);
        trigger = noone;
        voice_inspiration(true);
        w_sfx(0);
        set_anim("idle");
    } else {
        event_user(*this, 1);
        set_anim("idle");
        w_sfx(0);
    }
    w_pointers_bob(false);
    md = false;
}

void obj_w_svarka::on_draw() {
    // The disc and trigger are made on the first draw and reused later; after welding they are not
    // rebuilt. The centre 128, 128 equals the picture's origin, which puts the disc on the tool's
    // own position.
    if (!welded) trigger = tool_trigger(*this, spr_col_mask, trigger, 128, 128, welding_radius);
    draw_with_hose();
    if (!lt_start_hand) return;
    if (lt_perehvatil) {
        lt_start_hand = false;
        return;
    }
    // Covers a fifth of the rest each draw: 0.2, 0.36, 0.488 and so on.
    lt_hand_alpha += (1 - lt_hand_alpha) * 0.2;
    draw_sprite_ext(builtin_sprite("spr_hand", 2), lt_hand_image_index, x + otstup_x, y + otstup_y, 0.7, 0.7,
                    0, 0xFFFFFF, lt_hand_alpha);
    // Waits for the full fade-in; the demo_path test stops later draws from starting the movement
    // anew.
    if (num_equal(lt_hand_alpha, 1) && !demo_path()) {
        lt_hand_image_index = 1;
        event_user(*this, 2);
    }
}

void obj_w_svarka::on_destroy() {
    free_tool_parts();
    tool_path_free(*this, exit_path);
    tool_path_free(*this, tutor_path);
    tool_path_free(*this, weld_path);
    w_sfx(0);
}
