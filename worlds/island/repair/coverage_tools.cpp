// The two coverage tools of the hull window: their parameters, sounds, gestures and hand-overs.
#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/snd_play.h"
#include "worlds/island/repair/coverage_tool.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/obj_welding_controller.h"
#include "worlds/island/repair/repair_sound.h"

namespace {
// Points along the corners, the given number on each leg after its first corner.
std::vector<std::pair<double, double>> gesture(std::initializer_list<std::pair<double, double>> corners,
                                               std::initializer_list<int> counts) {
    // Needs one corner more than there are counts, since each count moves on to the next corner. A
    // leg leaves out its first corner, already added by the leg before, and ends exactly on its
    // last. From (0, 0) to (-285, -14) in 17 steps, the first added point is about (-16.8, -0.8);
    // the grinder's counts sum to 46 and give 47 points.
    std::vector<std::pair<double, double>> out;
    auto c = corners.begin();
    out.push_back(*c);
    for (int n : counts) {
        auto a = *c, b = *++c;
        for (int k = 1; k <= n; ++k)
            out.emplace_back(a.first + (b.first - a.first) * k / n, a.second + (b.second - a.second) * k / n);
    }
    return out;
}

// A tool's result drawn into the hull window's weld layer, then snapshotted.
bool bake_into(obj_welding_controller* w, int result) {
    // The checks come before the target is switched, so a false result leaves the window's layer
    // untouched; finish_step() then logs it and carries on.
    if (!w || !surface_exists(result)) return false;
    surface_set_target(w->layer());
    draw_surface(result, 0, 0);
    surface_reset_target();
    event_user(*w, 2);
    return true;
}

// Works on the skeleton of the current sprite, so it has to follow tool_create(); an instance
// without a skeleton is left as it is.
void tint_slots(Instance& i, int col) {
    if (SkeletonInstance* s = i.skeleton())
        for (const char* slot : {"color1", "jet_0", "color_top_1"})
            s->set_slot_colour(slot, col, 1);
}
} // namespace

// Null when host is not a hull window, so callers test the result before using it.
obj_welding_controller* obj_welding_grinder::win() const {
    return instance_get_as<obj_welding_controller>(host);
}

obj_welding_controller* obj_welding_pulver::win() const {
    return instance_get_as<obj_welding_controller>(host);
}

bool obj_welding_grinder::bake() { return bake_into(win(), surf_2); }

bool obj_welding_pulver::bake() { return bake_into(win(), surf_2); }

// The factor 1.1 equals the scale begin() passes to tool_create(), so the two must change
// together: the hot spot lies at (-39.6, -69.3) from the tool, with a radius of 62.7. surf_w and
// surf_h have to be set before begin(), because tool_create() makes the surfaces from them.
void obj_welding_grinder::on_create() {
    mtObj::on_create();
    hot_dx = -36 * 1.1;
    hot_dy = -63 * 1.1;
    radius = 57 * 1.1;
    brush_scale = 1;
    counts_still = true;
    surf_w = room_width - 150;
    surf_h = room_height - 50;
    grab_anim = "action_2";
    release_anim = "action_1";
    done_line = "shlif done!";
    cable_sx = 67 * 1.1;
    cable_sy = 83 * 1.1;
    cable_c1x = 160;
    cable_c1y = 240;
    // Left along the seam, round a bend, back right below it, then down and left.
    gesture =
        ::gesture({{0, 0}, {-285, -14}, {-354, 27}, {-340, 42}, {-88, 50}, {-50, 86}, {-51, 97}, {-98, 110}},
                  {17, 5, 1, 15, 4, 1, 3});
}

// Without a window the tool still gets its look and its loops, but no sample grid.
void obj_welding_grinder::begin() {
    auto* win = this->win();
    if (win)
        tool_create("spr_weld_grinder", "repair/grinder.json", 1.1, -25,
                    grid_picture({win->spr_damage_shlif, win->spr_damage}),
                    win->dmagage_pos[0], win->dmagage_pos[1], win->damage_ang);
    else
        tool_create("spr_weld_grinder", "repair/grinder.json", 1.1, -25, -1, 0, 0, 0);
    if (SkeletonInstance* s = skeleton()) s->set_animation("action_1");
    snd_work = repair_loop("games/island/sound/game/repair/gc_grinder_work");
    snd_over = repair_loop("games/island/sound/game/repair/gc_grinder_work_over");
    if (!win) return;
    // There are three ways to the window's next step. A spoken start calls user event 4 here when
    // it ends, the tutorial sets the window's alarm 4 to 30 frames, and with the sound off event 4
    // goes to the window at once.
    if (global.sound != 0 && !win->tutorial)
        voicePlay("island/sound/ph_repair_polish_start_" + std::to_string(irandom_range(1, 2)), false, 0, id,
                  4);
    else if (win->tutorial)
        win->alarm[4] = 30;
    else
        event_user(*win, 4);
}

// Event 4 is passed on to the window. The others must reach the base class, or grab, release and
// snapshot would stop working.
void obj_welding_grinder::on_user(int n) {
    if (n == 4) {
        if (auto* w = win()) event_user(*w, 4);
        return;
    }
    coverage_tool::on_user(n);
}

// The look and sound change only when an animation has run out, so brief changes of active do not
// make them flicker. After a release the animation is action_1, which matches neither branch, and
// the loops stay silent.
void obj_welding_grinder::on_animation_end(const std::string& anim) {
    SkeletonInstance* s = skeleton();
    if (!s) return;
    if (active && anim == "action_2") {
        repair_gain(snd_work, 0);
        repair_gain(snd_over, 1);
        s->set_animation("action_3");
    } else if (!active && anim == "action_3") {
        repair_gain(snd_work, 1);
        repair_gain(snd_over, 0);
        s->set_animation("action_2");
    }
}

