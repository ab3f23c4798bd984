#include "worlds/dino/puzzle/egg_puzzle.h"

#include "core/sprite_loading.h"
#include "engine/runtime/world.h"
#include "shell/obj_fsnd.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/puzzle/skeleton_puzzle.h"

DragPuzzleSetup obj_egg_puzle_controll::make_setup() const {
    return lab_puzzle_setup("egg_" + dino_name(), "gc_sk_egg_drag_");
}

obj_map_puzzle* obj_egg_puzle_controll::make_board(double x, double y) {
    return instance_create<obj_egg_puzzle>(x, y, 1);
}
obj_map_puzle_el* obj_egg_puzle_controll::make_slot(double x, double y, double d) {
    return instance_create<obj_egg_puzle_el>(x, y, d);
}
obj_map_puzle_part* obj_egg_puzle_controll::make_part(double x, double y) {
    return instance_create<obj_egg_puzle_part>(x, y, -10);
}

void obj_egg_puzle_controll::play_intro() { fsnd_play(lab_intro_voice(), id, 15); }

void obj_egg_puzle_controll::on_finished() { dino_send("6_egg_assembled"); }

void obj_egg_puzzle::on_create() { stand = loadSprite("games/dino/game_revive/tric/stand.png", "spr_stand"); }

void obj_egg_puzzle::on_draw() {
    draw_lab_stand(stand);
    obj_map_puzzle::on_draw();
}
