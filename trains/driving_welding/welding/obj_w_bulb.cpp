/*
 * Lets the player drag a coloured bulb to the sprayer. A press raises user event 15, which starts
 * the drag; letting go measures the distance to the sprayer's slot and raises event 1 to glide in
 * or event 0 to fly back. leg records which flight is running, so on_path_end can tell an arrival
 * in the slot from a return home. Bulbs act on each other through each_bulb: grabbing one switches
 * the others off and a release switches them on again. In the tutorial the hand instance moves the
 * bulb instead of the pointer.
 */
#include "trains/driving_welding/welding/obj_w_bulb.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "services/banner_keepout.h"
#include "shell/obj_hand.h"
#include "shell/praise.h"
#include "shell/snd_play.h"
#include "trains/driving_welding/welding/ins_out_of_square.h"
#include "trains/driving_welding/welding/obj_w_cloud.h"
#include "trains/driving_welding/welding/obj_w_helper.h"
#include "trains/driving_welding/welding/obj_w_pulver.h"
#include "trains/driving_welding/welding/tool_common.h"
#include "trains/driving_welding/welding/tool_parts.h"

namespace {
void each_bulb(const std::function<void(obj_w_bulb&)>& f) { with<obj_w_bulb>(f); }
} // namespace

void obj_w_bulb::on_create() {
    mtObj::on_create();
    start_x = x;
    start_y = y;
    start_game_ad = global.ad >= 0.5;
    spr_white = load_sprite("spr_bulb_white", "games/trains/welding/white_colour.png");
    spr_glass = load_sprite("spr_bulb", "games/trains/welding/bulb.png");
    sprite_index = load_sprite("spr_bulb_mask", "games/trains/welding/bulb_mask.png");
    if (auto* h = instance_find<obj_w_helper>()) {
        if (h->auto_tutor) {
            tutor = true;
            h->alarm[4] = w_secs(3);
        } else {
            h->alarm[5] = w_secs(8);
        }
    }
}

void obj_w_bulb::on_mt_press(int) { event_user(*this, 15); }

void obj_w_bulb::on_user(int n) {
    if (n == 0) {
        tool_path(*this, leg_path, start_x, start_y, 80, 80);
        leg = Leg::home;
    } else if (n == 1) {
        if (auto* p = instance_find<obj_w_pulver>()) {
            tool_path(*this, leg_path, p->slot_x(), p->slot_y(), 50, 50);
            leg = Leg::slot;
        }
    } else if (n == 15) {
        // The first press not made by the helper ends the demonstration for the whole set, since
        // lt_perehvatil is then true on each bulb. A bulb the demo was carrying is released first,
        // and that release switches all bulbs back on, so the loop at the end of this event is
        // needed to leave the others off.
        if (!lt_perehvatil && !lt_helper_press) {
            each_bulb([&](obj_w_bulb& b) {
                if (&b == this) return;
                if (b.md) b.on_mt_global_release(0);
                b.mt_enable = false;
            });
            each_bulb([](obj_w_bulb& b) {
                b.lt_perehvatil = true;
                b.tutor = false;
            });
            instance_destroy_all<obj_hand>();
            // The offset keeps the bulb from jumping to the finger: grabbed at 300 with x at 320,
            // md_x is 20 and the bulb stays 20 to the right.
            md_x = x - mt_mouse_x;
            md_y = y - mt_mouse_y;
        }
        // A bulb already in hand needs no second grab; if the demo was carrying it, tutor is now
        // false and on_step follows the pointer with the offset just set.
        if (md) return;
        lt_helper_press = false;
        sndPlay("games/trains/welding/sound/gc_drag_start");
        if (!tutor) instance_destroy_all<obj_hand>();
        md = true;
        // A bulb caught in flight drops its path, and leg is cleared so that no arrival is acted
        // on.
        if (leg != Leg::none) {
            tool_path_free(*this, leg_path);
            leg = Leg::none;
        }
        if (tutor) return;
        md_x = x - mt_mouse_x;
        md_y = y - mt_mouse_y;
        each_bulb([&](obj_w_bulb& b) {
            if (&b != this && !b.md) b.mt_enable = false;
        });
    }
}

