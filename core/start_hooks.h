#pragma once
// What start-up asks of whoever composes the game (app/ fills the hooks at registration). An
// empty hook makes or plays nothing.
#include <functional>

struct StartHooks {
    // The run's persistent instances, made once the logo has played and the assets are in.
    std::function<void()> persistent_instances;
    // The ad controller, made after them; its id.
    std::function<int()> ad_controller;
    // Plays the start logo's sound as the game plays its sounds (the sound switch); the play.
    std::function<int(int sound)> play_sound;
};

StartHooks& start_hooks();
