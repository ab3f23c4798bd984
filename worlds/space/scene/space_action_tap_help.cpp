#include "worlds/space/scene/space_action_tap_help.h"

#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/scene/obj_space_stage_anim.h"

void space_action_tap_help::on_create() {
    sprite_index = builtin_sprite("space_action_tap_help", 2);
    image_speed = 0;
    image_index = 0;
    image_alpha = 0;
    depth = -400;
    alarm[1] = 30;
}

void space_action_tap_help::on_alarm(int n) {
    if (n == 1) sc = true;
}

// The pulse runs in the step so that it also runs headless without drawing.
void space_action_tap_help::on_step() {
    if (image_alpha < 1 - equal_tolerance) image_alpha = std::min(1.0, image_alpha + 0.05);
    if (sc) {
        if (image_xscale > 0.8 + equal_tolerance) {
            image_xscale -= 0.05;
            image_yscale -= 0.05;
            if (num_equal(image_xscale, 0.9)) {
                image_index = 1;
                busy = true;
            }
        } else {
            sc = false;
        }
    } else if (image_xscale < 1 - equal_tolerance) {
        image_xscale += 0.025;
        image_yscale += 0.025;
    } else if (busy) {
        instance_destroy(this);
    }
}

void space_action_tap_help::on_destroy() {
    if (mode != 1) return;
    if (auto* c = instance_find<obj_space_action_controll>()) c->active = false;
    with<obj_space_stage_anim>([](obj_space_stage_anim& s) { s.on_mt_global_press(-1); });
}
