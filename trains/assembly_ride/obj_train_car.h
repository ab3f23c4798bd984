#pragma once
// A car of the ride's train (obj_vagon): it takes its height and tilt from the rails under its two
// wheels, a wagon hangs from the back coupler of the car ahead with a drawn bar, and the
// locomotive turns the wheels, scrolls the backdrop, runs the noise, puffs and steams.
#include <array>
#include <vector>

#include "core/mtObj.h"

struct obj_vagon : mtObj {
    static constexpr int target_main = noone; // the locomotive has no car ahead
    int target = target_main;                 // the car ahead
    std::vector<int> nm_in_list;              // a wagon's two seats
    double left_point = 0, right_point = 0;   // x of the back and front wheel
    std::array<double, 2> left_conector{0, 0}, right_conector{0, 0};
    double sampled_x = 0; // x at the last bone sample: a point without its bone moves with the car
    std::array<double, 2> dr_point_r{0, 0}, dr_point_l{0, 0}; // ends of the coupling bars
    bool has_dr_point_l = false;
    double end_x = 0, begin_x = 0; // the track's x at the start and the end of the step
    bool begin_read = false;
    double wheel_speed = 0;
    bool vagon_waited = false; // the standstill steam of this stop is out
    int sfx = noone;           // the running noise
    int wind_anim = noone;
    int ctrl = noone;

    bool is_main() const { return target == target_main; }

    void on_create() override;
    void on_alarm(int n) override; // 0 chimney puffs, 1 the locomotive's cab, noise and wind
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;

  private:
    void step();
    void end_step();
    void drop_watch();
    void run_in(double shift);
    void roll(double shift);
    void follow_rails();
    void sample_bones();
    void coupling_bar();
    void standstill_steam();
};
