// The town behind the track: its layers move slower than the camera, the far ones slowest, and
// hills left behind come back ahead.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/global.h"

#include "games/police_race/obj_g14_hills.h"
#include "tests/games/police_race/race_fixture.h"

TEST(RaceBackdrop, LayersMoveAtTheirOwnPace) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    auto* hills = instance_find<obj_g14_hills>();
    ASSERT_NE(hills, nullptr);
    EXPECT_EQ(hills->depth, 0);
    for (auto& h : hills->hill_arr) {
        ASSERT_TRUE(h.spr == hills->spr_hill[0] || h.spr == hills->spr_hill[1]);
        EXPECT_TRUE(h.slots[2].shown && h.slots[6].shown && h.slots[10].shown) << "the slots always shown";
    }
    ASSERT_TRUE(r.drive_to(1500, 300));
    // Screen positions of every hill and strip over frames with the camera moving.
    for (int step = 0; step < 20; ++step) {
        const double vx = view0().x, vy = view0().y;
        std::array<double, 9> hx, hy;
        std::array<double, 3> sx, sy;
        std::array<double, 9> bx;
        for (int i = 0; i < 9; ++i)
            hx[i] = hills->hill_arr[i].x - vx, hy[i] = hills->hill_arr[i].y - vy,
            bx[i] = hills->hill_arr[i].base_x;
        for (int j = 0; j < 3; ++j)
            sx[j] = hills->hill_loop_x[j] - vx, sy[j] = hills->hill_loop_y[j] - vy;
        std::array<double, 3> sstart = hills->hill_loop_start_x;
        r.g.frames(1);
        const double dx = view0().x - vx, dy = view0().y - vy;
        const double hill_pace[] = {0.2, 0.4, 0.6}, strip_pace[] = {0.2, 0.45, 0.7};
        for (int i = 0; i < 9; ++i) {
            if (hills->hill_arr[i].base_x != bx[i]) continue; // recycled this frame
            EXPECT_NEAR(hills->hill_arr[i].x - view0().x - hx[i], -hill_pace[i / 3] * dx, 1e-6) << i;
            EXPECT_NEAR(hills->hill_arr[i].y - view0().y - hy[i], -0.3 * dy, 1e-6) << i;
        }
        for (int j = 0; j < 3; ++j) {
            if (hills->hill_loop_start_x[j] != sstart[j]) continue;
            EXPECT_NEAR(hills->hill_loop_x[j] - view0().x - sx[j], -strip_pace[j] * dx, 1e-6) << j;
            EXPECT_NEAR(hills->hill_loop_y[j] - view0().y - sy[j], -0.3 * dy, 1e-6) << j;
        }
    }
    // Hills behind come back 3572 px further on; strips step on by a tile and swap flowers.
    const double far0 = hills->hill_arr[0].base_x;
    const double strip0 = hills->hill_loop_start_x[0];
    const int flower0 = hills->first_flower[0];
    ASSERT_TRUE(r.g.run_until([&] { return hills->hill_arr[0].base_x != far0; }, 2000));
    EXPECT_DOUBLE_EQ(hills->hill_arr[0].base_x, far0 + 3572);
    EXPECT_GE(hills->hill_arr[0].x, view0().x - global.deltaW - 2272);
    EXPECT_GT(hills->hill_loop_start_x[0], strip0);
    EXPECT_EQ(std::fmod(hills->hill_loop_start_x[0] - strip0, hills->hill_loop_w), 0);
    const int steps = int((hills->hill_loop_start_x[0] - strip0) / hills->hill_loop_w);
    EXPECT_EQ(hills->first_flower[0], steps % 2 ? 3 - flower0 : flower0);
}
