#pragma once
// The cabin stage entered from the menu's ship tile, and a finger that swipes the wheel.
#include <cmath>
#include <string>

#include "shell/obj_hand.h"
#include "tests/worlds/island/island_fixture.h"
#include "worlds/island/cabin/cabin_instruments.h"
#include "worlds/island/cabin/cabin_targets.h"
#include "worlds/island/cabin/obj_g5_control.h"
#include "worlds/island/cabin/obj_g5_ship.h"

// The cabin stage of a barge, with the two tutorial flags as stored (-1: absent, a fresh install).
inline std::string cabin_stage_of(int ship, int wheel_tutor = -1, int horn_tutor = -1) {
    std::string s = R"({"cur_ship":)" + std::to_string(ship) + R"(,"cur_ship_stage":2)";
    if (wheel_tutor >= 0) s += R"(,"island_wheel_tutor":)" + std::to_string(wheel_tutor);
    if (horn_tutor >= 0) s += R"(,"island_horn_tutor":)" + std::to_string(horn_tutor);
    return s + "}";
}

struct Cabin : Island {
    explicit Cabin(int ship = 0, int wheel_tutor = -1, int horn_tutor = -1,
                   TestGameOptions opt = {.draw = false})
        : Island(cabin_stage_of(ship, wheel_tutor, horn_tutor), "", opt) {}

    bool enter() {
        return to_menu() && ship_tile() && room == room_id("rm_g5_cabine") &&
               g.run_until([] { return instance_find<obj_g5_control>() != nullptr; }, 60);
    }
    obj_g5_control* ctrl() { return instance_find<obj_g5_control>(); }
    obj_g5_ship* ship() { return instance_find<obj_g5_ship>(); }
    obj_g5_wheel* wheel() { return instance_find<obj_g5_wheel>(); }
    cabin_target* target() { return ctrl()->current(); }

    // A finger drawn across the cabin at height y and lifted.
    void swipe(double x0, double x1, double y = 420) {
        g.drag(0, x0, y, x1, y, 6);
        g.frames(1);
    }
    // Until a shown barrier asks for a turn and the wheel rests.
    bool barrier_asks(int limit = 900) {
        return g.run_until(
            [&] {
                auto* c = ctrl();
                return c && c->target_side != 0 && target() && target()->visible && !wheel()->rotate &&
                       !ship()->rotate;
            },
            limit);
    }
    // The swipe that steers round the current barrier, by the given length.
    void steer(double length = 120) {
        const double dx = ctrl()->target_side < 0 ? -length : length;
        swipe(512, 512 + dx);
    }
    // Until the current target is a boat resting at the centre.
    obj_g5_boat* boat_rests(int limit = 900) {
        obj_g5_boat* b = nullptr;
        g.run_until(
            [&] {
                b = dynamic_cast<obj_g5_boat*>(target());
                return b && b->line_speed == 0 && !b->v_move_out;
            },
            limit);
        return b;
    }
    bool docked(int limit = 1500) { return g.run_until_room(room_id("rm_gm_repair"), limit); }
};
