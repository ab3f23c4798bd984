#pragma once
// The pulsing tap icon a scene game shows where the child should tap: it fades in, presses once
// (its second frame) and goes. A world's icon gives the picture and says what its going does.
#include "engine/runtime/instance.h"

struct tap_help_icon : Instance {
    int mode = 0;    // 1: the icon's own tap acts on the scene (a pending tutorial)
    int idd = noone; // what the tap acts on
    bool sc = false, busy = false;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;

  protected:
    // The built-in picture of two frames: resting and pressed.
    virtual const char* picture() const = 0;
};
