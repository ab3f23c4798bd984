/*
 * Leads the hull repair through the stages named in welding_etap, from "welding" by way of
 * "grinder" and "coloring" to "final". on_create picks a crack and derives from one angle its
 * picture, its points and the weld drops, which the welder then reads and changes. Finished work
 * lives on the surface surf; user event 2 copies it to a sprite and event 3 rebuilds it by stage
 * if it was lost. In the final stage draw_content fades a clean plate over everything and starts
 * the closing.
 */
#include "worlds/island/repair/obj_welding_controller.h"

#include <cmath>
#include <numbers>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hnd.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/repair/coverage_tool.h"
#include "worlds/island/repair/obj_repair_controller.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/obj_welding_svarka.h"
#include "worlds/island/repair/repair_tables.h"

obj_welding_controller* welding_window() { return instance_find<obj_welding_controller>(); }

double repair_view_right() { return global.view_x_2; }

namespace {
// Lays 20% white over the hull colour on a small surface and reads a pixel back: a channel of 100
// becomes about 131. Without a surface the hull colour itself is returned.
int paint_colour(int hull) {
    const int s = surface_create(16, 16);
    if (s < 0) return hull;
    surface_set_target(s);
    draw_clear_alpha(hull, 1);
    draw_set_colour(0xFFFFFF);
    draw_set_alpha(0.2);
    draw_rectangle(0, 0, 16, 16, false);
    draw_set_alpha(1);
    surface_reset_target();
    const int c = surface_getpixel(s, 1, 1);
    surface_free(s);
    return c;
}
} // namespace

void obj_welding_controller::on_create() {
    frame_create("spr_weld_planshet");
    // One number from 0 to 5 names both pictures, so the crack and its ground seam belong
    // together.
    crack = irandom(5);
    damage_name = "spr_line_0" + std::to_string(crack);
    damage_shlif = "spr_shov_0" + std::to_string(crack);
    auto* hub = instance_find<obj_repair_controller>();
    boat_color = get_repair_boat_color(hub ? hub->trans_name : "");
    spr_back = scr_load_sprite("spr_weld_back", "repair/spr_bg_bort_0.png");
    spr_damage = scr_load_sprite("spr_weld_dmg", "repair/" + damage_name + ".png");
    spr_damage_shlif = scr_load_sprite("spr_weld_dmg_shlif", "repair/" + damage_shlif + ".png");
    for (int i = 0; i < 3; ++i)
        spr_dots[i] = scr_load_sprite("spr_dot_svarka_0" + std::to_string(i + 1),
                                      "repair/spr_dot_svarka_0" + std::to_string(i + 1) + ".png");
    kraska_col = paint_colour(boat_color);
    // Must be chosen before the points: draw_seam turns the picture by the same angle, and the
    // weld follows the crack only if both agree.
    damage_ang = irandom_range(-25, 25);
    points_list = welding_crack_points(damage_name, damage_ang);
    drops = welding_drops(points_list);
    for (WeldDrop& d : drops)
        d.spr = spr_dots[irandom(2)];
    auto* w = instance_create<obj_welding_svarka>(600, 288, -12);
    svarka = w->id;
    // One depth further back than the welder, so the cable runs behind it.
    auto* c = instance_create<obj_weld_wire>(600, 288, -11);
    wire = c->id;
    w->my_wire = wire;
    w->on_end_step(); // the cable hangs from the welder in the opening snapshot already
    frame_snapshot();
    layer();
    sndPlay("games/island/sound/game/repair/gc_start");
    // The first letter of "сrack" is Cyrillic in the voice's file name.
    const int v = voicePlay("island/sound/ph_repair_\u0441rack_start_" + std::to_string(irandom_range(1, 2)),
                            false, 0, id, 1);
    voice_failed = v == noone; // no callback will come: the opened step runs on arrival
}

std::vector<std::array<double, 2>> welding_crack_points(const std::string& name, double angle) {
    const double a = angle * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
    std::vector<std::array<double, 2>> out;
    for (auto [dx, dy] : get_welding_damage_path(name))
        out.push_back({400 + dx * ca + dy * sa, 322 - dx * sa + dy * ca});
    return out;
}

