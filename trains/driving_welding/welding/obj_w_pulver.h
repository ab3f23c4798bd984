#pragma once
// The paint sprayer: flies in with an empty slot and the bulb bar, takes the right bulb, runs
// along the seam, which vanishes under it, and flies off; then the car drives away.
#include "engine/runtime/instance.h"

struct obj_w_pulver : Instance {
    int true_color = 0xFFFFFF;
    bool active = false, painted = false;
    double contour_x = 19, contour_y = -53;
    double bar_w = 150, bar_column = 70, bulb_gap = 150;
    int slot_spr = -1, hose = noone;
    int leg_path = -1;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override; // 0: set-up
    void on_draw() override;
    void on_path_end() override;
    void on_destroy() override;
    // The placed bulb has reached the slot.
    void start_to_seam();
    double slot_x() const { return x + contour_x; }
    double slot_y() const { return y + contour_y; }
    double first_bulb_y() const;

  private:
    enum class Leg { none, fly_in, to_seam, pass, leave } leg = Leg::none;
};
