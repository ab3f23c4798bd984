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
#include <gtest/gtest.h>

#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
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
    bool draw;
    bool ads_off = false; // as after the parents have turned ads off
    // With `pack`, the game reads that copy of the stand-in pack.
    explicit Welding(bool first_run = false, TestGameOptions opt = {.draw = true},
                     const PackWithout* pack = nullptr)
        : g(opt, pack ? pack->after(returning_player_launch(welding_record(first_run)))
                      : returning_player_launch(welding_record(first_run))),
          draw(opt.draw) {}

    // Start-up done (the touch pool is there), then a freeing change into the room. Start-up
    // runs undrawn: no test looks at it, and the welding room draws from its own first frame.
    bool enter(const std::string& vehicle, int variant) {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        engine_set_draw(false);
        const bool menu =
            g.run_until([] { return instance_exists<obj_mtPool>() && room == room_id("rm_menu"); }, 1500);
        engine_set_draw(draw);
        if (!menu) return false;
        if (ads_off) global.ad = 0;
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

    // Presses the tool at its origin and walks the finger so that the point (ox, oy) from the
    // origin runs along the seam (backwards on odd passes), one frame per step of at most 4 px,
    // until `done` holds. The finger stays down; it ends where `fx`, `fy` say.
    double fx = 0, fy = 0;
    template <class D, class E>
    void sweep(Instance& tool, double ox, double oy, D&& done, E&& each, int passes = 2) {
        obj_w_ctrl* c = ctrl();
        g.press(0, tool.x, tool.y);
        g.frames(1);
        fx = tool.x;
        fy = tool.y;
        for (int pass = 0; pass < passes && !done(); ++pass)
            for (int i = 0; i < 4 && !done(); ++i) {
                const size_t ii = size_t(pass % 2 ? 3 - i : i);
                const double tx = c->trig_points[ii][0] - ox, ty = c->trig_points[ii][1] - oy;
                const int steps = std::max(1, int(std::ceil(std::hypot(tx - fx, ty - fy) / 4)));
                const double x0 = fx, y0 = fy;
                for (int k = 1; k <= steps && !done(); ++k) {
                    fx = x0 + (tx - x0) * k / steps;
                    fy = y0 + (ty - y0) * k / steps;
                    g.move(0, fx, fy);
                    g.frames(1);
                    each();
                }
                fx = tx;
                fy = ty;
            }
    }
    void lift() {
        g.release(0, fx, fy);
        g.frames(1);
    }
    // The whole weld and grind, to reach the later stages.
    bool weld() {
        if (!until_resting(&Welding::welder)) return false;
        obj_w_svarka* w = welder();
        sweep(
            *w, 0, 0, [&] { return !w->mt_enable; }, [] {});
        const bool all = !w->mt_enable;
        lift();
        if (!all)
            ADD_FAILURE() << "welded " << dm()->welded_count() << " of " << dm()->col_list.size()
                          << " welder at " << w->x << "," << w->y;
        return all && g.run_until([&] { return grinder() != nullptr; }, 200);
    }
    bool grind() {
        if (!until_resting(&Welding::grinder)) return false;
        obj_w_grinder* gr = grinder();
        sweep(
            *gr, -45, -36, [&] { return gr->lock; }, [] {});
        const bool all = gr->lock;
        lift();
        if (!all) ADD_FAILURE() << "polished " << dm()->polished_count() << " of " << dm()->col_list.size();
        return all && g.run_until([&] { return sprayer() && instance_number<obj_w_bulb>() == 3; }, 400);
    }
};

inline bool debug_line(TestGame& g, const std::string& text) { return g.debug_has(text); }