std::vector<WeldDrop> welding_drops(const std::vector<std::array<double, 2>>& points) {
    std::vector<WeldDrop> out;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto& A = points[i];
        const auto& B = points[i + 1];
        const double d = std::hypot(B[0] - A[0], B[1] - A[1]);
        // Repeated points would otherwise lead to a division by zero.
        if (d <= 0) continue;
        // The small subtraction keeps rounding noise from adding a step: a length a hair over 30
        // still gives 3.
        const int steps = static_cast<int>(std::ceil(d / 10 - 1e-9));
        // An inner pair leaves its end point to the next pair, so no drop is doubled there. A
        // length of 25 gives offsets 0, 10 and 20 inside the crack, and 0 to 30 for the last pair,
        // 5 px past its end.
        const int last = i + 2 == points.size() ? steps : steps - 1;
        for (int k = 0; k <= last; ++k) {
            WeldDrop dr;
            dr.x = A[0] + (B[0] - A[0]) / d * 10 * k;
            dr.y = A[1] + (B[1] - A[1]) / d * 10 * k;
            out.push_back(dr);
        }
    }
    return out;
}

int obj_welding_controller::layer() {
    if (surface_exists(surf)) return surf;
    event_user(*this, 3);
    return surf;
}

void obj_welding_controller::draw_seam(int spr, double alpha) {
    draw_sprite_ext(spr, 0, dmagage_pos[0], dmagage_pos[1], 1, 1, damage_ang, 0xFFFFFF, alpha);
}

void obj_welding_controller::draw_background_at_rest() {
    draw_sprite_ext(spr_back, 0, 512, 300, 1, 1, 0, boat_color, 1);
}

void obj_welding_controller::draw_content_at_rest() {
    draw_seam(spr_damage, 1);
    if (Instance* w = instance_get(svarka)) draw_tool_at_rest(svarka, wire, w->x, w->y);
}

void obj_welding_controller::show_content() { show_tool(svarka, wire); }

void obj_welding_controller::draw_content() {
    draw_background_at_rest();
    draw_seam(spr_damage, 1);
    draw_surface(layer(), 0, 0);
    if (sprite_exists(spr_show)) {
        // Reaches full alpha on the 15th draw from 0.
        spr_show_alpha = std::min(1.0, spr_show_alpha + 0.07);
        draw_seam(spr_show, spr_show_alpha);
        if (spr_show_alpha >= 1) {
            // Once fully visible, the picture becomes part of the layer and is snapshotted before
            // spr_show is cleared, so it stays on screen without a separate draw.
            surface_set_target(layer());
            draw_seam(spr_show, 1);
            surface_reset_target();
            event_user(*this, 2);
            spr_show = -1;
        }
    }
    if (welding_etap == "final") {
        final_alpha = std::min(1.0, final_alpha + 0.03);
        draw_sprite_ext(spr_back, 0, 512, 300, 1, 1, 0, boat_color, final_alpha);
        // The closing waits until the plate hides the seam and the layer, which draw_closing no
        // longer draws.
        if (final_alpha >= 1 - 1e-9) start_close();
    }
}

void obj_welding_controller::draw_closing() {
    draw_sprite_ext(spr_back, 0, 512, out_y + 12, 1, 1, 0, boat_color, 1);
    draw_front_at(out_y);
}

void obj_welding_controller::enter_final(int paint_layer) {
    // Set before layer() is called: if the surface was lost, this stage restores it from the
    // snapshot.
    welding_etap = "final";
    surface_set_target(layer());
    // With alpha writing off, the paint recolours what the layer already holds and its empty parts
    // stay transparent.
    gpu_set_colorwriteenable(true, true, true, false);
    draw_sprite_ext(spr_back, 0, 512, 300, 1, 1, 0, kraska_col, 1);
    gpu_set_colorwriteenable(true, true, true, true);
    if (surface_exists(paint_layer)) draw_surface(paint_layer, 0, 0);
    surface_reset_target();
    event_user(*this, 2);
    event_user(*this, 0);
    instance_destroy(wire);
}

void obj_welding_controller::on_alarm(int n) {
    if (n == 1) {
        event_user(*this, 2);
        // Repeats every 60 steps until a release sets the alarm to -1, which limits how much work
        // a lost surface can cost.
        alarm[1] = 60;
    } else if (n == 4) {
        show_hint();
    } else {
        repair_window::on_alarm(n);
    }
}

