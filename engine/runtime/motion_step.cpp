/*
 * Moves an instance by its speed, then along its path, then advances its animation; a skeleton
 * sprite gets skeleton time instead of frames.
 */
#include "engine/runtime/motion_step.h"

#include <cmath>

#include "engine/runtime/layers.h"
#include "engine/runtime/maths.h"

void layers_advance_instance(Instance& inst); // skeleton time, in the layers glue
void runtime_step_path(Instance& inst);

void runtime_advance_motion(Instance& inst) {
    if (inst.destroyed()) return;
    if (inst.speed != 0) {
        inst.x += lengthdir_x(inst.speed, inst.direction);
        inst.y += lengthdir_y(inst.speed, inst.direction);
    }
    runtime_step_path(inst);
    // The path step can run on_path_end, whose handler may destroy the instance.
    if (inst.destroyed()) return;
    if (layers_sprite_plays_skeleton(inst.sprite_index)) {
        layers_advance_instance(inst);
        return;
    }
    int n = inst.image_number();
    if (n <= 0 || inst.image_speed == 0) return;
    inst.image_index += inst.image_speed;
    if (inst.image_index >= n) {
        // With 4 frames, 3.75 + 0.5 = 4.25 wraps to 0.25 before the event runs.
        inst.image_index = std::fmod(inst.image_index, n);
        inst.on_animation_end("");
    } else if (inst.image_index < 0) {
        inst.image_index = std::fmod(inst.image_index, n) + n;
        inst.on_animation_end("");
    }
}
