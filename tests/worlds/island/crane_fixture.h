#pragma once
// The crane stage entered from the menu's ship tile, and a finger that works the arm.
#include <cmath>
#include <string>

#include "tests/worlds/island/island_fixture.h"
#include "worlds/island/crane/obj_stock_arm.h"
#include "worlds/island/crane/obj_stock_controller.h"
#include "worlds/island/crane/obj_stock_item.h"
#include "worlds/island/crane/obj_stock_item_kucha.h"
#include "worlds/island/crane/obj_stock_train.h"

inline std::string crane_stage_of(int ship) {
    return R"({"cur_ship":)" + std::to_string(ship) + R"(,"cur_ship_stage":1})";
}

struct Crane : Island {
    // With `pack`, the game reads that copy of the stand-in pack.
    explicit Crane(int ship, TestGameOptions opt = {.draw = false}, const PackWithout* pack = nullptr)
        : Island(crane_stage_of(ship), "", opt, pack) {}

    bool enter() {
        return to_menu() && ship_tile() && room == room_id("rm_gm_stock") &&
               g.run_until([] { return instance_find<obj_stock_controller>() != nullptr; }, 60);
    }
    obj_stock_controller* ctrl() { return instance_find<obj_stock_controller>(); }
    obj_stock_arm* arm() { return instance_get_as<obj_stock_arm>(ctrl()->arm); }
    Instance* boat() { return instance_get(ctrl()->boat); }
    obj_stock_item* piece(int ind) {
        for (auto* p : all_of<obj_stock_item>())
            if (p->ind == ind) return p;
        return nullptr;
    }
    obj_stock_item_kucha* pile(int ind) {
        for (auto* p : all_of<obj_stock_item_kucha>())
            if (p->ind == ind) return p;
        return nullptr;
    }
    // Until the arm has come home after the train's arrival and rests there.
    bool arm_at_home() {
        return g.run_until(
            [&] {
                auto* a = arm();
                return !a->start_lock && !a->busy && std::hypot(a->x - a->home_x, a->y - a->home_y) < 1;
            },
            400);
    }
    // Presses the arm where it is and moves the finger so that the arm comes to (x, y); the
    // finger stays down.
    void hold_arm_to(double x, double y, int steps = 12) {
        auto* a = arm();
        g.drag(0, a->x, a->y, x, y, steps, false);
        g.frames(2);
    }
    // The same, across at the arm's height first and then down, so it passes over other cargo.
    void hold_arm_over_to(double x, double y) {
        auto* a = arm();
        const double y0 = a->y;
        g.drag(0, a->x, y0, x, y0, 12, false);
        for (int i = 1; i <= 8; ++i) {
            g.move(0, x, y0 + (y - y0) * i / 8);
            g.frames(1);
        }
        g.frames(2);
    }
    // Hooks the piece, lets go at once where it hangs and waits for its landing.
    bool place(int ind) {
        if (!arm_at_home()) return false;
        obj_stock_item* p = piece(ind);
        hold_arm_over_to(p->x, p->y - 100);
        g.frames(15);
        if (arm()->item_in_zahvat != p->id) return false;
        const int before = global.stock_gruz_num_placed;
        g.release(0, arm()->x, arm()->y);
        return g.run_until([&] { return global.stock_gruz_num_placed > before; }, 200);
    }
};
