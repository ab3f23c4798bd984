/*
 * Fits the dinosaur world into the shell: it lends the world's chain step to the shell's hooks,
 * then builds its stage rooms one after another. Each room starts from its registered or layout
 * definition, gains one controller and goes back through room_register, moved, so the local
 * RoomDef is spent after that call. The controller arrives in one of two ways, created by the
 * room's creation code or added to its list of placed instances. From there the controllers build
 * their own stages.
 */
#include "worlds/dino/dino_register.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/shell_hooks.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/cleaning/obj_cleaning_finds_controll.h"
#include "worlds/dino/dig/obj_action_click_controll.h"
#include "worlds/dino/puzzle/egg_puzzle.h"
#include "worlds/dino/puzzle/obj_map_puzle_controll.h"
#include "worlds/dino/puzzle/skeleton_puzzle.h"
#include "worlds/dino/revive/obj_dino_revive_controll.h"
#include "worlds/dino/scene/obj_action_controll.h"
#include "worlds/dino/stones/obj_stones_break_controll.h"

void dino_register() {
    shell_hooks().next_dino_game = [](int step) { next_dino_game(step); };

    // The shell keeps the rooms' backgrounds, music and back button; the games add themselves.
    RoomDef map = registered_or_layout_room("rm_map_puzzle");
    // Assigning creation_code replaces what the definition held, whereas push_back on placed, used
    // further down, keeps the instances already listed. setup_view comes first because the
    // controller's on_create lays out its bar from global.view_x and global.view_y.
    map.creation_code = [] {
        setup_view();
        instance_create<obj_map_puzle_controll>(0, 0, -1);
    };
    room_register(std::move(map));

    RoomDef skeleton = registered_or_layout_room("rm_dino_puzzle");
    skeleton.placed.push_back(place<obj_dino_puzle_controll>(0, 0, -1));
    room_register(std::move(skeleton));

    RoomDef egg = registered_or_layout_room("rm_egg_puzzle");
    egg.placed.push_back(place<obj_egg_puzle_controll>(0, 0, -1));
    room_register(std::move(egg));

    RoomDef scene = registered_or_layout_room("rm_action_lvl");
    scene.creation_code = [] {
        setup_view();
        instance_create<obj_action_controll>(0, 0);
    };
    room_register(std::move(scene));

    RoomDef dig = registered_or_layout_room("rm_action_click_lvl");
    dig.creation_code = [] {
        setup_view();
        instance_create<obj_action_click_controll>(0, 0);
    };
    room_register(std::move(dig));

    RoomDef stones = registered_or_layout_room("rm_stones_break");
    stones.placed.push_back(place<obj_stones_break_controll>(0, 0));
    room_register(std::move(stones));

    RoomDef cleaning = registered_or_layout_room("rm_cleaning_finds");
    cleaning.placed.push_back(place<obj_cleaning_finds_controll>(0, 0, -1));
    room_register(std::move(cleaning));

    RoomDef revive = registered_or_layout_room("rm_dino_revive");
    revive.placed.push_back(place<obj_dino_revive_controll>(0, 0, -1));
    room_register(std::move(revive));
}
