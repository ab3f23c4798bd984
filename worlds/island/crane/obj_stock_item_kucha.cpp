/*
 * Animates piles by stretching their picture over four corners and moving the top two. When a
 * pile's ride ends, an alarm takes the corners from its resting place and works out the height of
 * one load. User event 0 then shifts the target by one load and starts the dust and sound, the
 * step event moves the corners after it, and user event 1 closes the change. The short effects
 * remove themselves when their animation ends.
 */
#include "worlds/island/crane/obj_stock_item_kucha.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/crane/obj_stock_arm.h"
#include "worlds/island/crane/obj_stock_controller.h"
#include "worlds/island/dock_puzzle/dock_skeleton.h"

namespace {
obj_stock_arm* the_arm() {
    auto* c = instance_find<obj_stock_controller>();
    return c ? instance_get_as<obj_stock_arm>(c->arm) : nullptr;
}

int pour_sprite(int type) {
    return type == 0 ? scr_load_sprite("spr_anm_sip_gravii", "stock/anims/textura_suipi.json")
                     : scr_load_sprite("spr_anm_sip_kuski", "stock/anims/textura_suipi2.json");
}

obj_stock_one_anim* effect(int spr, double x, double y, double depth) {
    auto* e = instance_create<obj_stock_one_anim>(x, y, depth);
    e->start(spr);
    return e;
}
} // namespace

void obj_stock_item_kucha::on_path_end() {
    path_end(*this);
    // The corners are room coordinates, so they are taken only after the ride, one step later.
    alarm[0] = 1;
}

void obj_stock_item_kucha::on_alarm(int n) {
    if (n != 0) return;
    whole = false;
    const BBox b = bbox();
    quad = {{{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}}};
    const double h = sprite_get_height(sprite_index);
    // A destination pile starts with its top edge lowered by the full picture height and stays
    // undrawn until its first pour sets as_quad. A source pile starts at full height and is drawn
    // at once.
    if (kucha_type == "in") {
        quad[0][1] += h;
        quad[1][1] += h;
    } else {
        as_quad = true;
    }
    target = quad;
    const int loads = kucha_type == "in" ? kucha_need : kucha_have;
    // One load's share of the height: 120 px and 2 loads give 60 px each. It is fixed here, so the
    // counts going down later do not change it, and user event 0 must not come before this alarm.
    kucha_step = loads > 0 ? h / loads : h;
}

double obj_stock_item_kucha::top() const { return std::min(quad[0][1], quad[1][1]); }

void obj_stock_item_kucha::on_user(int n) {
    if (n == 0) {
        dlog("start kucha change");
        obj_stock_arm* a = the_arm();
        const double ax = a ? a->x : x, ay = a ? a->y : y, adepth = a ? a->depth : depth;
        const std::string type = std::to_string(item_type_index);
        const int dust_spr = scr_load_sprite("spr_dust_stock", "stock/anims/dust.json");
        const double before = top();
        if (kucha_type == "in") {
            // The rise is spread over the pour's frames so that both end together: a 120 px load
            // over 40 frames grows 3 px a step.
            auto* p = effect(pour_sprite(item_type_index), ax, ay, depth + 1);
            // A pour with no frames (a placeholder) still fills the pile, in one step.
            grow_step = kucha_step / std::max(1, p->frames());
            // The id is kept rather than the pointer because the effect destroys itself, perhaps
            // before the pile has stopped moving; the step event looks it up again each time.
            dust = effect(dust_spr, x, before, adepth - 1)->id;
            sndPlay("games/island/sound/game/stock/snd_stock_gruz_" + type + "_down");
            kucha_need -= 1;
            as_quad = true;
            target[0][1] -= kucha_step;
            target[1][1] -= kucha_step;
        } else {
            dust = effect(dust_spr, x, before, adepth - 1)->id;
            sndPlay("games/island/sound/game/stock/snd_stock_gruz_" + type + "_up");
            kucha_have -= 1;
            target[0][1] += kucha_step;
            target[1][1] += kucha_step;
        }
        changing = true;
    } else if (n == 1) {
        dlog("end kucha change");
        // Only a finished pour wakes the arm from here, ten steps later; a finished scoop sets no
        // alarm.
        if (kucha_type == "in")
            if (obj_stock_arm* a = the_arm()) a->alarm[1] = 10;
    }
}

void obj_stock_item_kucha::on_step() {
    if (!changing) return;
    Instance* d = instance_get(dust);
    if (kucha_type == "out") {
        // Sinking means y grows, and rounding up keeps the easing from stalling: once y is whole,
        // each step moves at least 1 px. From 100 towards 160 it goes to 106, then 112.
        for (int i = 0; i < 2; ++i)
            quad[i][1] = std::ceil(quad[i][1] + (target[i][1] - quad[i][1]) * 0.1);
        if (d) d->y = quad[0][1];
    } else {
        // Rising means y shrinks, so max stops the last step at the target.
        for (int i = 0; i < 2; ++i)
            quad[i][1] = std::max(target[i][1], quad[i][1] - grow_step);
        if (d) d->y -= grow_step;
    }
    // Rounded values end the change within a pixel of the target. Both corners then take the exact
    // target, so fractions do not add up from load to load.
    if (std::round(quad[0][1]) == std::round(target[0][1]) ||
        std::round(quad[1][1]) == std::round(target[1][1])) {
        quad[0][1] = target[0][1];
        quad[1][1] = target[1][1];
        changing = false;
        event_user(*this, 1);
    }
}

void obj_stock_item_kucha::on_draw() {
    if (whole) {
        draw_self();
    } else if (as_quad) {
        draw_sprite_pos(sprite_index, 0, quad[0][0], quad[0][1], quad[1][0], quad[1][1], quad[2][0],
                        quad[2][1], quad[3][0], quad[3][1], image_alpha);
    }
}

void obj_stock_one_anim::start(int spr) {
    sprite_index = spr;
    SkeletonInstance* s = skeleton();
    const std::string first = s ? s->animation() : "";
    if (first.empty()) {
        visible = false;
        instance_destroy(this);
        return;
    }
    // Playing without a loop lets the animation reach its end, and that event is what removes the
    // effect.
    s->set_animation(first);
    s->set_loop(false);
}

void obj_stock_one_anim::on_animation_end(const std::string& anim) {
    visible = false;
    instance_destroy(this);
}

int obj_stock_one_anim::frames() {
    SkeletonInstance* s = skeleton();
    return s ? s->frame_count() : 0;
}
