/*
 * Moves the barge out of the dock and starts the next game once. Two events can end the trip, the
 * end of the first swim-out animation or a chosen bone passing the right edge of the view, and the
 * finished flag lets only the first count.
 */
#include "worlds/island/repair/obj_repair_trans.h"

#include <algorithm>

#include "core/dlog.h"
#include "core/global.h"
#include "engine/skeleton/skeleton_instance.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/dock_puzzle/dock_skeleton.h"

namespace {
SkelTransform at(const Instance& i) { return {i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle}; }
} // namespace

void obj_repair_trans::on_create() { sprite_index = island_resource("spr_boat_animation"); }

bool obj_repair_trans::play(const std::string& anim, bool loop) { return dock_play(*this, anim, loop); }

std::string obj_repair_trans::animation() { return dock_animation(*this); }

void obj_repair_trans::rest_low() {
    play("dock_liftdown");
    play("dock_liftdown_1");
    if (SkeletonInstance* s = skeleton()) {
        // Holds the pose three frames before the end, frame 57 of 60; a shorter animation stops at
        // 0.
        s->set_frame(std::max(0, s->frame_count() - 3));
        s->set_rate(0);
    }
}

void obj_repair_trans::on_animation_end(const std::string& anim) {
    if (!finished && anim == "dock_swimout_1") finish();
}

void obj_repair_trans::choose_bone() {
    // Set even if no bone is found, so the search runs once; the animation's end then finishes the
    // trip.
    bone_chosen = true;
    end_bone = dock_end_bone(*this, end_margin_);
}

void obj_repair_trans::on_step() {
    const std::string a = animation();
    SkeletonInstance* s = skeleton();
    if (finished || (a != "dock_swimout_1" && a != "dock_swimout_2") || !s || s->rate() == 0) return;
    x += 3;
    if (!bone_chosen) choose_bone();
    if (end_bone.empty()) return;
    BoneState b;
    // With the view's right edge at 1024 and a margin of 50, the bone must reach 1074.
    if (s->bone_room(end_bone, at(*this), b) && b.world_x - end_margin_ >= global.view_x_2) finish();
}

void obj_repair_trans::finish() {
    finished = true;
    if (SkeletonInstance* s = skeleton()) {
        s->set_frame(s->frame_count());
        s->set_rate(0);
    }
    dlog("finish_repair");
    next_island_game();
}
