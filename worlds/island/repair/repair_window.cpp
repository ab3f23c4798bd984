/*
 * Carries a repair window from opening to closing. frame_create() sets the starting state, and
 * alarm 0 then allows drawing; on_draw() flies a snapshot from the bubble to the centre, switches
 * to live content on arrival and, after start_close(), slides the window away and destroys it. The
 * flags bol, vis and final_out choose the phase, and bbol records that the opened step has run.
 * Derived windows supply the pictures through virtual hooks, while opened_step() and on_destroy()
 * clear the dock and report back to it.
 */
#include "worlds/island/repair/repair_window.h"

#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/mediation_child.h"
#include "shell/snd_play.h"
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"
#include "worlds/island/repair/blur_back.h"
#include "worlds/island/repair/obj_buble_to_do.h"
#include "worlds/island/repair/obj_repair_controller.h"
#include "worlds/island/repair/obj_repair_trans.h"
#include "worlds/island/repair/obj_vint_controller.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/obj_welding_controller.h"
#include "worlds/island/repair/obj_yak_cleaning_controller.h"

namespace {
constexpr double cx = 512, cy = 288;
constexpr int grey = 0x808080;
} // namespace

void repair_open_window(const std::string& task, double x, double y) {
    // A window that already exists makes its branch fail and no other task name matches, so a
    // repeated call creates nothing.
    if (task == "welding" && !instance_exists<obj_welding_controller>())
        instance_create<obj_welding_controller>(x, y, -10);
    else if (task == "cleaning" && !instance_exists<obj_yak_cleaning_controller>())
        instance_create<obj_yak_cleaning_controller>(x, y, -10);
    else if (task == "vint" && !instance_exists<obj_vint_controller>())
        instance_create<obj_vint_controller>(x, y, -10);
}

void repair_snapshot(int surf, int& spr) {
    if (!surface_exists(surf)) return;
    // The old picture goes only once the surface is known to exist, so a lost surface leaves the
    // last copy in place.
    delete_sprite(spr);
    spr = sprite_create_from_surface(surf, 0, 0, surface_get_width(surf), surface_get_height(surf), 0, 0);
}

void repair_window::frame_create(const char* front_name) {
    mtObj::on_create();
    image_alpha = 0;
    bol = vis = bbol = final_out = false;
    out_y = 288;
    start_dr_x = x;
    start_dr_y = y;
    // A missing key reads as 1, so the window runs as a tutorial until user event 0 has stored a
    // 0.
    tutorial = global.gameProgress.get_number(tutor_key(), 1) != 0;
    alarm[0] = 1;
    obj_front = create_obj_sprite(front_name, "games/island/repair/planshet.png", cx, cy, depth - 3)->id;
    instance_get(obj_front)->image_alpha = 0;
}

void repair_window::draw_front_at(double fy) {
    if (Instance* f = instance_get(obj_front))
        draw_sprite_ext(f->sprite_index, 0, cx, fy, 1, 1, 0, 0xFFFFFF, 1);
}

void repair_window::draw_tool_at_rest(int tool, int wire, double tx, double ty) {
    if (auto* c = instance_get_as<obj_weld_wire>(wire)) c->draw_cable(1);
    if (Instance* t = instance_get(tool))
        if (SkeletonInstance* s = t->skeleton())
            skeleton_draw_pose(s->data_ptr(), "idle", 0, "default", {tx, ty, 1, 1, 0});
}

void repair_window::show_tool(int tool, int wire) {
    if (Instance* t = instance_get(tool)) t->image_alpha = 1;
    if (Instance* c = instance_get(wire)) c->image_alpha = 1;
}

void repair_window::frame_snapshot() {
    const int s = surface_create(room_width, room_height);
    if (s < 0) return;
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_background_at_rest();
    // Alpha stays as the background wrote it, so soft edges in the content cannot make the
    // snapshot see-through.
    gpu_set_colorwriteenable(true, true, true, false);
    draw_content_at_rest();
    gpu_set_colorwriteenable(true, true, true, true);
    draw_front_at(cy);
    surface_reset_target();
    spr_open_wind =
        sprite_create_from_surface(s, 0, 0, room_width, room_height, room_width / 2.0, room_height / 2.0);
    surface_free(s);
}

