#pragma once
// The washing room's controller, placed in its room. Alarms: 0 the hint timer, 1 the final
// animation's delay, 3 the foam gun. User events: 1 the brushes come, 3 the finish, 14 a hint
// voice ended (the hand), 15 the intro ended on a tutorial run, 0 the final animation.
#include <array>
#include <string>

#include "engine/runtime/instance.h"

struct obj_wash_controll : Instance {
    int mode = 1; // 1 the foam gun, 2 the brushes
    bool active = false, skip_tutor = false;
    std::string transport;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}
};

obj_wash_controll* wash_ctrl();
// The controller's hint timer in steps; -1 switches it off.
void wash_hint_timer(int steps);
// The help time in steps.
int wash_help_steps();

// Sets global.info_wash; at stage 8 dresses the room and names the suit, else "".
std::string get_info_stage_wash();
// Where the washed thing stands off its place, by name; [0, 0] for a name without a row.
std::array<double, 2> get_space_wash_offset(const std::string& name);