void obj_w_bulb::on_step() {
    if (tutor) {
        auto* h = instance_find<obj_w_helper>();
        auto* hand = instance_find<obj_hand>();
        auto* p = instance_find<obj_w_pulver>();
        if (md && h && h->target_id_bulb == id && hand) {
            x = hand->x;
            y = hand->y;
            // tutor_need_stop makes this happen once; without it the alarm would be set anew on
            // each step near the sprayer and would not run out.
            if (p && !tutor_need_stop && point_distance(x, y, p->x, p->y) < 150) {
                tutor_need_stop = true;
                alarm[0] = w_secs(1);
            }
        }
    } else if (md) {
        double gw = 0, gh = 0;
        picture_size(spr_glass, gw, gh);
        // The bulb cannot go left of its starting place. On the right, half the glass and 10 px
        // stay free: with the view's edge at 1024 and a glass 100 wide, x stops at 964.
        x = clamp(mt_mouse_x + md_x, start_x, global.view_x2 - gw / 2 - 10);
        y = clamp(mt_mouse_y + md_y, global.view_y + gh / 2 + 80, global.view_y2 - gh / 2 - 10);
    }
    // A bulb in flight matches neither case and keeps the depth it had while dragged.
    if (md)
        depth = -150;
    else if (leg == Leg::none)
        depth = -100;
}

void obj_w_bulb::on_end_step() {
    // This runs after on_step has placed the bulb, so the keep-out has the last word on its
    // position. start_game_ad was read at creation, so a later change of global.ad has no effect
    // here.
    if (start_game_ad) ins_out_of_square(*this, nlohmann::json(get_banner_square()), 10, spr_white, 1.0, 1.0);
}

void obj_w_bulb::on_alarm(int n) {
    if (n != 0) return;
    // If the player has not taken over, the demo bulb is let go where the hand brought it, and
    // then all bulbs become playable.
    if (!lt_perehvatil) {
        each_bulb([](obj_w_bulb& b) {
            if (b.md) b.on_mt_global_release(0);
            b.mt_enable = true;
            b.tutor = false;
        });
    }
    w_helper_alarm(5, 8);
}

void obj_w_bulb::on_mt_global_release(int) {
    if (!md) return;
    md = false;
    auto* p = instance_find<obj_w_pulver>();
    // Without a sprayer the distance is 1e9, which counts as a miss. num_equal lets a distance of
    // exactly 80 pass despite rounding.
    const double d = p ? point_distance(x, y, p->slot_x(), p->slot_y()) : 1e9;
    const bool near = d < distance_bulb_to_pulver || num_equal(d, distance_bulb_to_pulver);
    if (near && p && my_color == p->true_color) {
        sndPlay("games/trains/welding/sound/gc_drag_success", false, 0, -1, -1, 0, true);
        voice_inspiration(true);
        user_data& ud = user_data_get();
        // The first correct placement ends the first-run tutorial; obj_w_cloud reads the same flag
        // to decide whether to speak its colour line.
        if (ud.first_run_tutor_welding == 1) {
            ud.first_run_tutor_welding = 0;
            ud.set_json();
        }
        event_user(*this, 1);
    } else {
        w_helper_alarm(5, w_hint_wait(2));
        event_user(*this, 0);
        sndPlay("games/trains/welding/sound/gc_drag_fail", false, 0, -1, -1, 0, true);
    }
    each_bulb([](obj_w_bulb& b) { b.mt_enable = true; });
}

void obj_w_bulb::on_path_end() {
    // leg is copied before it is cleared because the check below still needs it. This bulb is
    // among those destroyed at the end, so the sprayer is started first.
    const Leg was = leg;
    leg = Leg::none;
    tool_path_free(*this, leg_path);
    if (was != Leg::slot) return;
    if (auto* p = instance_find<obj_w_pulver>()) p->start_to_seam();
    instance_destroy_all<obj_w_cloud>();
    instance_destroy_all<obj_w_bulb>();
}

void obj_w_bulb::on_draw() {
    // Only the white shape takes the bulb's colour; the glass goes over it untinted.
    draw_sprite_ext(spr_white, 0, x, y, 1, 1, 0, my_color, 1);
    draw_sprite_ext(spr_glass, 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
}

void obj_w_bulb::on_destroy() { tool_path_free(*this, leg_path); }
