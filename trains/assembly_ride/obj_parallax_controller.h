#pragma once
// A station's backdrop (obj_paralax_controller): a chain of landscape tiles of its theme, each
// with one live decoration, moving at 40 % of the world's speed and shown only inside a clip
// window from seven segments before its station to the centre of the tunnel after it.
#include <vector>

#include "engine/runtime/instance.h"

struct obj_paralax_controller : Instance {
    int build = 0;
    double min_draw_x = 0;
    int min_draw_x_obj = noone;
    double max_draw_x = 0;
    int max_draw_x_obj = noone;
    int my_controller = noone; // the owner station
    double spd = 0;            // the tiles' move this frame, set by the locomotive
    std::vector<int> st_par_obj;
    double last_min_x = 0, last_max_x = 0; // the window as last seen (its anchors may go first)

    void on_create() override;
    void on_alarm(int n) override; // 0: the first six tiles
    void on_step() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_destroy() override;

    // The window's ends in the room.
    double min_x();
    double max_x();
};

// The live decor index the last base tile took; one value for every backdrop.
extern int bg_anm_was_before;

// A station's backdrop at (x, 288).
obj_paralax_controller* make_backdrop(double x, double depth, int theme, int station, int tunnel);
