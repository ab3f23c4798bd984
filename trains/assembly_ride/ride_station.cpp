/*
 * Draws the building's own picture first and the front layer over it, skipping either one whose
 * sprite does not exist.
 */
#include "trains/assembly_ride/ride_station.h"

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "trains/assembly_ride/ride_world.h"

void obj_station::on_create() { draw_3 = -1; }

void obj_station::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
    if (sprite_exists(draw_3)) draw_sprite(draw_3, 0, x, y);
}

void obj_station::on_destroy() { ride_free_picture(sprite_index); }
