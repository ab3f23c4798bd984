/*
 * Decides which room follows the current one and sends the game there. A callback registered for
 * the current room takes precedence; without one the fixed chain applies. The deferred route makes
 * a carrier instance whose alarm runs the same decision, so the room is read when the alarm fires,
 * not when the request is made.
 */
#include "core/next_game.h"

#include <map>

#include "core/room_goto_ext.h"
#include "core/user_data.h"
#include "engine/io/debug.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

namespace {
std::map<int, std::function<void()>>& chains() {
    static std::map<int, std::function<void()>> m;
    return m;
}
} // namespace

void next_game_chain_set(int rm, std::function<void()> move_on) { chains()[rm] = std::move(move_on); }

void next_game_now() {
    // An empty function stored for a room counts as none, and the fixed chain applies there.
    if (auto it = chains().find(room); it != chains().end() && it->second) {
        it->second();
    } else if (room == room_id("rm_gm_building")) {
        user_data& ud = user_data_get();
        ud.curr_stage += 1;
        // With the limit at 2, stage 1 becomes 2 and the building room opens again; stage 2
        // becomes 3 and driving follows.
        if (ud.curr_stage > chain_last_building_stage) {
            ud.set_json();
            room_goto_ext(room_id("rm_game_driver"), 0, true);
        } else {
            room_goto_ext(room_id("rm_gm_building"), 0, true);
        }
    } else if (room == room_id("rm_game_driver")) {
        room_goto_ext(room_id("rm_game_welding"), 0, true);
    } else if (room == room_id("rm_game_welding")) {
        room_goto_ext(room_id("rm_gm_building"), 0, true);
    } else {
        room_goto_ext(room_id("rm_menu"), 1, true);
    }
}

void next_game() {
    if (instance_exists<obj_next_game>()) return;
    show_debug_message("next_game: moving on next frame");
    instance_create<obj_next_game>(0, 0);
}

void obj_next_game::on_create() { alarm[0] = 1; }

void obj_next_game::on_alarm(int n) {
    if (n != 0) return;
    instance_destroy(this);
    next_game_now();
}
