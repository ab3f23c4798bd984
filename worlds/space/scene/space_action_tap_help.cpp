/*
 * When a mode 1 icon goes, clears the controller's pending tutorial, so that later icons come up
 * in mode 0, and presses the scenes as a finger would.
 */
#include "worlds/space/scene/space_action_tap_help.h"

#include "engine/runtime/world.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/scene/obj_space_stage_anim.h"

void space_action_tap_help::on_destroy() {
    if (mode != 1) return;
    if (auto* c = instance_find<obj_space_action_controll>()) c->active = false;
    with<obj_space_stage_anim>([](obj_space_stage_anim& s) { s.on_mt_global_press(-1); });
}
