#pragma once
// Drawn pictures of the race: room points to the 1024 x 575 layout, a drive that draws only its
// last frames, and the saved picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/runtime/maths.h"
#include "tests/games/police_race/race_fixture.h"
#include "tests/support/screen_shots.h"

// The screen position of a room point of the current view, in the 1024 x 575 layout.
inline double sx(double x) { return (x - view0().x) / view0().w * 1024; }
inline double sy(double y) { return (y - view0().y) / view0().h * 575; }
// Drawn frames are slow on the software renderer: the drive runs undrawn, the last frames drawn.
inline bool drive_then_draw(Race& r, const std::function<bool()>& cond, int limit) {
    engine_set_draw(false);
    bool ok = r.play_until(cond, limit);
    engine_set_draw(true);
    r.g.frames(3);
    return ok;
}
inline void take(Race& r, const std::string& name) {
    const std::string file = shot(name);
    r.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
}
inline bool near_colour(int c, int r, int g, int b, int tol = 40) {
    return std::abs(colour_get_red(c) - r) < tol && std::abs(colour_get_green(c) - g) < tol &&
           std::abs(colour_get_blue(c) - b) < tol;
}
