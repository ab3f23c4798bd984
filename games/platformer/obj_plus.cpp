/*
 * Sways and climbs from its start point while life runs from 2 down past 0, which takes 34 steps;
 * position and alpha both follow from life and phase.
 */
#include "games/platformer/obj_plus.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"

void obj_plus::on_create() {
    sprite_index = load_sprite("plus", "games/healplatf/drones/plus.png");
    // A random start keeps several pluses from swaying together.
    phase = random(360);
}

void obj_plus::on_step() {
    life -= 0.06;
    if (life < 0) {
        instance_destroy(this);
        return;
    }
    phase += 5;
    x = xstart + 5 * dsin(phase);
    y = ystart - 10 * (2 - life);
    // Stays opaque until life drops below 1, then fades out with it.
    image_alpha = clamp(life, 0, 1);
}

void obj_plus::on_draw() {
    if (sprite_index >= 0) draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, 0xFFFFFF, image_alpha);
}
