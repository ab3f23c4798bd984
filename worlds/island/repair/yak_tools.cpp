/*
 * Runs the anchor window's two tools one after the other. The sandblaster fills surf_2 with the
 * rusty anchor and cuts its alpha with a soft disc, and its hand_over creates the sprayer and
 * gives it the window and the cable. Both tools bake surf_2 into the window's layer, and the
 * sprayer's hand_over ends the sequence with enter_final. The window is reached through host, so
 * host must be set before begin, which asks it for the grid sprite and the anchor's position.
 */
#include "worlds/island/repair/yak_tools.h"

#include <algorithm>
#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/shapes.h"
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
#include "shell/snd_play.h"
#include "worlds/island/repair/blur_back.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/obj_yak_cleaning_controller.h"
#include "worlds/island/repair/repair_sound.h"

namespace {
// A loop down round the anchor's shank and up to the left.
const std::vector<std::pair<double, double>> sand_gesture{
    {0, 0},      {-10, 2},    {-20, 3},    {-32, 4},    {-42, 6},    {-52, 12},   {-57, 21},   {-55, 33},
    {-48, 43},   {-41, 52},   {-32, 61},   {-16, 67},   {-5, 67},    {9, 72},     {20, 81},    {21, 95},
    {20, 106},   {18, 116},   {15, 126},   {9, 138},    {4, 149},    {-7, 156},   {-17, 152},  {-25, 138},
    {-30, 127},  {-32, 115},  {-37, 99},   {-40, 84},   {-42, 70},   {-47, 54},   {-52, 42},   {-57, 29},
    {-63, 17},   {-70, 7},    {-76, -5},   {-83, -17},  {-88, -27},  {-94, -37},  {-100, -46}, {-108, -55},
    {-117, -61}, {-130, -66}, {-141, -72}, {-151, -76}, {-162, -78}, {-174, -76}, {-184, -74}, {-193, -68}};

// Down to the left, round a bend and up to the upper left.
const std::vector<std::pair<double, double>> paint_gesture{
    {0, 0},       {-11, -3},    {-24, -4},    {-37, -1},    {-50, 10},   {-58, 20},   {-64, 32},
    {-69, 45},    {-72, 55},    {-75, 69},    {-80, 85},    {-84, 99},   {-88, 111},  {-96, 127},
    {-101, 139},  {-113, 141},  {-125, 133},  {-134, 123},  {-140, 112}, {-144, 98},  {-146, 84},
    {-147, 69},   {-148, 55},   {-149, 44},   {-152, 32},   {-155, 16},  {-160, 1},   {-164, -10},
    {-168, -23},  {-173, -40},  {-178, -56},  {-186, -72},  {-197, -87}, {-211, -98}, {-223, -105},
    {-232, -111}, {-245, -115}, {-256, -116}, {-269, -113}, {-278, -107}};

// A tool's layer into the window's anchor layer, colour only, so it shows in the anchor's shape.
bool bake_into(obj_yak_cleaning_controller* w, int layer) {
    // The target is set last in this test, so a missing window or layer returns false with the
    // draw target untouched.
    if (!w || !surface_exists(layer) || !surface_set_target(w->layer())) return false;
    gpu_set_colorwriteenable(true, true, true, false);
    draw_surface(layer, 0, 0);
    // The write mask is global draw state: left at colour only, later draws would lose their
    // alpha.
    gpu_set_colorwriteenable(true, true, true, true);
    surface_reset_target();
    event_user(*w, 2);
    return true;
}

// A global that is absent or no integer gives -1, which yak_brush then treats as no brush yet.
int held_sprite(const char* name) {
    const nlohmann::json v = variable_global_get(name);
    return v.is_number_integer() ? v.get<int>() : -1;
}
} // namespace