// Uses the same position and angle as the sample grid in begin(), so the samples lie where the
// ground layer appears.
void obj_welding_grinder::draw_covering() {
    if (auto* win = this->win())
        draw_sprite_ext(win->spr_damage_shlif, 0, win->dmagage_pos[0], win->dmagage_pos[1], 1, 1,
                        win->damage_ang, 0xFFFFFF, 1);
}

void obj_welding_grinder::on_grab_sound() {
    repair_gain(snd_work, 1);
    repair_gain(snd_over, 0);
}

void obj_welding_grinder::silence() {
    repair_gain(snd_work, 0);
    repair_gain(snd_over, 0);
}

// Gives the window the picture that draw_covering() uses, starting at alpha 0. It runs after the
// bake, whether or not that succeeded.
void obj_welding_grinder::on_finish() {
    if (auto* win = this->win()) {
        win->spr_show = win->spr_damage_shlif;
        win->spr_show_alpha = 0;
    }
}

// A demonstration does not pass through the grab event, so the animation and gains of a grab are
// set here.
void obj_welding_grinder::demo_start() {
    voicePlay("island/sound/ph_light_tutor_auto_repair_polish");
    if (SkeletonInstance* s = skeleton()) s->set_animation("action_2");
    repair_gain(snd_work, 1);
    repair_gain(snd_over, 0);
}

// The sprayer starts where the grinder left the screen and glides in to its rest position. host
// must be set before begin(), which reads the window through it. The cable changes owner, and
// my_wire is cleared so that the grinder no longer steers it.
void obj_welding_grinder::hand_over() {
    finished = true;
    auto* p = instance_create<obj_welding_pulver>(x, y, depth);
    p->host = host;
    p->my_wire = my_wire;
    p->xstart = 820;
    p->ystart = 288;
    p->begin();
    my_wire = -4;
    if (auto* win = this->win()) win->welding_etap = "coloring";
    instance_destroy(this);
}

// The base class calls silence(), which still uses both loops, so they are stopped after it.
void obj_welding_grinder::on_destroy() {
    coverage_tool::on_destroy();
    repair_stop(snd_work);
    repair_stop(snd_over);
}

// With counts_still off, a frame counts only if the tool has moved since the last drawn one, so
// holding the sprayer still paints nothing. The hot spot lies at (-154, 11) from the tool.
void obj_welding_pulver::on_create() {
    mtObj::on_create();
    hot_dx = -140 * 1.1;
    hot_dy = 10 * 1.1;
    radius = 57;
    brush_scale = 1.15;
    counts_still = false;
    surf_w = room_width - 50;
    surf_h = room_height - 50;
    grab_anim = "action";
    release_anim = "idle";
    done_line = "coloring done!";
    cable_sx = 44 * 1.1;
    cable_sy = 100 * 1.1;
    cable_c1x = 100;
    cable_c1y = 240;
    // Five strokes up and down, drifting left.
    gesture =
        ::gesture({{0, 0}, {6, -91}, {-5, 95}, {-57, -101}, {-107, 79}, {-155, -100}}, {6, 11, 12, 12, 11});
}

void obj_welding_pulver::begin() {
    auto* win = this->win();
    if (win)
        tool_create("spr_weld_pulver", "repair/pulivezator.json", 1.1, 0,
                    grid_picture({win->spr_damage_shlif, win->spr_damage}),
                    win->dmagage_pos[0], win->dmagage_pos[1], win->damage_ang);
    else
        tool_create("spr_weld_pulver", "repair/pulivezator.json", 1.1, 0, -1, 0, 0, 0);
    if (win) tint_slots(*this, win->kraska_col);
    if (SkeletonInstance* s = skeleton()) s->set_animation("idle");
    snd_spray = repair_loop("games/island/sound/game/repair/gc_paint_spray");
    if (!win) return;
    // Unlike the grinder, the sprayer does not wait for its start voice: the window gets event 4
    // at once, and in the tutorial its alarm 4 is then set to 10.
    event_user(*win, 4);
    if (global.sound != 0 && !win->tutorial)
        voicePlay("island/sound/ph_repair_color_start_" + std::to_string(irandom_range(1, 2)));
    else if (win->tutorial)
        win->alarm[4] = 10;
}

// The paint covers the whole of spr_back in the chosen colour, while the samples lie on the damage
// picture alone. Spraying elsewhere leaves paint but adds nothing to the count.
void obj_welding_pulver::draw_covering() {
    if (auto* win = this->win()) draw_sprite_ext(win->spr_back, 0, 512, 300, 1, 1, 0, win->kraska_col, 1);
}

void obj_welding_pulver::on_grab_sound() { repair_gain(snd_spray, 1); }

void obj_welding_pulver::silence() { repair_gain(snd_spray, 0); }

void obj_welding_pulver::demo_start() {
    voicePlay("island/sound/ph_light_tutor_auto_repair_color");
    if (SkeletonInstance* s = skeleton()) s->set_animation("action");
    repair_gain(snd_spray, 1);
}

// enter_final() must take what it needs from surf_2 during the call, because destroying the tool
// frees that surface.
void obj_welding_pulver::hand_over() {
    finished = true;
    if (auto* win = this->win()) win->enter_final(surf_2);
    instance_destroy(this);
}

void obj_welding_pulver::on_destroy() {
    coverage_tool::on_destroy();
    repair_stop(snd_spray);
}
