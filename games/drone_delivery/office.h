#pragma once
// The mail office with its queue of drones, the parcels rising on its lane, the lane and the arrow.
#include <deque>

#include "engine/runtime/instance.h"

struct obj_mail : Instance {
    std::deque<int> queue; // drones that reached their route's end, not yet at the window

    void on_create() override;
    void on_user(int ev) override; // 0 serve the queue

  private:
    void place_queue();
};

struct obj_box_unloaded : Instance {
    int color_blend = 0xFFFFFF;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

struct obj_lane : Instance {
    double offset = 0;
    int surf = -1;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;
    void on_cleanup() override;
};

struct obj_mail_arrow : Instance {
    bool up = true;
    void on_create() override;
    void on_step() override;
};