// The sprite's handle is kept in a named global, so it outlives the tool that first asked for it,
// and the disc is drawn again only if that sprite is gone. The tools' scales fit its radius of
// 116: 0.525 gives about 61 px for the sandblaster's 60, and 0.5 gives 58 px for the sprayer's 57.
int yak_brush() {
    int b = held_sprite("shader_brush_repair");
    if (sprite_exists(b)) return b;
    const int s = surface_create(400, 400);
    // Nothing is stored on this failure, so the next call tries again.
    if (s < 0) return -1;
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_set_colour(0xFFFFFF);
    const int shd = repair_shader("shd_circ_brush");
    if (shd >= 0 && shader_is_compiled(shd)) {
        shader_set(shd);
        shader_set_uniform_f(shader_get_uniform(shd, "f_radius"), 116);
        shader_set_uniform_f(shader_get_uniform(shd, "f_padding"), 15);
        shader_set_uniform_f(shader_get_uniform(shd, "v_center"), 200, 200);
        shader_set_uniform_f(shader_get_uniform(shd, "f_reverse"), 1);
        draw_rectangle(0, 0, 400, 400, false);
        shader_reset();
    } else {
        // Without the shader the disc has a hard edge but the same radius, so a stamp covers the
        // same area.
        draw_circle(200, 200, 116, false);
    }
    surface_reset_target();
    // The origin 200, 200 is the disc's centre, so a stamp lands centred on its point at any
    // scale.
    b = sprite_create_from_surface(s, 0, 0, 400, 400, 200, 200);
    surface_free(s);
    variable_global_set("shader_brush_repair", b);
    return b;
}

// The window is looked up by its id on each call instead of being kept as a pointer, so callers
// test the result before use.
obj_yak_cleaning_controller* obj_yak_grinder::win() const {
    return instance_get_as<obj_yak_cleaning_controller>(host);
}

obj_yak_cleaning_controller* obj_yak_pulver::win() const {
    return instance_get_as<obj_yak_cleaning_controller>(host);
}

void obj_yak_grinder::on_create() {
    mtObj::on_create();
    hot_dx = hot_dy = 0;
    radius = 60;
    brush_scale = 0.525;
    counts_still = false;
    surf_w = room_width - 50;
    surf_h = room_height - 50;
    release_anim = "end";
    done_line = "shlif done!";
    cable_sx = 280;
    cable_sy = 70;
    cable_c1x = 340;
    cable_c1y = 320;
    gesture = sand_gesture;
}

void obj_yak_grinder::begin() {
    auto* w = win();
    tool_create("spr_yak_grinder", "repair/pescostruy.json", 1, 0, w ? w->grid_sprite(0) : -1,
                w ? w->yakor_pos[0] : 0, w ? w->yakor_pos[1] : 0, 0);
    if (SkeletonInstance* s = skeleton()) s->set_animation("idle");
    snd_sandblast_drag = repair_loop("games/island/sound/game/repair/gc_sandblast_drag");
    snd_sandblast_action = repair_loop("games/island/sound/game/repair/gc_sandblast_action");
    // The result is dropped on purpose: the call builds the shared brush now instead of during the
    // first stamp.
    yak_brush();
}

int obj_yak_grinder::brush_sprite() const { return yak_brush(); }

int obj_yak_pulver::brush_sprite() const { return yak_brush(); }

void obj_yak_grinder::clamp_held() {
    x = std::clamp(mt_mouse_x + grab_dx, -50.0, room_width - 200.0);
    // Pushed down over the last 200 px before the right limit.
    const double k = 200 - std::min(200.0, std::fabs(x - (room_width - 200.0)));
    // The upper limit sinks towards the right: 100 px short of the right limit k is 100 and the
    // top is 200, at the limit it is 300. With global.ad set it also sinks to the left of 500, by
    // 50 px at x 450 and by the full 100 px from x 400 on.
    const double top = global.ad >= 0.5 ? 100 + std::min(100.0, std::max(0.0, 500 - x)) + k : 100 + k;
    const double bottom = global.ad >= 0.5 ? room_height - 100.0 : room_height - 50.0;
    // std::clamp needs its low bound not above the high one; the max keeps that true in a low
    // room, where top could pass bottom.
    y = std::clamp(mt_mouse_y + grab_dy, top, std::max(top, bottom));
}

