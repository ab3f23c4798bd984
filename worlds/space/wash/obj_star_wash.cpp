/*
 * Animates one sparkle and removes it: on_step does nothing until started is set, then runs ten
 * growing steps and about ten shrinking ones, moving scale and alpha together.
 */
#include "worlds/space/wash/obj_star_wash.h"

#include "core/sprite_loading.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"

void obj_star_wash::on_create() {
    sprite_index = loadSprite("games/space/minigames/game_wash/spr_wash-star.png", "spr_star");
    depth = -11;
    image_xscale = image_yscale = 0.5;
    image_alpha = 0;
    x += irandom(10);
    y += irandom(10);
    const int wait = irandom(30);
    if (wait == 0)
        started = true;
    else
        alarm[0] = wait;
}

void obj_star_wash::on_alarm(int n) {
    if (n == 0) started = true;
}

void obj_star_wash::on_step() {
    if (!started) return;
    if (!shrinking) {
        if (image_alpha < 1) image_alpha += 0.1;
        if (image_xscale < 1) image_xscale = image_yscale = image_xscale + 0.05;
        // Ten steps of 0.05 from 0.5 may miss 1 by a rounding error, so the test allows for 1e-9.
        if (image_xscale >= 1 - 1e-9) shrinking = true;
        return;
    }
    if (image_alpha > 0) image_alpha -= 0.1;
    if (image_xscale > 0.5) image_xscale = image_yscale = image_xscale - 0.05;
    if (image_alpha <= 1e-9) instance_destroy(this);
}
