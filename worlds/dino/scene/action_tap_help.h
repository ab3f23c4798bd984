#pragma once
// The tap icon of the dinosaur scene games: the shell's icon the space scenes show, with its own picture.
// In mode 1 (a pending tutorial) its own tap acts on whichever scene game runs.
#include "shell/tap_help.h"

// A scene game's controller that the icon's own tap reaches.
struct dino_tap_target {
    virtual ~dino_tap_target() = default;
    // Clears the pending tutorial and performs the tap on idd.
    virtual void tap_help_tap(int idd) = 0;
};

struct action_tap_help : tap_help_icon {
    void on_destroy() override;

  protected:
    const char* picture() const override { return "action_tap_help"; }
};
