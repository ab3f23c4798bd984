#pragma once
// The whole game on the stand-in pack, launched as a returning player (language chosen, no
// first-run screens), with an optional saved user record; helpers to reach the assembly rooms.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/user_data.h"
#include "engine/io/save_area.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_menu_game_button.h"
#include "shell/obj_snd.h"
#include "tests/support/game_boot.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_inf_sborka_controller.h"
#include "trains/assembly_ride/obj_inf_sborka_el.h"

// A record whose assembly guide is still to come (1) or done (0).
inline std::string userdata_guide(int assembly_flag) {
    return R"({"pass_tutor":[)" + std::to_string(assembly_flag) + R"(,1]})";
}

inline int seconds(double s) { return static_cast<int>(s * room_speed); }

struct Assembly {
    TestGame g;
    explicit Assembly(std::string userdata = "", TestGameOptions opt = {.draw = false}, bool sound = true)
        : g(opt, returning_player_launch(std::move(userdata), sound)) {}

    bool to_menu() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        return true;
    }
    // Taps the menu's first tile and waits for the assembly room.
    bool enter_from_menu() {
        if (!to_menu()) return false;
        obj_menu_game_button* tile = nullptr;
        with<obj_menu_game_button>([&](obj_menu_game_button& b) {
            if (b.ind == 0) tile = &b;
        });
        if (!tile) return false;
        g.touch(0, tile->x, tile->y);
        return g.run_until_room(room_id("rm_inf_sborka"), 600);
    }
    // Opens a room directly from the menu (no screen of the game opens the drum and blueprint).
    bool open(const std::string& name) {
        if (!to_menu()) return false;
        room_goto(room_id(name));
        return g.run_until_room(room_id(name), 60);
    }

    obj_inf_sborka_controller* ctrl() { return instance_find<obj_inf_sborka_controller>(); }
    // A column's cells in index order.
    std::vector<obj_inf_sborka_el*> column(int line) {
        std::vector<obj_inf_sborka_el*> out;
        with<obj_inf_sborka_el>([&](obj_inf_sborka_el& e) {
            if (e.line == line) out.push_back(&e);
        });
        return out;
    }
    obj_inf_sborka_el* on_line(int line) { return sborka_nearest(line); }

    // Drags from one point to another over `steps` frames, then lifts the finger.
    void drag(double x0, double y0, double x1, double y1, int steps = 10) {
        g.drag(0, x0, y0, x1, y1, steps);
    }
    // Runs until every column has snapped.
    bool settle(int limit = 120) {
        return g.run_until(
            [] {
                bool moving = false;
                with<obj_inf_sborka_el>([&](obj_inf_sborka_el& e) { moving = moving || e.rovnat || e.md; });
                return !moving;
            },
            limit);
    }
};

inline double bone_x(Instance& i, const char* bone) {
    double x = 0;
    bone_world_x(i, bone, x);
    return x;
}
