/*
 * Plays one skeleton animation picked at random and removes the instance when it ends. Both
 * reports carry the room name and the run count, and the position test is made afresh for each, so
 * an instance moved away from x = 150 in between would report only its start.
 */
#include "core/obj_fireworks_anim.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"

namespace {
bool reports(const Instance& self) { return num_equal(self.x, 150); }

void report(const char* what) {
    platform().analytics().metrics_event("other",
                                         {room_get_name(room), what, std::to_string(global.run_count)});
}
} // namespace

void obj_fireworks_anim::on_create() {
    sprite_index = loadSprite(fireworks_file, "spr_fireworks_anim");
    // irandom includes its upper bound, so the name is action_0, action_1 or action_2.
    anim = "action_" + std::to_string(irandom(2));
    // Unreadable confetti plays nothing: its skeleton reports the end at the first step.
    if (SkeletonInstance* sk = skeleton()) sk->set_animation(anim);
    if (reports(*this)) report("5_fireworks_start");
}

void obj_fireworks_anim::on_animation_end(const std::string&) {
    // An end that arrives after destruction must not report the finish twice.
    if (destroyed()) return;
    if (reports(*this)) report("6_fireworks_finish");
    instance_destroy(this);
}
