#pragma once
// Moving the train chain on: building stages 0 to 2, then driving, then welding, then the building
// again. Error paths call next_game from inside a step, so the move waits for the next frame.
#include <functional>

#include "engine/runtime/instance.h"

// The chain's last building stage before the driving game.
inline constexpr int chain_last_building_stage = 2;

// At once: in rm_gm_building the next stage (after the last, the record is saved and the driving
// game opens); rm_game_driver to rm_game_welding; rm_game_welding to rm_gm_building; anywhere
// else the main menu.
void next_game_now();
// The same on the next frame; further calls before then add nothing.
void next_game();
// A world's chain moves on from its own stage rooms: next_game there calls move_on instead.
void next_game_chain_set(int room, std::function<void()> move_on);

// Carries a deferred next_game; gone with the room it was made in.
struct obj_next_game : Instance {
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};
