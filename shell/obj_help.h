#pragma once
// The pointing hand of help_set: a double tap on a point, a drag from a point, or a drag that
// flies in from the right of the view. It repeats every 3 seconds, or shows once and goes.
#include <array>
#include <utility>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_help : Instance {
    bool show = false, hide = false;
    bool destroy = false;   // go after one gesture
    bool on_target = false; // the drag starts at the target
    bool click = false;     // a tap
    std::array<double, 2> start_pos{};
    double target_x = 0, target_y = 0, end_x = 0, end_y = 0;
    int target_obj = -4; // only decides the depth
    int hold = 0;        // frames before fading in
    int pth = -1;
    std::vector<std::pair<int, int>> act_list; // the tap pattern: (frame, count)
    int act_idx = 0, act_cnt = 0, act_counter = 0;
    bool move_target = false, mirror = false;
    double home_x = 0, home_y = 0; // where each repeat starts

    void on_create() override;
    void on_step() override;
    void on_user(int n) override; // 0 place, 1 gesture, 2 faded out
    void on_alarm(int n) override;
    void on_path_end() override;
    void on_destroy() override;

  private:
    void glide(double tx, double ty, double end_factor);
};

// Shows a hand and returns it. hold is in frames. With a target instance the hand lies just above
// the caller (its depth - 10; without a caller, the target's), else at -1000.
int help_set(double tx, double ty, double ex, double ey, int target_obj = -4, bool click = false,
             bool on_target = false, bool destroy = false, int hold = -1, bool solo = true,
             const Instance* caller = nullptr);
void help_remove();
