#pragma once
// The dock puzzle's controller: it builds the dock, shuffles the parts into the bar, runs the
// intro voices and the hints, and on the last landing lowers the lift. User events: 1 a part has
// landed, 2 the intro voice has ended, 3 the barge-name voice has ended, 4 re-arm the hint timer,
// 5 the banner check.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct PuzzleSlot {
    double dx = 0, dy = 0;
    int index = 0, outline = -1, order = 0;
    bool filled = false;
};

struct obj_pzl_controller : Instance {
    bool tutor = false;
    int placed = 0;
    double bar_w = 185;
    bool complete = false;
    bool banner_off = false; // the banner check hid the banner for this visit
    std::string key;         // the short barge key
    int boat_spr = -1, contour_spr = -1;
    double contour_x = 0, contour_y = 0;
    std::vector<PuzzleSlot> slots;
    std::vector<std::array<double, 2>> banner_corners;
    int lift = -4, boat = -4, front = -4;
    int snd_pick = -1, snd_place = -1, snd_fail = -1, snd_lift_down = -1;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0 the intro voice, 1 a hint
    void on_user(int n) override;
    void on_draw() override;
    void on_room_start() override;

    // The first unfilled slot of that index within 70 px of (px, py), or -1.
    int slot_near(int index, double px, double py) const;
    // The first unfilled slot of that index, or -1.
    int first_slot(int index) const;
    void cancel_hint();
    bool all_placed() const { return placed >= static_cast<int>(slots.size()); }

  private:
    void place_contour();
    void show_hint();
    void banner_check();
    void finish();
};
