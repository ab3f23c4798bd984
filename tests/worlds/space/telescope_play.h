#pragma once
// The telescope cleaning's last step played by touches: the rag taken, drawn left over the lens,
// then rubbed left and right until the foam is gone, and let go.
#include <gtest/gtest.h>

#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/info_wash/info_wash_parts.h"

inline void rub_the_lens_clean(Space& s, obj_clout& rag) {
    double x = rag.x + 10;
    const double y = rag.y + 30;
    s.g.press(0, x, y);
    s.g.frames(1);
    ASSERT_TRUE(rag.md) << "the rag is taken";
    for (; x > 560; x -= 8) {
        s.g.move(0, x, y);
        s.g.frames(1);
    }
    ASSERT_TRUE(s.g.run_until(
        [&] {
            if (rag.clout_end) return true;
            const long long f = s.g.frame() % 30;
            x += f < 4 ? -20 : (f < 8 ? 20 : 0);
            s.g.move(0, x, 270);
            return false;
        },
        600));
    s.g.release(0, x, 270);
}
