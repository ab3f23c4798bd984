#pragma once
// The whole game on the stand-in pack, launched as a returning player with an optional saved user
// record, and the driving room entered the way the station building opens it.
#include <string>
#include <vector>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/user_data.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/hand_dnd.h"
#include "shell/obj_hand.h"
#include "shell/obj_snd.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/test_game.h"
#include "trains/driving_welding/driving/obj_driver_btn.h"
#include "trains/driving_welding/driving/obj_driver_controller.h"
#include "trains/driving_welding/driving/obj_driver_entity.h"
#include "trains/driving_welding/driving/obj_driver_lever.h"

// A record whose driving tutorial is done, with the previous drive's pair.
inline std::string driven_before(int door0, int door1) {
    return R"({"driver_tutor":0,"driver_last_figures":[)" + std::to_string(door0) + "," +
           std::to_string(door1) + "]}";
}

struct Drive {
    TestGame g;
    // With `pack`, the game reads that copy of the stand-in pack.
    explicit Drive(std::string userdata = "", TestGameOptions opt = {.draw = false}, bool sound = true,
                   const PackWithout* pack = nullptr)
        : g(opt, pack ? pack->after(returning_player_launch(userdata, sound))
                      : returning_player_launch(userdata, sound)) {}

    bool enter() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500)) return false;
        g.frames(2);
        room_goto_ext(room_id("rm_game_driver"), 0, true);
        return g.run_until([] { return instance_find<obj_driver_controller>() != nullptr; }, 120);
    }
    // Starts the room again in place, as a new drive.
    void restart() {
        room_goto(room_id("rm_game_driver"));
        g.frames(1);
    }

    obj_driver_controller* ctrl() { return instance_find<obj_driver_controller>(); }
    obj_driver_entity* scene() {
        return ctrl() ? instance_get_as<obj_driver_entity>(ctrl()->depo_obj) : nullptr;
    }
    obj_driver_lever* lever() { return instance_find<obj_driver_lever>(); }
    obj_driver_btn* button(int side) {
        return ctrl() ? instance_get_as<obj_driver_btn>(ctrl()->buttons[side]) : nullptr;
    }
    obj_driver_btn* right() { return ctrl() ? button(ctrl()->true_way_index) : nullptr; }
    obj_driver_btn* wrong() { return ctrl() ? button(1 - ctrl()->true_way_index) : nullptr; }
    std::string anim() { return scene() ? scene()->animation() : ""; }

    // Takes the lever and holds it at x; the finger stays down.
    void hold_lever_at(double x) {
        g.press(0, lever()->x, 480);
        g.frames(1);
        g.move(0, x, 480);
        g.frames(1);
    }
    bool until_stop(int limit = 4000) {
        return g.run_until([&] { return ctrl() && ctrl()->need_stop; }, limit);
    }
    // The frame on which the depot animation ended.
    bool until_depot_end(int limit = 4000) {
        return g.run_until([&] { return scene() && !scene()->movable; }, limit);
    }
    int intro_voices() {
        return players_named("trains/lets/ph_lets_drive_1") + players_named("trains/lets/ph_lets_drive_2");
    }
    int hint_hands() { return instance_number<obj_hand>(); }
};

inline user_data& record() { return *global.ud; }

inline int sound_named(const std::string& name) { return players_named("games/trains/driver/sound/" + name); }
