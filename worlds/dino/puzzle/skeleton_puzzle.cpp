/*
 * Supplies what the skeleton and egg stages have in common, then the skeleton's own controller and
 * board. Both stages take their setup from lab_puzzle_setup, differing in name and sound prefix.
 */
#include "worlds/dino/puzzle/skeleton_puzzle.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_fsnd.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/puzzle/puzzle_pack.h"

DragPuzzleSetup lab_puzzle_setup(const std::string& name, const std::string& sound_prefix) {
    DragPuzzleSetup s;
    s.name = name;
    s.pack_key = name;
    s.folder = "games/dino/skeletons/" + name + "/";
    s.slot_names = "spr_partc_";
    // One flag serves both stages, so finishing either ends the tutorial for the other.
    s.tutor_flag = "tutor_puzzle";
    s.snd_start = sound_prefix + "start";
    s.snd_success = sound_prefix + "success";
    s.snd_fail = sound_prefix + "fail";
    // Looked up by the dinosaur, not by the puzzle's name, so "egg_tric" and "tric" share the
    // position 495, 266.
    std::tie(s.board_x, s.board_y) = get_dino_puzzle_pos(dino_name());
    return s;
}

std::string lab_intro_voice() {
    return "dino/game/puzzle_dino/ph_lets_assemble_" + dino_name() + "_" +
           std::to_string(irandom_range(1, 2));
}

void draw_lab_stand(int stand) {
    if (sprite_exists(stand)) draw_sprite(stand, 0, 493, 412);
}

DragPuzzleSetup obj_dino_puzle_controll::make_setup() const {
    return lab_puzzle_setup(dino_name(), "gc_drag_");
}

void obj_dino_puzle_controll::play_intro() {
    // Straight after the egg the child goes on without a second invitation.
    if (global.room_pre == room_id("rm_egg_puzzle")) {
        // No voice plays here to raise user event 15, so the hint countdown has to be started
        // directly.
        start_helper();
        return;
    }
    fsnd_play(lab_intro_voice(), id, 15);
}

void obj_dino_puzzle::on_create() {
    // For other dinosaurs nothing is loaded, and the sprite checks in the drawing code skip the
    // egg and the stand.
    if (dino_name() != "tric") return;
    egg = loadSprite("games/dino/game_revive/tric/egg.png", "spr_egg");
    stand = loadSprite("games/dino/game_revive/tric/stand.png", "spr_stand");
}

void obj_dino_puzzle::on_draw() {
    // Drawn from back to front: stand, egg, then the contour over both.
    draw_lab_stand(stand);
    if (sprite_exists(egg)) draw_sprite(egg, 0, 495, 266);
    obj_map_puzzle::on_draw();
}
