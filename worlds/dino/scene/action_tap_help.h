#pragma once
// The pulsing tap icon of the dinosaur scene games: the space scenes' icon with its own picture.
// In mode 1 (a pending tutorial) its own tap acts on whichever scene game runs.
#include "worlds/space/scene/space_action_tap_help.h"

// A scene game's controller that the icon's own tap reaches.
struct dino_tap_target {
    virtual ~dino_tap_target() = default;
    // Clears the pending tutorial and performs the tap on idd.
    virtual void tap_help_tap(int idd) = 0;
};

struct action_tap_help : space_action_tap_help {
    void on_create() override;
    void on_destroy() override;
};
