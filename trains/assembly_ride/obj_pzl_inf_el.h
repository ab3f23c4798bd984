#pragma once
// A tile of the blueprint screen's panel: it carries one vehicle. Three frames after a press it
// decides whether the finger scrolls the list or drags the vehicle toward the blueprint.
#include <string>

#include "core/mtObj.h"

struct obj_pzl_inf_el : mtObj {
    int ind = 0;
    std::string name_transport;
    int trr = noone;           // its vehicle
    std::string mode = "list"; // "list" scrolls, "drug" drags
    double stop_y_top = 0;     // its y in the list at creation
    double back_x = 0, back_y = 0;
    double last_list_speed = 0;
    double x_magnet = 0;
    bool md = false;        // held, the mode decided
    bool deciding = false;  // pressed, the mode not decided yet
    bool gliding = false;   // released after a scroll
    bool returning = false; // on its way back after a failed drop
    double off_x = 0, off_y = 0;
    double press_x = 0, press_y = 0;
    int own_path = -1;

    static constexpr double snap_radius = 170;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0: takes its place from the vehicle; 1: the mode
    void on_draw() override;
    void on_draw_end() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_cleanup() override;
};
