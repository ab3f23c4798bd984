/*
 * Takes an anchor from rust to black paint inside the shared repair frame. Creation loads the
 * pictures, makes the sandblaster and its cable, takes the opening snapshot and builds the anchor
 * layer; from then on each drawn frame composes background, layer and fades. The layer is a
 * surface, which the graphics system may drop, so a sprite copy is taken at intervals and on
 * release, and is read back if the layer must be rebuilt in the first stage. Hints run on their
 * own alarms, and user events tie alarms, voice, hand and tools together.
 */
#include "worlds/island/repair/obj_yak_cleaning_controller.h"

#include <algorithm>
#include <vector>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/io/json.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hnd.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/repair/blur_back.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/yak_tools.h"

namespace {
constexpr double cx = 512, cy = 288;

template <class T> T* own_tool(int host) {
    T* found = nullptr;
    with<T>([&](T& t) {
        if (t.host == host && !found) found = &t;
    });
    return found;
}
} // namespace

std::array<double, 2> yak_anchor_pos(const std::string& look, bool ads) {
    // Look "1" reaches higher: with the banner shown it sits lower, clear of it.
    return {350, look == "1" && ads ? 360.0 : 320.0};
}

void obj_yak_cleaning_controller::on_create() {
    frame_create("spr_yak_planshet");
    spr_back = scr_load_sprite("spr_yak_back", "repair/spr_yakor_bg.png");
    look = std::to_string(irandom_range(1, 3));
    const char* files[] = {"repair/spr_yak_rza_0", "repair/spr_yak_clear_0", "repair/spr_yak_black_0"};
    for (int i = 0; i < 3; ++i)
        yak_sprites[i] = scr_load_sprite("spr_yak_" + std::to_string(i), files[i] + look + ".png");
    for (int i = 0; i < 2; ++i)
        if (sprite_exists(yak_sprites[i])) sprite_collision_mask(yak_sprites[i], SpriteMask::precise);
    yakor_pos = yak_anchor_pos(look, global.ad >= 0.5);
    bake_shadow();
    clear_etap = "grinder";
    // Depths step down toward the viewer: a window at -10 has its cable at -11, the tool at -12
    // and the tablet at -13.
    auto* g = instance_create<obj_yak_grinder>(600, 288, depth - 2);
    grinder = g->id;
    auto* c = instance_create<obj_weld_wire>(600, 288, depth - 1);
    wire = c->id;
    g->host = id;
    g->my_wire = wire;
    g->begin();
    // Both stay invisible while the frame flies in; the snapshot draws them by itself, and
    // show_content() brings them to 1 on arrival.
    g->image_alpha = 0;
    c->image_alpha = 0;
    g->on_end_step(); // the cable hangs from the sandblaster in the opening snapshot already
    frame_snapshot();
    layer();
    sndPlay("games/island/sound/game/repair/gc_start");
    voicePlay("island/sound/ph_repair_sand_start_" + std::to_string(irandom_range(1, 2)), false, 0, id, 5);
}

void obj_yak_cleaning_controller::bake_shadow() {
    if (!sprite_exists(spr_back)) return;
    const int w = sprite_get_width(spr_back), h = sprite_get_height(spr_back);
    const int s = surface_create(w, h);
    if (s < 0) return;
    // The clean anchor's silhouette where it lies over the background.
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    shader_set(shd_colf);
    // The background is shown centred on (512, 288), so a screen point is shifted by the half size
    // minus that centre: an anchor at (350, 320) lands at (w/2 - 162, h/2 + 32).
    draw_sprite_ext(yak_sprites[1], 0, w / 2.0 + yakor_pos[0] - cx, h / 2.0 + yakor_pos[1] - cy, 1, 1, 0,
                    0xFFFFFF, 1);
    shader_reset();
    surface_reset_target();
    const int sil = sprite_create_from_surface(s, 0, 0, w, h, 0, 0);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_sprite(spr_back, 0, w / 2.0, h / 2.0);
    // Colour only: the shadow falls only where the background is opaque.
    gpu_set_colorwriteenable(true, true, true, false);
    draw_soft_shadow(sil, w, 0.5);
    gpu_set_colorwriteenable(true, true, true, true);
    surface_reset_target();
    sprite_delete(sil);
    const int composed = sprite_create_from_surface(s, 0, 0, w, h, w / 2.0, h / 2.0);
    surface_free(s);
    if (!sprite_exists(composed)) return;
    delete_sprite(spr_back);
    spr_back = composed;
    variable_global_set("spr_yak_back", spr_back);
}

