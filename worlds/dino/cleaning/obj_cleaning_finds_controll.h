#pragma once
// The fossil cleaning: three dirty fossils brushed, then sprayed until washed. Alarm 0: a hint
// falls due. User events: 0 the phase is over, 1 a phase's intro voice ended, 14 a hint voice
// ended, 15 the closing praise ended.
#include "engine/runtime/instance.h"

struct obj_cleaning_finds_controll : Instance {
    bool tutorial = false;
    int game_phase = 0; // 0 brushing, 1 spraying, 2 ending
    int cnt = 0;        // fossils finished in this phase
    bool first_start_help = true;
    bool start_brush = false, start_wash = false;
    bool exited = false; // the exit events went out at success
    int tool = noone;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}

    void start_helper();
    void stop_helper();
};

obj_cleaning_finds_controll* cleaning_controller();
