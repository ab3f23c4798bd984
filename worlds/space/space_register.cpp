/*
 * Registers the rooms of the space stages and gives the shell a way to move the stage chain on.
 * Each room's definition is fetched by name, given its controller and registered; the definition
 * is a local value, so the change takes effect through room_register. Rooms that call setup_view
 * create their controller after it in creation_code, which is stored here and runs later, while
 * the others list theirs in placed.
 */
#include "worlds/space/space_register.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/shell_hooks.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/fuel/obj_g3_control.h"
#include "worlds/space/info_wash/obj_info_wash_control.h"
#include "worlds/space/jump/obj_jump_controller.h"
#include "worlds/space/movie/obj_video_controller.h"
#include "worlds/space/photo/obj_photo_controller.h"
#include "worlds/space/puzzle/obj_puzle_controll.h"
#include "worlds/space/puzzle/obj_space_puzle_control.h"
#include "worlds/space/puzzle/puzzle_tables.h"
#include "worlds/space/rocket/obj_rocket_control.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/wash/obj_wash_controll.h"

void space_register() {
    shell_hooks().next_space_game = [](int step) { next_space_game(step); };

    RoomDef scene = registered_or_layout_room("rm_space_action_lvl");
    // setup_view comes first, so that the controller is created with the view already set up.
    scene.creation_code = [] {
        setup_view();
        instance_create<obj_space_action_controll>(0, 0);
    };
    // The definition is moved away here and must not be used afterwards.
    room_register(std::move(scene));

    // The film and the photo rooms hold their controllers.
    RoomDef movie = registered_or_layout_room("rm_movie");
    movie.placed.push_back(place<obj_video_controller>(0, 0));
    room_register(std::move(movie));

    RoomDef photos = registered_or_layout_room("rm_photos");
    photos.placed.push_back(place<obj_photo_controller>(0, 0));
    room_register(std::move(photos));

    RoomDef puzzle = registered_or_layout_room("rm_puzzle");
    puzzle.creation_code = [] {
        setup_view();
        // Asked when the creation code runs, not at registration, so the same room can open with
        // either puzzle. The room's size is read at that moment too.
        if (get_puzzle_type())
            instance_create<obj_space_puzle_control>(room_width / 2, room_height / 2, -1);
        else
            instance_create<obj_puzle_controll>(room_width / 2, room_height / 2, -1);
    };
    room_register(std::move(puzzle));

    RoomDef gas = registered_or_layout_room("rm_gas");
    gas.creation_code = [] {
        setup_view();
        instance_create<obj_g3_control>(0, 0);
    };
    room_register(std::move(gas));

    RoomDef info_wash = registered_or_layout_room("rm_info_wash");
    info_wash.placed.push_back(place<obj_info_wash_control>(0, 0));
    room_register(std::move(info_wash));

    RoomDef rocket = registered_or_layout_room("rm_rocket_control");
    rocket.placed.push_back(place<obj_rocket_control>(0, 0));
    room_register(std::move(rocket));

    RoomDef jump = registered_or_layout_room("rm_jump");
    jump.creation_code = [] {
        setup_view();
        instance_create<obj_jump_controller>(room_width / 2, room_height / 2);
    };
    room_register(std::move(jump));

    RoomDef wash = registered_or_layout_room("rm_wash");
    wash.placed.push_back(place<obj_wash_controll>(0, 0));
    room_register(std::move(wash));
}
