/*
 * Runs two kinds of shield in one object. type_shield() sets the kind and picture, and on_step()
 * then either ties the hat to its owner or ages the bubble until it goes.
 */
#include "games/platformer/obj_healplatf_shield.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"

void obj_healplatf_shield::on_create() { depth = -5; }

void obj_healplatf_shield::type_shield(int k) {
    kind = k;
    user_shield = k == 1 ? 1 : 0;
    sprite_index = k == 1 ? load_sprite("spr_healplatf_bact_shieldd", "games/healplatf/shield.png")
                          : load_sprite("spr_healplatf_bact_shield", "games/healplatf/bact_shield.png");
}

void obj_healplatf_shield::on_step() {
    // A hat lives as long as its enemy.
    if (kind == 0) {
        // A hat with no owner set yet is left alone.
        if (owner != noone && !instance_exists(owner)) instance_destroy(this);
        return;
    }
    // The bubble: 5 s, blinking after 3.
    ++frames;
    if (frames > 3 * room_speed) {
        phase += 4;
        // At 4 degrees a step one blink takes 90 steps, with the alpha swinging between 0 and 1.
        image_alpha = 0.5 + 0.5 * dsin(phase);
    }
    if (frames >= 5 * room_speed) instance_destroy(this);
}

void obj_healplatf_shield::on_draw() {
    if (sprite_index >= 0)
        draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, 0xFFFFFF, image_alpha);
}
