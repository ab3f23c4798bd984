#pragma once
// The moon jump's controller: the road and its craters, the astronaut, the landers, the hints and
// the finale. Alarms: 0 the hint voice, 1 the road's clean-up, 2 the end, 3 hints allowed again.
// User events: 0 the finale, 1 hint scheduling, 14 a hint voice ended.
#include <deque>
#include <string>

#include "engine/runtime/instance.h"

struct obj_jump_controller : Instance {
    bool move_enable = false, end_game = false, final_anm_set = false, help = false, auto_tutor = false;
    double road_y = 0;
    std::deque<int> road_queue;
    std::deque<std::string> queue_crater;
    int moon_module = noone;

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_room_end() override;
    void on_draw() override {}
};

obj_jump_controller* jump_ctrl();
