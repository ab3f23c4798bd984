#pragma once
// The suit wash played by touches: the gun swept row by row over the suit until the brushes come,
// then the brush drawn left and back and let go.
#include <gtest/gtest.h>

#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/wash/wash_tools.h"

inline void wash_the_suit(Space& s) {
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_gwash_pistol>(); }, 10));
    auto* gun = instance_find<obj_gwash_pistol>();
    s.g.press(0, gun->x, gun->y);
    s.g.frames(1);
    for (double y = 150; y <= 520 && !instance_exists<obj_shetka>(); y += 50)
        for (double x = 440; x <= 840 && !instance_exists<obj_shetka>(); x += 8) {
            s.g.move(0, x, y);
            s.g.frames(1);
        }
    s.g.release(0, 500, 500);
    ASSERT_TRUE(instance_exists<obj_shetka>());
    // A first visit: the brush takes presses once its demonstration hand is made.
    auto* brush = instance_find<obj_shetka>();
    ASSERT_TRUE(s.g.run_until([&] { return brush->init && brush->path_index < 0; }, 600));
    double x = brush->x;
    s.g.press(0, x, brush->y);
    s.g.frames(1);
    for (; x > 250; x -= 10) {
        s.g.move(0, x, brush->y);
        s.g.frames(1);
    }
    for (; x < 1000 && !brush->busy; x += 10) {
        s.g.move(0, x, brush->y);
        s.g.frames(1);
    }
    s.g.release(0, x, 285);
}