void obj_yak_grinder::grab_look() {
    SkeletonInstance* s = skeleton();
    // A grab while "action" still plays leaves the jet running. From any other pose "start" has to
    // play through before blasting is set again.
    if (s && s->animation() != "action") {
        s->set_animation("start");
        blasting = false;
    }
}

bool obj_yak_grinder::surfaces() {
    // The rust is drawn only when surf_2 does not exist, so earlier stamps stay. A new surface is
    // filled from surf_spr if that sprite exists, otherwise with the whole rusty anchor.
    if (surface_exists(surf_2)) return true;
    surf_2 = surface_create(surf_w, surf_h);
    if (!surface_set_target(surf_2)) return false;
    draw_clear_alpha(0, 0);
    if (sprite_exists(surf_spr)) {
        draw_sprite(surf_spr, 0, 0, 0);
    } else if (auto* w = win()) {
        w->draw_anchor(0, 1);
    }
    surface_reset_target();
    return true;
}

void obj_yak_grinder::stamp(double hx, double hy) {
    // Only the rust's alpha goes: the clean anchor of the window's layer shows through.
    surface_set_target(surf_2);
    gpu_set_colorwriteenable(false, false, false, true);
    // With only alpha written, the subtract mode lowers the rust's alpha by the disc's and keeps
    // its colour. Blend mode and mask are global and must both be put back before the target is
    // released.
    gpu_set_blendmode(bm_subtract);
    draw_sprite_ext(brush_sprite(), 0, hx, hy, brush_scale, brush_scale, 0, 0xFFFFFF, 1);
    gpu_set_blendmode(bm_normal);
    gpu_set_colorwriteenable(true, true, true, true);
    surface_reset_target();
}

void obj_yak_grinder::draw_layers() {
    if (!rust_baked) draw_surface(surf_2, 0, 0);
}

void obj_yak_grinder::on_animation_end(const std::string& anim) {
    SkeletonInstance* s = skeleton();
    if (!s) return;
    // The end of "start" is the one place that sets blasting. Both sound loops already run, so
    // just their gains change, and active decides which one is heard.
    if (anim == "start") {
        s->set_animation("action");
        blasting = true;
        repair_gain(snd_sandblast_drag, active ? 0 : 1);
        repair_gain(snd_sandblast_action, active ? 1 : 0);
    } else if (anim == "end") {
        s->set_animation("idle");
        blasting = false;
        silence();
    }
}

void obj_yak_grinder::on_active(bool a) {
    // Gains are touched only when the state flips, not on each call with the same value.
    if (a == active) return;
    active = a;
    repair_gain(snd_sandblast_drag, a ? 0 : 1);
    repair_gain(snd_sandblast_action, a ? 1 : 0);
}

// The loops are muted, not stopped, so that a later gain change can bring them back; on_destroy
// stops them.
void obj_yak_grinder::silence() {
    blasting = false;
    repair_gain(snd_sandblast_drag, 0);
    repair_gain(snd_sandblast_action, 0);
}

bool obj_yak_grinder::bake() { return bake_into(win(), surf_2); }

void obj_yak_grinder::on_finish() {
    rust_baked = true;
    if (auto* w = win()) {
        w->spr_show = w->yak_sprites[1];
        w->spr_show_alpha = 0;
    }
}

void obj_yak_grinder::demo_start() {
    voicePlay("island/sound/ph_light_tutor_auto_repair_sand");
    if (SkeletonInstance* s = skeleton()) s->set_animation("start");
    // The demo takes the same way as a grab: blasting waits for on_animation_end to see "start"
    // finish.
    blasting = false;
}

