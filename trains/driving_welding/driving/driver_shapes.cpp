/*
 * Holds the door shapes and picks two for a round. driver_last_pair turns saved numbers into a
 * checked pair, the form driver_draw_doors takes as the previous round.
 */
#include "trains/driving_welding/driving/driver_shapes.h"

#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/random_ex.h"
#include "engine/io/debug.h"

namespace {
const DriverShape shapes[driver_shape_count] = {
    {"spr_oval.png", "spr_figure_0", "oval"},      {"spr_rectangle.png", "spr_figure_1", "recktan"},
    {"spr_pentagon.png", "spr_figure_2", "penta"}, {"spr_circle.png", "spr_figure_3", "circle"},
    {"spr_square.png", "spr_figure_4", "square"},  {"spr_triangle.png", "spr_figure_5", "triangle"},
};
const std::array<const char*, 4> door_suffixes[2] = {{"_inter", "_01", "_02", "_frame"},
                                                     {"_inter2", "_1", "_2", "_frame2"}};

bool shape_or_none(double v) { return v == std::floor(v) && v >= -1 && v < driver_shape_count; }
} // namespace

// The index is not checked: -1 from driver_last_pair must not be passed here.
const DriverShape& driver_shape(int shape) { return shapes[shape]; }

const std::array<const char*, 4>& driver_door_suffixes(int door) { return door_suffixes[door]; }

// Shape 0, door 1, part 3 gives "door_oval_frame2".
std::string driver_door_slot(int shape, int door, int part) {
    return std::string("door_") + shapes[shape].slot_stem + door_suffixes[door][part];
}

std::array<int, 2> driver_last_pair(const std::vector<double>& saved) {
    // The size is tested before the elements are read, and the range before the casts to int.
    if (saved.size() == 2 && shape_or_none(saved[0]) && shape_or_none(saved[1]))
        return {static_cast<int>(saved[0]), static_cast<int>(saved[1])};
    std::string shown;
    for (double v : saved)
        shown += (shown.empty() ? "" : ", ") + value_to_text(nlohmann::json(v));
    show_debug_message("driver_last_figures [" + shown + "] is no pair of shapes, taken as [-1, -1]");
    return {-1, -1};
}

std::array<int, 2> driver_draw_doors(const std::array<int, 2>& last) {
    const int door0 = irandom_ex(driver_shape_count - 1, last[0], last[1]);
    // Needs door0 already drawn, since it is passed along with the last pair.
    const int door1 = irandom_ex(driver_shape_count - 1, last[0], last[1], door0);
    return {door0, door1};
}
