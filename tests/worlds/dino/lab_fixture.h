#pragma once
// The lab games, drawn only where a test looks at pictures or masks, with reads of voices.
#include <string>

#include "shell/obj_btnBack.h"
#include "tests/worlds/dino/puzzle_fixture.h"

struct Lab : Dino {
    using Dino::Dino;
    // The context is made either way; drawing every frame costs most of a case's time.
    void drawing(bool on) { engine_set_draw(on); }
    // Taps the back button; true once the menu has started.
    bool leave_by_back() {
        auto* back = instance_find<obj_btnBack>();
        if (!back) return false;
        g.touch(0, back->x, back->y);
        return g.run_until_room(room_id("rm_menu"), 400);
    }
    // Only "102_exit" at the room's end, never "103_exit_success".
    bool left_without_success(const std::string& room_name) {
        return puzzle_sent(*this, room_name, "102_exit") == 1 &&
               puzzle_sent(*this, room_name, "103_exit_success") == 0;
    }
};

inline bool voice_playing(const std::string& prefix) {
    bool found = false;
    with<obj_fsnd>([&](obj_fsnd& v) { found |= v.name.rfind(prefix, 0) == 0; });
    return found;
}
