/*
 * Draws the puzzle's contour until the controller hides it, and carries the game from the end of
 * the praise to the next stage, with a pause of 10 ticks between.
 */
#include "worlds/dino/puzzle/obj_map_puzzle.h"

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/world.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"

void obj_map_puzzle::on_user(int n) {
    if (n == 1) alarm[0] = 10;
}

void obj_map_puzzle::on_alarm(int n) {
    if (n != 0) return;
    instance_destroy(this);
    dino_send("103_exit_success");
    next_dino_game();
}

void obj_map_puzzle::on_room_end() { dino_send("102_exit"); }

void obj_map_puzzle::on_draw() {
    if (draw_contour && sprite_exists(contour)) draw_sprite(contour, 0, x, y);
}
