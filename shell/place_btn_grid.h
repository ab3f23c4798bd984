#pragma once
// The first free cell of a grid, column by column (each column top to bottom).
#include <functional>

#include "engine/runtime/world.h"

struct GridCell {
    bool found = false;
    double x = 0, y = 0;
};

// covered(x, y): whether something already stands on that point.
GridCell place_btn_grid(double x0, double y0, double step_x, double step_y, int columns, int rows,
                        const std::function<bool(double, double)>& covered);

// Free means no instance of T has the point inside its box.
template <class T>
GridCell place_btn_grid(double x0, double y0, double step_x, double step_y, int columns, int rows) {
    return place_btn_grid(x0, y0, step_x, step_y, columns, rows, [](double px, double py) {
        bool hit = false;
        with<T>([&](T& t) {
            BBox b = t.bbox();
            hit = hit || (px >= b.left && px <= b.right && py >= b.top && py <= b.bottom && b.right > b.left);
        });
        return hit;
    });
}
