/*
 * Draws the bursts of all boss shots from one shared particle system. healplatf_boss_burst finds
 * the holder or creates it, then emits into its system; the holder steps, draws and finally frees
 * it.
 */
#include "games/platformer/obj_healplatf_burst.h"

#include "engine/runtime/maths.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/world.h"

void obj_healplatf_burst::on_create() {
    depth = -6;
    sys = part_system_create();
    part_system_depth(sys, depth);
    part = part_type_create();
    part_type_shape(part, pt_shape_explosion);
    // Each particle grows by 0.04 a step, so the largest, living 25 steps, ends near 1.15.
    part_type_size(part, 0.1, 0.15, 0.04);
    part_type_colour(part, make_colour_rgb(249, 221, 87));
    part_type_alpha2(part, 1, 0);
    part_type_direction(part, 0, 360);
    part_type_orientation(part, 0, 360, 0, 0, true);
    part_type_speed(part, 1, 4);
    part_type_life(part, 15, 25);
}

void obj_healplatf_burst::on_step() {
    if (part_system_is_automatic_update(sys)) part_system_update(sys);
}

void obj_healplatf_burst::on_draw() {
    if (part_system_is_automatic_draw(sys)) part_system_draw(sys);
}

void obj_healplatf_burst::on_destroy() {
    part_type_destroy(part);
    part_system_destroy(sys);
}

void healplatf_boss_burst(double x, double y) {
    auto* h = instance_find<obj_healplatf_burst>();
    if (!h) h = instance_create<obj_healplatf_burst>(0, 0, -6);
    part_particles_create(h->sys, x, y, h->part, 10);
}
