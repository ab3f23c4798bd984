#pragma once
// What steers and flies: the arrows of the ring and the pointer, the vehicle, and the swipe input
// that covers the room.
#include <string>

#include "core/mtObj.h"
#include "engine/runtime/instance.h"

struct obj_arrows : Instance {
    bool is_pointer = false;
    int parent_pointer = noone;
    double direction = 0;
    void on_create() override;
    void on_step() override;
};

// The module, or the rover's wheels (its body is an obj_empty the controller keeps).
struct obj_rocket : Instance {
    double dir_angle = 2;
    bool is_set = false;
    double last_arr_dir = -1;
    int snd_rotate = noone;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_alarm(int n) override; // 0 the flight, 1 the end, 2 the praise
    void on_animation_end(const std::string& anim) override;
    void on_room_end() override;
    void on_destroy() override;

  private:
    int path_ = -1, body_path_ = -1;
    bool flying_ = false;
    void turn_body(double by);
    void stop_rotate();
};

struct obj_rocket_swipe_mask : mtObj {
    bool md = false;
    double md_x = 0;
    double swipe_dist = 50;
    bool left_swipe = false, right_swipe = false;
    bool left_anm = false, right_anm = false;
    bool os_pause_chk = true;
    void on_create() override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_draw() override {}
};

obj_rocket* rocket_vehicle();
obj_rocket_swipe_mask* rocket_swipe();
// Sets the animation of a skeletal instance (looping, as every steering animation repeats).
void rocket_anim(Instance* inst, const std::string& name);
