/*
 * Asks covered about cells (0, 0), (0, 1) and so on; a full grid, or one without columns or rows,
 * returns found false.
 */
#include "shell/place_btn_grid.h"

GridCell place_btn_grid(double x0, double y0, double step_x, double step_y, int columns, int rows,
                        const std::function<bool(double, double)>& covered) {
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const double px = x0 + i * step_x, py = y0 + j * step_y;
            if (!covered(px, py)) return {true, px, py};
        }
    return {};
}
