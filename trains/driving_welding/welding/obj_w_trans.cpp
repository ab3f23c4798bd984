/*
 * Holds the vehicle at animation rate 0 until resume, then changes room when the drive-off ends.
 */
#include "trains/driving_welding/welding/obj_w_trans.h"

#include <algorithm>

#include "core/room_goto_ext.h"
#include "engine/io/debug.h"
#include "engine/runtime/room.h"
#include "engine/skeleton/skeleton_instance.h"

void obj_w_trans::freeze() {
    if (SkeletonInstance* s = skeleton()) {
        s->set_animation("wash_action");
        s->set_loop(false);
        s->set_rate(0);
    }
}

void obj_w_trans::resume() {
    if (SkeletonInstance* s = skeleton()) s->set_rate(1);
}

void obj_w_trans::on_animation_end(const std::string& anim) {
    // finished lets the room change happen once, even if the end is reported again.
    if (finished || anim != "wash_action") return;
    finished = true;
    if (SkeletonInstance* s = skeleton()) {
        s->set_rate(0);
        // Stops on the last frame but one: 58 of 60 frames, or 0 for very short animations.
        s->set_frame(std::max(0, s->frame_count() - 2));
    }
    show_debug_message("svarka lvl end");
    room_goto_ext(room_id("rm_gm_building"), 0, true);
}