void obj_yak_cleaning_controller::draw_anchor(int which, double alpha, double dy) const {
    draw_sprite_ext(yak_sprites[which], 0, yakor_pos[0], yakor_pos[1] + dy, 1, 1, 0, 0xFFFFFF, alpha);
}

// The index must be 0 or 1, since 1 - which would fall outside the array for 2; passing 1 gives
// the order clean, rusty, black.
int obj_yak_cleaning_controller::grid_sprite(int which) const {
    return grid_picture({yak_sprites[which], yak_sprites[1 - which], yak_sprites[2]});
}

// Makes one attempt at rebuilding through user event 3; the result can still be negative when no
// surface could be created, which draw_content() checks before drawing.
int obj_yak_cleaning_controller::layer() {
    if (surface_exists(surf)) return surf;
    event_user(*this, 3);
    return surf;
}

void obj_yak_cleaning_controller::draw_background_at_rest() { draw_sprite(spr_back, 0, cx, cy); }

void obj_yak_cleaning_controller::draw_content_at_rest() {
    draw_anchor(0, 1);
    if (Instance* g = instance_get(grinder)) draw_tool_at_rest(grinder, wire, g->xstart, g->ystart);
}

void obj_yak_cleaning_controller::show_content() { show_tool(grinder, wire); }

void obj_yak_cleaning_controller::draw_content() {
    draw_background_at_rest();
    if (layer() >= 0) draw_surface(surf, 0, 0);
    if (sprite_exists(spr_show)) {
        // At 0.07 a frame the picture is opaque after 15 frames. It is then copied into the layer
        // and snapshotted, so dropping spr_show changes nothing on screen. The alpha is not reset
        // here: another picture needs it set back to 0 to fade in.
        spr_show_alpha = std::min(1.0, spr_show_alpha + 0.07);
        draw_sprite_ext(spr_show, 0, yakor_pos[0], yakor_pos[1], 1, 1, 0, 0xFFFFFF, spr_show_alpha);
        if (spr_show_alpha >= 1) {
            if (surface_set_target(layer())) {
                draw_clear_alpha(0, 0);
                draw_sprite(spr_show, 0, yakor_pos[0], yakor_pos[1]);
                surface_reset_target();
            }
            event_user(*this, 2);
            spr_show = -1;
        }
    }
    if (clear_etap == "final") {
        final_alpha = std::min(1.0, final_alpha + 0.05);
        draw_anchor(2, final_alpha);
        // Twenty additions of 0.05 may end just short of 1, hence the tolerance. start_close()
        // clears vis and sets final_out, so the next frame takes the closing branch of on_draw().
        if (final_alpha >= 1 - 1e-9) start_close();
    }
}

void obj_yak_cleaning_controller::draw_closing() {
    draw_sprite(spr_back, 0, cx, out_y);
    draw_anchor(2, 1, out_y - cy);
    draw_front_at(out_y);
}

void obj_yak_cleaning_controller::enter_final() {
    clear_etap = "final";
    instance_destroy(wire);
    event_user(*this, 0);
}

