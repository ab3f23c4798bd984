#pragma once
// The slot-column screen's idle hints: once the start voice has ended, a hand drags over each
// column in turn (locomotive, wagon 1, wagon 2) with its voice, then a hand taps Play. A child
// who never changed a column gets Play pressed for them. Its alarms are its whole state.
#include "engine/runtime/instance.h"

struct obj_inf_sborka_helper : Instance {
    int helper_voice_counter = 1; // the next column hint, 1..3

    void on_create() override;
    void on_user(int n) override; // 0: the start voice has ended
    void on_alarm(int n) override;
    void on_draw() override {}
};
