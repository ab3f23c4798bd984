#pragma once
// The whole game on the stand-in pack, launched as a returning player and taken into the welding
// room with a forced vehicle and crack; helpers to drive its tools and read its state.
#include <cmath>
#include <filesystem>
#include <string>

#include "core/global.h"
#include "core/obj_mtPool.h"
#include "core/room_goto_ext.h"
#include "core/user_data.h"
#include "engine/gfx/surface.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_snd.h"
#include "tests/support/game_boot.h"
#include "tests/support/returning_player.h"
#include "tests/support/test_game.h"
#include "trains/driving_welding/welding/obj_w_bulb.h"
#include "trains/driving_welding/welding/obj_w_cloud.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"
#include "trains/driving_welding/welding/obj_w_dm.h"
#include "trains/driving_welding/welding/obj_w_grinder.h"
#include "trains/driving_welding/welding/obj_w_helper.h"
#include "trains/driving_welding/welding/obj_w_pulver.h"
#include "trains/driving_welding/welding/obj_w_svarka.h"
#include "trains/driving_welding/welding/obj_w_trans.h"

inline int wsecs(double s) { return static_cast<int>(std::lround(s * room_speed)); }

// A user record that is past the first run of the welding game, or on it.
inline std::string welding_record(bool first_run) {
    return std::string(R"({"curr_building":1,"curr_stage":3,"first_run_tutor_welding":)") +
           (first_run ? "1" : "0") + "}";
}

struct Welding {
    TestGame g;
    explicit Welding(bool first_run = false, TestGameOptions opt = {.draw = true})
        : g(opt, returning_player_launch(welding_record(first_run))) {}

    // Start-up done (the touch pool is there), then a freeing change into the room.
    bool enter(const std::string& vehicle, int variant) {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until([] { return instance_exists<obj_mtPool>() && room == room_id("rm_menu"); }, 1500))
            return false;
        welding_forced_pick = {vehicle, variant};
        room_goto_ext(room_id("rm_game_welding"), 0, true);
        return g.run_until([] { return room == room_id("rm_game_welding") && w_ctrl(); }, 120);
    }

    obj_w_ctrl* ctrl() { return w_ctrl(); }
    obj_w_dm* dm() { return w_dm(); }
    obj_w_svarka* welder() { return instance_find<obj_w_svarka>(); }
    obj_w_grinder* grinder() { return instance_find<obj_w_grinder>(); }
    obj_w_pulver* sprayer() { return instance_find<obj_w_pulver>(); }

    // Waits until the tool stands bobbing at its rest place.
    template <class T> bool until_resting(T* (Welding::*get)(), int limit = 300) {
        return g.run_until(
            [&] {
                T* t = (this->*get)();
                return t && std::round(t->x) == std::round(t->back_pos[0]) &&
                       std::abs(t->y - t->back_pos[1]) < 21 && t->path_index >= 0;
            },
            limit);
    }

    // Presses the tool at its origin and walks the finger along the seam, one frame per step of
    // at most `step` px, with the finger keeping the tool's offset. The finger stays down.
    void sweep_seam(Instance& tool, double ox, double oy, double step = 4) {
        obj_w_ctrl* c = ctrl();
        const double gx = tool.x, gy = tool.y;
        g.press(0, gx, gy);
        g.frames(1);
        // From the grab to the seam's first point, then along it.
        double fx = gx, fy = gy;
        auto walk = [&](double tx, double ty) {
            const double d = std::hypot(tx - fx, ty - fy);
            const int n = std::max(1, int(std::ceil(d / step)));
            for (int i = 1; i <= n; ++i) {
                g.move(0, fx + (tx - fx) * i / n, fy + (ty - fy) * i / n);
                g.frames(1);
            }
            fx = tx;
            fy = ty;
        };
        for (int i = 0; i < 4; ++i)
            walk(c->trig_points[size_t(i)][0] - ox, c->trig_points[size_t(i)][1] - oy);
    }
};

inline bool debug_line(TestGame& g, const std::string& text) { return g.debug_has(text); }