void obj_yak_cleaning_controller::on_alarm(int n) {
    switch (n) {
    case 1:
        event_user(*this, 2);
        alarm[1] = 60;
        break;
    case 2:
        // The voice can end before the window has arrived, so this polls every 5 steps until vis
        // is set; a tutorial then hints on the next step, otherwise the full wait starts.
        if (!vis) {
            alarm[2] = 5;
        } else if (tutorial) {
            alarm[4] = 1;
        } else {
            event_user(*this, 4);
        }
        break;
    case 4:
        show_hint();
        break;
    default:
        repair_window::on_alarm(n);
    }
}

void obj_yak_cleaning_controller::on_user(int n) {
    switch (n) {
    case 1:
        repair_window::on_user(1);
        // In a tutorial the timer is not started here; the hints begin once the start voice
        // reports through event 5.
        if (!tutorial) event_user(*this, 4);
        break;
    case 2:
        repair_snapshot(surf, surf_spr);
        break;
    case 3:
        if (!surface_exists(surf)) surf = surface_create(room_width - 50, room_height - 50);
        if (!surface_set_target(surf)) return;
        draw_clear_alpha(0, 0);
        if (clear_etap == "grinder" && sprite_exists(surf_spr))
            draw_sprite(surf_spr, 0, 0, 0);
        else
            draw_anchor(clear_etap == "final" ? 2 : 1, 1);
        surface_reset_target();
        break;
    case 4:
        alarm[4] = tutorial ? 300 : 480;
        break;
    case 5:
        alarm[2] = 5;
        break;
    default:
        repair_window::on_user(n);
    }
}

void obj_yak_cleaning_controller::on_mt_global_release(int) {
    event_user(*this, 2);
    alarm[1] = -1;
}

void obj_yak_cleaning_controller::show_hint() {
    if (!vis) {
        alarm[4] = 5;
        return;
    }
    coverage_tool* t = own_tool<obj_yak_pulver>(id);
    const bool blaster = t == nullptr;
    if (!t) t = own_tool<obj_yak_grinder>(id);
    if (!t || t->md || t->amd) return;
    const bool demo = tutorial && t->covered_count() == 0;
    std::vector<const CoverSample*> pick;
    // In a tutorial with nothing covered yet, points within 100 of the middle height (188 to 388)
    // qualify; otherwise uncovered ones at any height do. The clamp below keeps the hand on
    // screen, so a sample at y 10 is aimed at as y 50. If none qualifies, the target stays at the
    // window's centre.
    for (const CoverSample& s : t->gr_list)
        if (s.x >= 100 && s.x <= 640 && (demo ? s.y >= 188 && s.y <= 388 : !s.covered)) pick.push_back(&s);
    obj_hnd::Point target{cx, cy};
    if (!pick.empty()) {
        const CoverSample& s = *pick[irandom(static_cast<int>(pick.size()) - 1)];
        target = {std::clamp(s.x, 50.0, room_width - 100.0), std::clamp(s.y, 50.0, room_height - 100.0)};
    }
    auto* h = instance_create<obj_hnd>(t->x + (blaster ? 180 : 0), t->y);
    h->type = "drug";
    h->change_drug_depth = false;
    h->end_point = target;
    if (demo) {
        t->demonstrate(*h);
    } else {
        h->callback_obj = id;
        // The hand reports back as event 4 on this window, which arms the wait for the next hint.
        h->callback_ev = 4;
        voicePlay(t->help_voice() + std::to_string(irandom_range(1, 2)));
    }
}

void obj_yak_cleaning_controller::on_destroy() {
    delete_sprite(surf_spr);
    if (surface_exists(surf)) surface_free(surf);
    std::vector<int> tools;
    // The ids are gathered first and destroyed afterwards, so the set of instances does not change
    // while with() walks it.
    with<coverage_tool>([&](coverage_tool& t) {
        if (t.host == id) tools.push_back(t.id);
    });
    for (int t : tools)
        instance_destroy(t);
    instance_destroy(wire);
    repair_window::on_destroy();
}
