#pragma once
// The whole game on the stand-in pack, launched as a returning player, with an optional saved
// user record; helpers to reach the building room and to watch its stage player.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/user_data.h"
#include "engine/io/save_area.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hand.h"
#include "shell/obj_snd.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"
#include "trains/station_building/obj_anim_interactive.h"
#include "trains/station_building/obj_anim_interactive_richag.h"
#include "trains/station_building/obj_gbuild_controll_int.h"
#include "trains/station_building/obj_gbuild_entity.h"
#include "trains/station_building/obj_puzzle_el_gbuild.h"
#include "trains/station_building/obj_richag.h"

inline int seconds(double s) { return static_cast<int>(s * room_speed + 0.5); }

struct Station {
    TestGame g;
    // With `pack`, the game reads that copy of the stand-in pack.
    explicit Station(std::string userdata = "", TestGameOptions opt = {.draw = false},
                     const PackWithout* pack = nullptr)
        : g(opt, pack ? pack->after(returning_player_launch(userdata)) : returning_player_launch(userdata)) {}

    bool to_menu() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        return true;
    }
    // The menu's way in: a freeing change from the menu.
    bool enter() {
        if (!to_menu()) return false;
        room_goto_ext(room_id("rm_gm_building"), 0, true);
        return wait_stage();
    }
    // Waits for the room's controller of a newly entered stage.
    bool wait_stage(int limit = 120) {
        return g.run_until([] { return room == room_id("rm_gm_building") && gbuild_controller(); }, limit);
    }
    // The room reopening itself (the stage is kept).
    bool reopen() {
        room_goto_ext(room_id("rm_gm_building"), 0, true);
        g.run_until([] { return room != room_id("rm_gm_building"); }, 30);
        return wait_stage();
    }

    obj_gbuild_controll_int* ctrl() { return gbuild_controller(); }
    obj_gbuild_entity* master() { return instance_get_as<obj_gbuild_entity>(ctrl()->master_entity); }
    std::string master_anim() { return master() ? master()->animation() : ""; }
    bool resting() { return master_anim().rfind("idle_", 0) == 0; }

    bool until_resting(int limit = 600) {
        return g.run_until([&] { return ctrl() && resting(); }, limit);
    }
    bool until_paused(int limit = 600) {
        return g.run_until([&] { return ctrl() && ctrl()->disable; }, limit);
    }
    bool until_voices_over(int limit = 900) {
        return g.run_until([&] { return ctrl() && ctrl()->second_voice_start_end; }, limit);
    }
    // A tap on the scene, clear of the back button.
    void tap() { g.touch(0, 600, 420); }

    obj_richag* lever() { return instance_find<obj_richag>(); }
    obj_anim_interactive_richag* driven() { return instance_find<obj_anim_interactive_richag>(); }
    obj_puzzle_el_gbuild* piece() { return instance_find<obj_puzzle_el_gbuild>(); }

    // Drags from one point to another over `steps` frames; the finger stays down.
    void drag_to(double x0, double y0, double x1, double y1, int steps = 20) {
        g.drag(0, x0, y0, x1, y1, steps, false);
    }
};

inline user_data& record() { return *global.ud; }

// A bone's local scales in an instance's skeleton.
inline std::pair<double, double> bone_scales(Instance& i, const std::string& bone) {
    BoneState st;
    if (!i.skeleton() || !i.skeleton()->bone_state(bone, st)) return {-1, -1};
    return {st.xscale, st.yscale};
}
inline double slot_alpha(Instance& i, const std::string& slot) {
    int c = 0;
    double a = -1;
    if (i.skeleton()) i.skeleton()->slot_colour(slot, c, a);
    return a;
}
