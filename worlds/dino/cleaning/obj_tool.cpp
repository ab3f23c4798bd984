/*
 * Carries the brush and later the spray, and turns its position into work on a fossil. Each step
 * finds the fossil under the tool and flags it, and only then lets the drag base and the easing
 * move the tool; the fossil does its share in its own step. xstart and ystart are the point the
 * tool eases to when not held, so sending it off the screen is just a change of that point. Held
 * means md from a finger or amd from the hint hand.
 */
#include "worlds/dino/cleaning/obj_tool.h"

#include <algorithm>

#include "core/expected_size.h"
#include "core/global.h"
#include "core/skeleton_slots.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/cleaning/obj_cleaning_finds_controll.h"
#include "worlds/dino/cleaning/obj_fossil.h"

namespace {
const std::string folder = "games/dino/game_cleaning_finds/";
constexpr double below_room = 190;
} // namespace

void obj_tool::on_create() {
    obj_drag::on_create();
    sprite_index = loadSprite(folder + "cleaning_finds1.json", "cleaning_finds1");
    // Loaded now, so that named_sprite finds it when the brush becomes the spray.
    loadSprite(folder + "cleaning_finds2.json", "cleaning_finds2");
    shadow_brush = loadSprite(folder + "brush_shadow.png", "spr_brush_shadow");
    shadow_spray = loadSprite(folder + "sprey_shadow.png", "spr_sprey_shadow");
    stand_in_if_unreadable(*this);
    play_or_end(*this, "brush_idle", true);
}

bool obj_tool::in_brush_area() const { return x >= 76 && x <= 810 && y >= 250 && y <= 550; }

void obj_tool::brush_point(double& px, double& py) {
    px = x;
    py = y;
    BoneState b;
    if (SkeletonInstance* s = skeleton();
        s && s->bone_room("target_point", {x, y, image_xscale, image_yscale, image_angle}, b)) {
        px = b.world_x;
        py = b.world_y;
    }
}

// Found afresh each step, so tarid falls back to noone once the tool leaves the fossil. The stages
// must match: the brush takes dirty fossils, the spray brushed ones. If several match, the last
// one visited wins.
void obj_tool::find_target() {
    tarid = noone;
    const BBox box = bbox();
    with<obj_fossil>([&](obj_fossil& f) {
        if (f.meets_box(box) && f.stage == stage) tarid = f.id;
    });
}

void obj_tool::work_target() {
    auto* f = instance_get_as<obj_fossil>(tarid);
    auto* c = cleaning_controller();
    if (!working() || !f || !c || f->lock || f->stage != stage) return;
    // The flags live in the controller, so each start is reported once for the game, not once per
    // fossil.
    if (c->game_phase == 0 && !c->start_brush) {
        c->start_brush = true;
        dino_send("2_start_brush");
    } else if (c->game_phase == 1 && !c->start_wash) {
        c->start_wash = true;
        dino_send("5_start_water");
    }
    if (stage == 0) {
        f->cleaning = true;
    } else {
        f->washing = f->wash_check = true;
        // From room units to mask pixels, aiming 40 left of the tool. With x at 500, the fossil at
        // 432 and a picture 240 wide: 500 - 40 - 432 + 120 = 148.
        f->mask_x = x - 40 - f->x + sprite_get_width(f->spr_2) / 2.0;
        f->mask_y = y - f->y + sprite_get_height(f->spr_2) / 2.0;
    }
    c->first_start_help = false;
}

void obj_tool::on_step() {
    find_target();
    work_target();
    obj_drag::on_step();
    if (!working()) {
        // A fifth of the remaining way each step: a distance of 100 becomes 80, then 64.
        x += (xstart - x) * 0.2;
        y += (ystart - y) * 0.2;
        image_angle += angle_difference(0, image_angle) * 0.3;
    } else if (stage == 1) {
        image_angle += angle_difference(30, image_angle) * 0.3;
    }
    // The exit point lies 500 past the edge and the easing only nears it, so the change is made at
    // 350, well before that.
    if (skin_change && x >= global.view_x2 + 350) {
        // Cleared before event 0 below, which would otherwise choose the exit point again.
        skin_change = false;
        if (stage == 1) {
            instance_destroy(this);
            return;
        }
        mt_enable = true;
        // The spray gets a first hint of its own.
        if (auto* c = cleaning_controller()) c->first_start_help = true;
        dino_send("4_water_appeared");
        stage = 1;
        event_user(*this, 0);
    }
    const double limit = room_height + below_room;
    if (const BBox b = bbox(); b.bottom > limit) y -= b.bottom - limit;
    // A held brush is silent outside its area; the spray's sound follows the press and the release
    // instead.
    if (stage == 0) sound_on(in_brush_area() && working());
}

