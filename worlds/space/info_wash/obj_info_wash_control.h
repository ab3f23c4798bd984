#pragma once
// The telescope cleaning's controller, placed in its room. Alarm 0: the hint timer; alarm 1: the
// end. User events: 15 the intro ended, 14 a hint voice ended (the help hand), 0 the praise ended.
#include "engine/runtime/instance.h"

struct obj_info_wash_control : Instance {
    bool active = false;
    void on_create() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_draw() override {}
};

obj_info_wash_control* info_wash_ctrl();
