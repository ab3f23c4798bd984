#pragma once
// A delivery drone: its route is drawn by a finger through a ghost, then flown through its own
// parcels to the office window, where it hands them in and leaves.
#include <deque>

#include "core/mtObj.h"

struct obj_drone : mtObj {
    // The route.
    bool md = false;
    bool phantom_md = false;
    int path = -1;
    bool busy = false;
    int last_right_package_points_count = -1;
    double last_right_package_coords[2] = {0, 0};
    int color = 0;
    int color_blend = 0xFFFFFF;
    double draw_path_from = 1;

    // The flight.
    double initial_image_scale = 1, min_image_scale = 0.7, unloading_image_scale = 0.5;
    double _speed = 0, _speed_max = 10;
    bool picking_up_box = false;
    int target_box = noone;
    double continue_path_from = -1;
    int draw_path_from_temp = 1;
    std::deque<int> boxes; // kinds of the parcels taken, in order
    double queue_y = -1;
    bool unloading = false;
    int state = -1; // 0 at the window, 1 waiting, 2 unloading, 3 leaving

    void on_create() override;
    void on_step() override;
    void on_user(int ev) override; // 0 cut the route back
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override; // the finger that pressed it lifts, anywhere
    void on_path_end() override;
    void on_room_end() override;
    void on_cleanup() override;

    void tint(int colour);
    // Lifting the finger that draws, from the drone, its ghost or the resuming parcel.
    void end_drawing();
    // The route complete at the office: extend it there and set off.
    void complete_route();

  private:
    void fly_route();
    void start_detour(int box);
    void take_box();
    void return_to_route();
    void at_office();
    void turn_towards(double dir);
    void keep_fly_loop();
};

// Tints the nine colour slots of a drone-like skeleton.
void tint_drone_slots(Instance& inst, int colour);
