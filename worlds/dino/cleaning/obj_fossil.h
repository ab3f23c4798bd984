#pragma once
// One find of the fossil cleaning: its dirty, brushed and washed pictures, the dot grid on the
// dirty one's solid pixels, and the mask through which the next picture shows while it is
// worked on. It takes no touches. Alarm 0: the lock after brushing ends. User event 2: the mask
// is cleared (made again if lost). The work is done in the step, so the game plays the same
// without drawing; what it lays on the mask waits for the frame's drawing.
#include <vector>

#include "engine/runtime/instance.h"
#include "worlds/dino/chain/dot_grid.h"

struct obj_fossil : Instance {
    static constexpr int mask_size = 320;

    int fossil_numb = 0;
    int spr_0 = -1, spr_1 = -1, spr_2 = -1;
    int spr_shadow = -1;
    double shadow_x = 0, shadow_y = 0;
    int stage = 0; // 0 dirty, 1 brushed, 2 washed
    alpha_shape shape;
    dot_grid grid;
    int mask_surf = -1;
    double circle_size = 0, mask_x = 0, mask_y = 0;
    bool cleaning = false, clean_stop = false;
    bool washing = false, wash_stop = false, wash_check = false;
    bool lock = false;
    int timer = 0;

    // The dirty picture and its solid pixels (alpha above 150) as the shape, the grid on them.
    void set_pictures(int dirty, int brushed, int washed);
    // Whether the box (room units) meets the fossil's shape.
    bool meets_box(const BBox& b) const;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void on_cleanup() override;

  private:
    struct Mark {
        double x, y, r; // a brush circle (r 0) or the spray's soft circle of radius r
    };
    std::vector<Mark> marks; // laid on the mask by this frame's drawing
    bool fill = false;       // this frame adds to the brushed picture's fill
    void draw_marks();
    void brush();
    void wash();
    void brushed();
    void washed();
};