void obj_tool::sound_on(bool on) {
    // The brush asks for its sound every step, so a loop that is still playing must not be started
    // again.
    const bool playing = loop_snd >= 0 && audio_is_playing(loop_snd);
    if (on && !playing) {
        loop_snd = snd(sound_asset(stage == 0 ? "gc_stone_wash_brush" : "gc_stone_wash_spray"), true);
    } else if (!on && loop_snd >= 0) {
        audio_stop_sound(loop_snd);
        loop_snd = -4;
    }
}

// With skin_change set it picks the exit point, otherwise the rest point. Each release comes
// through here, so a released spray also drops to its idle animation at once.
void obj_tool::on_user(int n) {
    if (n != 0) return;
    if (!skin_change) {
        if (stage == 0) {
            xstart = 950;
        } else {
            sprite_index = named_sprite("cleaning_finds2");
            stand_in_if_unreadable(*this);
            play_or_end(*this, "spray_idle", true);
            xstart = 760;
            ystart = 240;
        }
        return;
    }
    mt_enable = false;
    xstart = global.view_x2 + 500;
    if (auto* c = cleaning_controller()) c->stop_helper();
    // Success is already reported by now, so the back button goes and the end of the praise leaves
    // the room.
    if (stage == 1) instance_destroy_all<obj_btnBack>();
}

void obj_tool::on_mt_press(int dev) {
    obj_drag::on_mt_press(dev);
    if (auto* c = cleaning_controller()) c->stop_helper();
    md = true;
    // A finger takes over from the hint hand.
    amd = false;
    sound_on(true);
    auto* f = instance_get_as<obj_fossil>(tarid);
    if (stage == 1 && f && !f->lock) f->wash_stop = false;
}

// Releases sent while the app is paused land here too, so it has to bear being repeated. The wash
// under the tool is held, not finished, until the next press on that fossil.
void obj_tool::on_mt_global_release(int dev) {
    obj_drag::on_mt_global_release(dev);
    md = amd = false;
    sound_on(false);
    auto* f = instance_get_as<obj_fossil>(tarid);
    if (stage == 1 && f && !f->lock) {
        f->wash_stop = true;
        f->wash_check = false;
    }
    event_user(*this, 0);
    auto* c = cleaning_controller();
    if (c && c->game_phase < 2) c->start_helper();
}

void obj_tool::on_path_end() {
    mt_enable = true;
    auto* c = cleaning_controller();
    if (c && c->game_phase < 2) c->start_helper();
}

// A change waits for the running animation to end, so strokes are not cut short. A released brush
// eases to x 950, beyond the area's edge at 810, and that is what lets brush_action go on to
// brush_finish.
void obj_tool::on_animation_end(const std::string& anim) {
    if (anim == "brush_start") {
        play_or_end(*this, "brush_action", true);
    } else if (anim == "brush_action") {
        if (!in_brush_area()) play_or_end(*this, "brush_finish", true);
    } else if (anim == "brush_finish") {
        play_or_end(*this, "brush_idle", true);
    } else if (anim == "brush_idle") {
        if (in_brush_area() && working()) play_or_end(*this, "brush_start", true);
    } else if (anim == "spray_idle") {
        if (working()) play_or_end(*this, "spray_action", true);
    } else if (anim == "spray_action") {
        if (!working()) play_or_end(*this, "spray_idle", true);
    }
}

void obj_tool::on_draw() {
    const double d = point_distance(x, y, xstart, ystart);
    // The shadow is full at the rest point, half at 35 away and gone from 70.
    const double a = 1 - std::min(d / 70, 1.0);
    if (stage == 0)
        draw_sprite_ext(shadow_brush, 0, x - 20, y + 20, 1, 1, 0, 0xFFFFFF, a);
    else
        draw_sprite_ext(shadow_spray, 0, x + 150, y + 88, 0.85, 0.85, image_angle + 10, 0xFFFFFF, a);
    draw_self();
}

void obj_tool::on_destroy() { sound_on(false); }
