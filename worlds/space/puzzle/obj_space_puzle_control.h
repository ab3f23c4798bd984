#pragma once
// The part puzzle (the telescope, the space suit): five parts in a fixed bar order. Alarms: 1 the
// hint voice, 2 the end, 3 leaving. User events: 14 the hint voice ended (the hand), 0 the end,
// 10 the praise ended.
#include <string>

#include "worlds/space/puzzle/puzzle_part.h"

struct obj_space_puzle_control : puzzle_controller {
    std::string puzzl_name;
    int snd_space = noone;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void on_room_end() override;
    void part_rested(puzzle_part& p) override;
};
