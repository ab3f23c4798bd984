#pragma once
// The lab games' dot grid: test points on a picture's solid pixels (alpha above a threshold),
// swept away near a tool; progress is the share of points left. The solid pixels also serve as
// the picture's collision shape.
#include <cstdint>
#include <utility>
#include <vector>

struct alpha_shape {
    int w = 0, h = 0;
    std::vector<uint8_t> on;
    std::vector<int> sum; // (w + 1) x (h + 1) running counts, for box tests

    // The sprite's first frame, pixels whose alpha exceeds threshold; empty for a missing or
    // skeletal sprite.
    static alpha_shape of_sprite(int spr, int threshold);
    bool at(int px, int py) const;
    // Some solid pixel inside the box (picture pixels, edges inclusive, clipped).
    bool any_in(double left, double top, double right, double bottom) const;
};

struct dot_grid {
    std::vector<std::pair<double, double>> list_dot;
    int dots_count = 0;

    // Points at (x0 + i * cell + cell / 2, y0 + j * cell + cell / 2) for i * cell below the
    // width and j * cell below the height, where the shape is solid; (x0, y0) is the picture's
    // top-left corner in the room.
    void build(const alpha_shape& shape, double x0, double y0, int cell);
    // Removes every point closer than r.
    void sweep(double px, double py, double r);
    int left() const { return static_cast<int>(list_dot.size()); }
};
