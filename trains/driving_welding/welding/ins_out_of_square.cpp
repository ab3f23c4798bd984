/*
 * Pushes an instance out of a rectangle when its picture overlaps it, changing x or y but not
 * both. Input is checked first, with a message and a code from -1 to -4 on failure; after that 0
 * means no overlap and 1 means moved. The picture, its size taken from picture_size, is treated as
 * centred on x and y, and the nearest outer part of the rectangle decides the direction.
 */
#include "trains/driving_welding/welding/ins_out_of_square.h"

#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/maths.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_sprite.h"

// A skeletal sprite takes its size from the skeleton data; without that data, or without a sprite,
// both sizes stay 0.
void picture_size(int sprite, double& w, double& h) {
    w = h = 0;
    if (!sprite_exists(sprite)) return;
    if (sprite_is_skeletal(sprite)) {
        if (auto d = sprite_skeleton_data(sprite)) {
            w = d->width;
            h = d->height;
        }
        return;
    }
    w = sprite_get_width(sprite);
    h = sprite_get_height(sprite);
}

int ins_out_of_square(Instance&) {
    show_debug_message("ins_out_of_square return -1: Не передан массив с точками прямоугольника");
    return -1;
}

// For example, rect [100, 100, 200, 200] with margin 10 grows to 90..210 on both axes. A 40 x 40
// picture at (150, 80) has its lower middle point at (150, 100), inside; cell 1 is nearest, so y
// becomes 90 - 20 = 70.
int ins_out_of_square(Instance& self, const nlohmann::json& rect, double margin, std::optional<int> sprite,
                      std::optional<double> xscale, std::optional<double> yscale) {
    if (!rect.is_array()) {
        show_debug_message("ins_out_of_square return -2: argument[0] не массив");
        return -2;
    }
    if (rect.size() != 4) {
        show_debug_message("ins_out_of_square return -3: argument[0] длина массива != 4 элементам");
        return -3;
    }
    const int spr = sprite.value_or(self.sprite_index);
    if (!sprite_exists(spr)) {
        show_debug_message("ins_out_of_square return -4: Отсутствует спрайт");
        return -4;
    }
    double pw, ph;
    picture_size(spr, pw, ph);
    // A mirrored picture has a negative scale, and the half sizes below need positive lengths.
    const double w = std::fabs(pw * xscale.value_or(self.image_xscale));
    const double h = std::fabs(ph * yscale.value_or(self.image_yscale));
    // The entries are left, top, right and bottom; one that is not a number counts as 0.
    auto num = [&](int i) { return rect[size_t(i)].is_number() ? rect[size_t(i)].get<double>() : 0.0; };
    const double gl = num(0) - margin, gt = num(1) - margin, gr = num(2) + margin, gb = num(3) + margin;
    const double x = self.x, y = self.y;
    // The border counts as inside, so a sampled point lying exactly on it is an overlap.
    auto inside = [&](double px, double py) { return px >= gl && px <= gr && py >= gt && py <= gb; };
    const double hw = w / 2, hh = h / 2;
    const double pts[8][2] = {{x - hw, y},      {x + hw, y},      {x, y - hh},      {x, y + hh},
                              {x - hw, y - hh}, {x + hw, y - hh}, {x - hw, y + hh}, {x + hw, y + hh}};
    bool overlap = false;
    for (const auto& p : pts)
        overlap = overlap || inside(p[0], p[1]);
    if (!overlap) return 0;
    // The nearest of the eight outer cells of a 3 x 3 grid over the grown rectangle; ties go to
    // the lower number.
    const double cw = (gr - gl) / 3, ch = (gb - gt) / 3;
    int cell = -1;
    double best = 0;
    for (int c = 0; c < 9; ++c) {
        // The middle cell names no side to leave by.
        if (c == 4) continue;
        const double cx = gl + cw * (c % 3 + 0.5), cy = gt + ch * (c / 3 + 0.5);
        const double d = point_distance(x, y, cx, cy);
        if (cell < 0 || d < best) {
            cell = c;
            best = d;
        }
    }
    auto dist = [&](double px, double py) { return point_distance(x, y, px, py); };
    enum { up, left, right, down } move = up;
    switch (cell) {
    case 1:
        move = up;
        break;
    case 3:
        move = left;
        break;
    case 5:
        move = right;
        break;
    case 7:
        move = down;
        break;
    case 0:
        // In a corner cell two sides compete, and the distances to the two neighbouring corners
        // decide. In a 0..90 square a centre at (20, 10) is 70.7 from the top right and 82.5 from
        // the bottom left, so it goes up.
        move = dist(gr, gt) < dist(gl, gb) ? up : left;
        break;
    case 2:
        move = dist(gl, gt) < dist(gr, gb) ? up : right;
        break;
    case 6:
        move = dist(gl, gt) < dist(gr, gb) ? left : down;
        break;
    default:
        move = dist(gr, gt) < dist(gl, gb) ? right : down;
        break;
    }
    switch (move) {
    case up:
        self.y = gt - hh;
        break;
    case left:
        self.x = gl - hw;
        break;
    case right:
        self.x = gr + hw;
        break;
    case down:
        self.y = gb + hh;
        break;
    }
    return 1;
}
