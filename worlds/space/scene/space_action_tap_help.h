#pragma once
// The space scenes' tap icon at the room's centre. In mode 1 (tutorial) it taps the scene when its
// pulse ends; in mode 0 it only shows.
#include "shell/tap_help.h"

struct space_action_tap_help : tap_help_icon {
    void on_destroy() override;

  protected:
    const char* picture() const override { return "space_action_tap_help"; }
};
