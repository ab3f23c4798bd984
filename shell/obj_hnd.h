#pragma once
// The path hand of the island and dinosaur games: it taps (firing the tapped thing's user event)
// or drags along a curved path, optionally carrying a piece that it drops at the end with a press
// and a global release. The game creates it at the start point and sets its fields in the same
// step; it starts one frame later.
#include <optional>
#include <string>
#include <utility>

#include "engine/runtime/instance.h"

struct obj_hnd : Instance {
    using Point = std::pair<double, double>;
    std::string type = "click";     // "click" or "drug"
    std::optional<Point> two_point; // passed through on the way
    std::optional<Point> end_point;
    int path = -4;          // a game may give one of its own, already started
    int drug_obj = -4;      // carried along the drag
    int callback_obj = -4;  // instance or object type notified
    int callback_ev = 20;   // back to full size after the press (20: nobody)
    int click_ev = 20;      // the moment of a tap
    int start_path_ev = 20; // on drug_obj when it starts to move
    bool change_drug_depth = true;
    double xscale_spd = 0.05;
    int drug_path = -1; // the copy of the path the carried piece follows
    double drug_dx = 0, drug_dy = 0;

    static constexpr double drag_speed = 15;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override; // 0 go away, 1 drag
    void on_step() override;
    void on_path_end() override;
    void on_destroy() override;

  private:
    void stop_carrying(); // the piece stops following
};