void repair_window::on_alarm(int n) {
    if (n != 0) return;
    bol = true;
    sprite_index = get_blur_back(128);
    if (!sprite_exists(sprite_index)) {
        // bol is already true here, so the window still opens, only without a backdrop.
        sprite_index = -1;
        dlog("OBJ must be already deleted");
        return;
    }
    x = global.view_x;
    y = global.view_y;
    // The width covers the view on both sides of the room plus 5%: for a room 1024 wide, view_x at
    // -100 and a picture 612 wide, 1224 / 612 * 1.05 = 2.1.
    image_xscale = (room_width - 2 * global.view_x) / sprite_get_width(sprite_index) * 1.05;
    image_yscale = (room_height - 2 * global.view_y) / sprite_get_height(sprite_index) * 1.05;
    image_blend = grey;
}

void repair_window::on_draw() {
    if (!bol) return;
    if (sprite_exists(sprite_index))
        draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, grey, image_alpha);
    if (final_out) {
        image_alpha -= 0.07;
        // As alpha falls from 1 to 0, out_y runs from 288 to view_y_2 + 300, so the backdrop's
        // fade and the slide end together, after 15 frames.
        out_y = cy + (global.view_y_2 + 300 - cy) * (1 - std::max(0.0, image_alpha));
        draw_closing();
        if (image_alpha <= 0) instance_destroy(this);
        return;
    }
    const double d0 = std::hypot(xstart - cx, ystart - cy), d = std::hypot(start_dr_x - cx, start_dr_y - cy);
    if (image_alpha < 1 && d < 50) image_alpha = std::min(1.0, image_alpha + 0.1);
    bool first_open = false;
    if (!vis) {
        if (d < 1 || !sprite_exists(spr_open_wind)) {
            vis = first_open = true;
            show_content();
            if (Instance* f = instance_get(obj_front)) f->image_alpha = 1;
        } else {
            // The scale grows from 0.3 at the bubble to 1 at the centre. Each frame covers a
            // quarter of the remaining way, so a distance of 400 becomes 300, then 225, and below
            // 1 counts as arrived.
            const double k = d0 > 0 ? 1 - 0.7 * d / d0 : 1;
            draw_sprite_ext(spr_open_wind, 0, start_dr_x, start_dr_y, k, k, 0, 0xFFFFFF, 1);
            start_dr_x += (cx - start_dr_x) / 4;
            start_dr_y += (cy - start_dr_y) / 4;
        }
    }
    if (!vis) return;
    if (first_open) {
        if (opens_on_arrival() && !bbol) event_user(*this, 1);
        if (sprite_exists(spr_open_wind)) sprite_delete(spr_open_wind);
        spr_open_wind = -1;
    }
    draw_content();
}

void repair_window::on_user(int n) {
    if (n == 1) {
        opened_step();
    } else if (n == 0) {
        voicePlay("island/sound/voice/gc_inspiration_" + std::to_string(irandom_range(1, 10)));
        global.gameProgress.set_number(tutor_key(), 0);
        save_game_progress();
    }
}

void repair_window::opened_step() {
    bbol = true;
    if (std::string(task()) != "welding") dlog("wind opened");
    with<obj_buble_to_do>([&](obj_buble_to_do& b) {
        if (b.mg_name == task()) instance_destroy(&b);
    });
    mediation_event(1);
    with<obj_repair_trans>([](obj_repair_trans& t) { t.rest_low(); });
    instance_destroy_all<obj_pzl_lift>();
}

void repair_window::start_close() {
    final_out = true;
    vis = false;
    // The tablet instance is hidden because draw_front_at() paints its sprite at the sliding
    // height instead.
    if (Instance* f = instance_get(obj_front)) f->image_alpha = 0;
    sndPlay("games/island/sound/game/repair/gc_end");
}

void repair_window::on_destroy() {
    if (sprite_exists(sprite_index)) sprite_delete(sprite_index);
    delete_sprite(spr_back);
    if (sprite_exists(spr_open_wind)) sprite_delete(spr_open_wind);
    if (Instance* f = instance_get(obj_front)) {
        delete_sprite(f->sprite_index);
        instance_destroy(f);
    }
    // The window's own bubble went in opened_step(), so one still found here stands for another
    // task; at the room's end the hub is not called either.
    if (room_ending || instance_exists<obj_buble_to_do>()) return;
    if (auto* hub = instance_find<obj_repair_controller>()) event_user(*hub, 0);
}
