#pragma once
// The map puzzle's board: the contour behind everything of the puzzle. User event 1: the praise
// has ended; alarm 0 then opens the next stage.
#include "engine/runtime/instance.h"

struct obj_map_puzzle : Instance {
    bool draw_contour = true;
    int contour = -1;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_draw() override;
};
