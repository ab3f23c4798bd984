#pragma once
// The tool cable: a textured ribbon from the tool to a point off screen to the right, drawn
// through its own surface so that it shows only inside the window's frame.
#include <array>

#include "core/textured_curve.h"
#include "engine/runtime/instance.h"

struct obj_weld_wire : Instance, TexturedCurve {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 1400, y3 = 440;
    int surf = -1;
    std::array<double, 9> drawn{}; // what the surface holds, redrawn only when it changes

    void on_create() override;
    void on_draw() override { draw_cable(image_alpha); }
    void on_destroy() override;
    void draw_cable(double alpha);
};
