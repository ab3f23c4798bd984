#pragma once
// A part of the dock puzzle: it waits in the bar, follows the finger, flies onto its slot when
// dropped near one of its own index, and otherwise eases back. User event 0 starts the flight.
#include "core/mtObj.h"

struct obj_pzl_el : mtObj {
    int index = 0;
    bool held = false, placed = false;
    double grab_dx = 0, grab_dy = 0;
    double bar_x = 0, bar_y = 0;
    double target_x = 0, target_y = 0;
    double bar_scale = 1;
    double banner_w = 0, banner_h = 0;

    void on_create() override;
    // The controller gives the picture and the bar slot right after creation.
    void setup(int spr, int slot);
    void on_step() override;
    void on_end_step() override;
    void on_user(int n) override;
    void on_path_end() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_async(const nlohmann::json& map) override;
    void on_destroy() override;

    void release();

  private:
    int square_ = -1; // the touch square while not held
    int path_ = -1;
    void grow();
};
