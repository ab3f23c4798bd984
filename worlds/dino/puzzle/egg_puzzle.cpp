/*
 * Turns the shared drag puzzle into the egg stage by supplying its setup, voice, closing event and
 * stand; layout, dragging and hints stay in the base classes.
 */
#include "worlds/dino/puzzle/egg_puzzle.h"

#include "core/sprite_loading.h"
#include "engine/runtime/world.h"
#include "shell/obj_fsnd.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/puzzle/skeleton_puzzle.h"

// For "tric" the name becomes "egg_tric", which is both the pack key and the folder name.
DragPuzzleSetup obj_egg_puzle_controll::make_setup() const {
    return lab_puzzle_setup("egg_" + dino_name(), "gc_sk_egg_drag_");
}

void obj_egg_puzle_controll::play_intro() { fsnd_play(lab_intro_voice(), id, 15); }

void obj_egg_puzle_controll::on_finished() { dino_send("6_egg_assembled"); }

void obj_egg_puzzle::on_create() { stand = loadSprite("games/dino/game_revive/tric/stand.png", "spr_stand"); }

void obj_egg_puzzle::on_draw() {
    draw_lab_stand(stand);
    obj_map_puzzle::on_draw();
}
