#pragma once
// A vehicle of the blueprint assembly screen. In the panel its tile draws it; dropped on the
// blueprint it rolls to its place, and once placed it rolls right to make room for the next.
#include <string>

#include "engine/runtime/instance.h"

struct obj_inf_trans : Instance {
    std::string name_transport;
    int load_scheee = 0;       // frames spent measuring the skeleton; drawn from 10 on
    double x_magnet = 0;       // x of its place on the blueprint
    double point_target = 512; // where it rolls once placed
    bool placed = false;
    bool path = false; // on its way to its place
    int own_path = -1;
    bool is_loco = false; // placed at the first stage: its driver is drawn under it
    bool last = false;    // the third placed: leads the room change
    bool left_for_ride = false;

    void on_step() override;
    void on_alarm(int n) override; // 2: the tiles take presses again
    void on_path_end() override;
    void on_draw() override;
    void on_cleanup() override;

    // Comes to rest on its place: the train makes room and it joins it.
    void rest();
    // Whether it is measured, so its tile may draw it.
    bool measured() const { return load_scheee >= 10; }
    // Draws the vehicle frozen at (x, y) and the scale, with its driver first when asked.
    void draw_at(double px, double py, double scale, bool driver);
};