void obj_yak_grinder::hand_over() {
    finished = true;
    auto* p = instance_create<obj_yak_pulver>(x, y, depth);
    p->host = host;
    p->my_wire = my_wire;
    p->xstart = 820;
    p->ystart = 288;
    // The cable now belongs to the sprayer, so this object lets go of it before it is destroyed.
    my_wire = -4;
    p->begin();
    if (auto* w = win()) {
        w->clear_etap = "coloring";
        // From here on the window's grinder field holds the sprayer's id: it means the tool in
        // use, not the type.
        w->grinder = p->id;
    }
    instance_destroy(this);
}

void obj_yak_grinder::on_destroy() {
    coverage_tool::on_destroy();
    repair_stop(snd_sandblast_drag);
    repair_stop(snd_sandblast_action);
}

void obj_yak_pulver::on_create() {
    mtObj::on_create();
    hot_dx = -140;
    hot_dy = 10;
    radius = 57;
    brush_scale = 0.5;
    // The sprayer also counts while held still, whereas the sandblaster's counts demands movement.
    counts_still = true;
    surf_w = room_width - 50;
    surf_h = room_height - 50;
    grab_anim = "action";
    release_anim = "idle";
    done_line = "paint done!";
    cable_sx = 44;
    cable_sy = 100;
    cable_c1x = 100;
    cable_c1y = 240;
    gesture = paint_gesture;
}

void obj_yak_pulver::begin() {
    auto* w = win();
    tool_create("spr_weld_pulver", "repair/pulivezator.json", 1, 0, w ? w->grid_sprite(1) : -1,
                w ? w->yakor_pos[0] : 0, w ? w->yakor_pos[1] : 0, 0);
    if (SkeletonInstance* s = skeleton()) {
        for (const char* slot : {"color1", "color_top_1", "jet_0"})
            s->set_slot_colour(slot, 0x000000, 1);
        s->set_animation("idle");
    }
    snd_paint_spray = repair_loop("games/island/sound/game/repair/gc_paint_spray");
    // The voice is given this id and event 1, which continues the sequence. With sound off, no
    // window or a tutorial no voice plays, so the event is raised here; without that on_user would
    // not pass the start on to the window.
    if (global.sound != 0 && w && !w->tutorial)
        voicePlay("island/sound/ph_repair_an_color_start_" + std::to_string(irandom_range(1, 2)), false, 0,
                  id, 1);
    else
        event_user(*this, 1);
}

void obj_yak_pulver::on_user(int n) {
    if (n == 1) {
        if (auto* w = win()) {
            // In the tutorial the window goes on through its alarm 4 after 10 steps, otherwise
            // through its user event 4 at once.
            if (w->tutorial)
                w->alarm[4] = 10;
            else
                event_user(*w, 4);
        }
        return;
    }
    coverage_tool::on_user(n);
}

void obj_yak_pulver::draw_covering() {
    if (auto* w = win()) w->draw_anchor(2, 1);
}

bool obj_yak_pulver::bake() { return bake_into(win(), surf_2); }

void obj_yak_pulver::on_grab_sound() { repair_gain(snd_paint_spray, 1); }

void obj_yak_pulver::silence() { repair_gain(snd_paint_spray, 0); }

void obj_yak_pulver::demo_start() {
    voicePlay("island/sound/ph_light_tutor_auto_repair_anchor_color");
    if (SkeletonInstance* s = skeleton()) s->set_animation("action");
    repair_gain(snd_paint_spray, 1);
}

void obj_yak_pulver::hand_over() {
    finished = true;
    instance_destroy(my_wire);
    my_wire = -4;
    // The window is fetched before the destroy because win reads host from this object; afterwards
    // only the local pointer is used.
    auto* w = win();
    instance_destroy(this);
    if (w) w->enter_final();
}

void obj_yak_pulver::on_destroy() {
    coverage_tool::on_destroy();
    repair_stop(snd_paint_spray);
}
