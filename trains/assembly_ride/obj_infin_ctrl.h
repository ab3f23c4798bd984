#pragma once
// The blueprint assembly screen's controller: a panel on the left lists the vehicles of the
// stage, a blueprint on the right shows where the next one goes; a locomotive, then wagon 1,
// then wagon 2 are dragged onto it, and the train rolls off to the ride.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_infin_ctrl : Instance {
    int puzzle_etap = 0; // 0 locomotive, 1 wagon 1, 2 wagon 2, 3 done
    std::array<int, 4> placed_ins{noone, noone, noone, noone};
    bool lock_md = true;    // the tiles ignore presses
    double sdvig_panel = 0; // the panel's shift, negative once it slides out
    double baner_add_pos = 0;
    int elements_cnt = 0;    // the list's last index
    double alpha_bumaga = 0; // the blueprint's alpha
    double last_draw_pos = 0;
    int last_spr_to_draw = -1;
    std::vector<std::string> poezd_list, pasagir_list;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0: the screen is loaded
    void on_user(int n) override;  // 0: the next stage
    void on_draw() override;

  private:
    void make_tiles(const std::vector<std::string>& list, int plate);
    void clear_list();
    // Where the blueprint of the stage stands now; false when none is shown.
    bool blueprint_x(double& out);
};
