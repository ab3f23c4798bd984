#pragma once
// The space puzzles' slots and parts. A part waits in the bar, follows the finger, snaps onto the
// nearest remaining slot when that slot takes its index and lies within reach, and otherwise glides
// home. The part puzzle and the transport puzzle differ only in the values below.
#include <string>

#include "engine/runtime/instance.h"
#include "shell/obj_drag.h"

// An outline a part is laid onto; a press on it does nothing.
struct puzzle_slot : Instance {
    int ind = 0;
    void on_draw() override;
};
struct obj_puzle_space_el : puzzle_slot {};
struct obj_puzle_el : puzzle_slot {};

struct puzzle_part : obj_drag {
    int ind = 0, pos = 0;
    bool busy = false;    // snapped: flying to its slot or resting in it
    bool arrived = false; // resting in its slot
    int inst = noone;     // the slot it snapped to
    double tar_depth = 0, bar_scale = 1, spr_image_xscale = 1, spr_image_yscale = 1;
    int spr = -1; // its picture

    // Set by the maker: the cell height, and whether the slot goes at the snap (transport).
    double cell_step = 250;
    bool transport = false;
    double held_depth = -1000;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_draw() override;
    void on_destroy() override;

    bool gliding() const { return path_index >= 0; }
    void bar_mask();  // the bar cell as its touch area
    void own_mask();  // its picture at full size
    void jump_home(); // back in its cell at once
    // A straight two-point path at speed (pixels a step x 10, as the point factors are 10 %).
    void glide(double tx, double ty, double speed);

  private:
    int path_ = -1;
    void snap_test();
};
struct obj_puzle_space_part : puzzle_part {};
struct obj_puzle_part : puzzle_part {};

// Shared by the controllers: the bar's state and the hint timer the parts re-arm.
struct puzzle_controller : Instance {
    double bar_width = 170, bar_item_height = 140;
    bool bar_hide = false;
    bool active = false; // the transport puzzle's pending demonstration
    // A part came to rest; the controller checks for the end.
    virtual void part_rested(puzzle_part& p) = 0;
    void on_end_step() override; // the bar slides shut
    void draw_bar();
};

puzzle_controller* puzzle_ctrl();
// The first-made remaining slot of the index, or null.
puzzle_slot* first_slot(int ind);
bool any_part_held();
// The first unplaced part in bar order among cells 0 to last_cell, or null.
puzzle_part* top_part(int last_cell = 1000);