void obj_welding_controller::on_user(int n) {
    switch (n) {
    case 1:
        // Once bbol is set, the approach and the timers must not be started again.
        if (bbol) return;
        if (auto* w = instance_get_as<obj_welding_svarka>(svarka)) w->start_approach();
        if (tutorial) {
            if (Instance* w = instance_get(svarka)) event_user(*w, 1);
        } else {
            alarm[4] = 420;
        }
        repair_window::on_user(1);
        break;
    case 2:
        repair_snapshot(surf, surf_spr);
        break;
    case 3:
        if (!surface_exists(surf)) surf = surface_create(room_width - 50, room_height - 50);
        surface_set_target(surf);
        draw_clear_alpha(0, 0);
        // The drops can be redrawn from the list, so these stages need no snapshot; only drops
        // already shown are restored, in their cooled colour.
        if (welding_etap == "welding" || welding_etap == "grinder") {
            for (const WeldDrop& d : drops)
                if (d.shown) draw_sprite_ext(d.spr, 0, d.x, d.y, 1.2, 1.2, 0, 0xFFFFFF, 1);
        } else if (welding_etap == "coloring") {
            // A seam still fading in is restored at its current alpha, otherwise at full.
            draw_seam(spr_damage_shlif, sprite_exists(spr_show) ? spr_show_alpha : 1);
        } else if (sprite_exists(surf_spr)) {
            draw_sprite(surf_spr, 0, 0, 0);
        }
        surface_reset_target();
        break;
    // Also the callback of the hint's obj_hnd, so the next hint is timed from there.
    case 4:
        alarm[4] = tutorial ? 300 : 480;
        break;
    default:
        repair_window::on_user(n);
    }
}

void obj_welding_controller::on_mt_global_release(int dev) {
    event_user(*this, 2);
    alarm[1] = -1;
}

void obj_welding_controller::show_hint() {
    if (!vis) {
        alarm[4] = 5;
        return;
    }
    if (auto* t = instance_find<coverage_tool>()) {
        // No hint while either flag is set, and the timer is not re-armed here.
        if (t->md || t->amd) return;
        auto* h = instance_create<obj_hnd>(t->x, t->y);
        h->type = "drug";
        h->callback_obj = id;
        h->callback_ev = 4;
        if (tutorial && t->covered_count() == 0) {
            t->demonstrate(*h);
        } else {
            voicePlay(t->help_voice());
            const int n = static_cast<int>(points_list.size());
            if (n == 0) return;
            // Aims at a random point in the middle of the crack: with 11 points, one of indices 4
            // to 7. The min keeps the index valid for very short lists.
            const int lo = static_cast<int>(std::floor(0.4 * n)),
                      hi = std::min(n - 1, static_cast<int>(std::ceil(0.6 * n)));
            const auto& p = points_list[irandom_range(lo, hi)];
            h->end_point = obj_hnd::Point{p[0], p[1]};
        }
        return;
    }
    auto* w = instance_get_as<obj_welding_svarka>(svarka);
    if (!w || w->md || !w->weld_ready() || points_list.empty()) return;
    voicePlay("island/sound/ph_repair_\u0441rack_help");
    // A copy, because the shift would move the welder's own path. The offset is the one at which
    // the welder draws its hand.
    const int p = path_duplicate(w->wpath);
    path_shift(p, 220, -50);
    auto* h = instance_create<obj_hnd>(path_get_x(p, w->path_position), path_get_y(p, w->path_position));
    h->type = "drug";
    h->callback_obj = id;
    h->callback_ev = 4;
    h->path = p;
    path_start(*h, p, 15, 0, true);
    // Set after path_start, so that the hint begins where the welder stands and not at the start
    // of the crack.
    h->path_position = w->path_position;
}

void obj_welding_controller::on_destroy() {
    delete_sprite(spr_damage);
    delete_sprite(spr_damage_shlif);
    delete_sprite(surf_spr);
    if (surface_exists(surf)) surface_free(surf);
    // The welder and the cable may be gone by now, as hand_over and enter_final destroy them
    // earlier.
    instance_destroy(svarka);
    instance_destroy(wire);
    instance_destroy_all<coverage_tool>();
    repair_window::on_destroy();
}
