/*
 * Completes the two rooms and registers them: the menu gets its controller as a placed instance,
 * the level gets creation code that starts the music and creates its controller.
 */
#include "games/platformer/platformer_register.h"

#include "engine/io/json.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/platformer/obj_fox_menu_controler.h"
#include "games/platformer/obj_healplatf_control.h"
#include "shell/sound_manager.h"

void platformer_register() {
    RoomDef menu = registered_or_layout_room("rm_menu_platformer");
    menu.creation_code = nullptr;
    menu.placed.push_back(place<obj_fox_menu_controler>(512, 287.5, 0));
    room_register(std::move(menu));

    RoomDef level = registered_or_layout_room("rm_platformer");
    // Runs when the level room is created, not during registration. Without a sound manager the
    // level still gets its controller, only no music.
    level.creation_code = [] {
        if (auto& sm = global.sound_manager) {
            // Kept over a restart of the level; the controller stops it when the level is left.
            sm->persistent_sound_map["snd_background_music"] =
                nlohmann::json::array({room_id("rm_platformer")});
            sm->play_file_snd("snd_background_music", false, true, false, true);
        }
        instance_create<obj_healplatf_control>(0, 0, 1);
    };
    room_register(std::move(level));
}
