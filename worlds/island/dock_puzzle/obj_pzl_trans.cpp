/*
 * Takes the barge from its hidden pose through the descent to the swim-out, then moves the island
 * chain on. The swim-out ends at whichever comes first, the end of its animation or the chosen
 * bone passing the view's right edge.
 */
#include "worlds/island/dock_puzzle/obj_pzl_trans.h"

#include "core/dlog.h"
#include "core/global.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/dock_puzzle/dock_skeleton.h"

namespace {
SkelTransform at(const Instance& i) { return {i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle}; }
} // namespace

void obj_pzl_trans::on_create() { sprite_index = island_resource("spr_boat_animation"); }

bool obj_pzl_trans::play(const std::string& anim) { return dock_play(*this, anim, false); }

std::string obj_pzl_trans::animation() { return dock_animation(*this); }

// Either descent name leads to the swim-out, matching the two the controller tries.
void obj_pzl_trans::on_animation_end(const std::string& anim) {
    if (finished) return;
    if (anim == "dock_liftdown" || anim == "dock_liftdown_1") {
        play("dock_swimout_1");
        sndPlay("games/island/sound/dock_out/" + get_island_trans_name(true) + "_dock_out");
    } else if (anim == "dock_swimout_1") {
        finish();
    }
}

void obj_pzl_trans::choose_bone() {
    bone_chosen = true;
    end_bone = dock_end_bone(*this, end_margin_);
}

// The bone is chosen on the first swim-out step, when the pose it is measured in is playing. With
// no bone, the animation's end is left to finish the stage.
void obj_pzl_trans::on_step() {
    if (finished || animation() != "dock_swimout_1") return;
    x += 3;
    if (!bone_chosen) choose_bone();
    if (end_bone.empty()) return;
    BoneState b;
    SkeletonInstance* s = skeleton();
    if (s && s->bone_room(end_bone, at(*this), b) && b.world_x - end_margin_ >= global.view_x_2) finish();
}

void obj_pzl_trans::finish() {
    // Set before the chain moves on, so the other ending cannot advance it again.
    finished = true;
    image_speed = 0;
    if (SkeletonInstance* s = skeleton()) {
        s->set_frame(s->frame_count());
        s->set_rate(0);
    }
    dlog("finish_puzzle");
    next_island_game();
}

void obj_pzl_trans::on_draw() {
    if (animation() != "dock_idle_4") draw_self();
}
