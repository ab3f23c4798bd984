/*
 * Draws the terrain picture and then the exit platform over it, and frees the terrain on destroy
 * and at room end; whichever comes second finds the lists already empty.
 */
#include "games/platformer/obj_healplatf_platform.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "games/platformer/terrain_surface.h"

void obj_healplatf_platform::on_create() {
    depth = -3;
    sprite_index = load_sprite("platform_door", "games/healplatf/room/platform_door2.png");
}

void obj_healplatf_platform::on_destroy() { terrain_free(); }

void obj_healplatf_platform::on_room_end() { terrain_free(); }

void obj_healplatf_platform::on_draw() {
    terrain_draw();
    if (sprite_index >= 0) draw_sprite(sprite_index, 0, x, y);
}
