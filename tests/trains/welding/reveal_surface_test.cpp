// The reveal surface: room-sized, so the weld shows wherever the seam lies, and rebuilt as each
// stage says when the platform drops it.
#include <gtest/gtest.h>

#include "engine/gfx/sprite.h"
#include "tests/trains/welding/welding_fixture.h"

namespace {
// The reveal surface's opacity at a room point; -1 when it does not exist.
int reveal_alpha(obj_w_dm* dm, double x, double y) {
    if (!surface_exists(dm->surf)) return -1;
    return int(surface_getpixel_ext(dm->surf, int(x), int(y)) >> 24);
}
} // namespace

TEST(WeldingReveal, LostSurfacesComeBackStageByStage) {
    Welding w;
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    obj_w_ctrl* c = w.ctrl();
    obj_w_dm* dm = w.dm();
    const auto pt = [&](size_t i) { return std::array<double, 2>{dm->col_list[i][0], dm->col_list[i][1]}; };

    // Welding: the weld shows round welded points far below the pictures' own height.
    ASSERT_TRUE(w.until_resting(&Welding::welder));
    obj_w_svarka* wl = w.welder();
    w.sweep(
        *wl, 0, 0, [&] { return dm->welded_count() >= 5; }, [] {});
    w.g.frames(2);
    ASSERT_TRUE(surface_exists(dm->surf));
    EXPECT_EQ(surface_get_width(dm->surf), 1024);
    EXPECT_EQ(surface_get_height(dm->surf), 575);
    ASSERT_GT(pt(0)[1], c->surf_h) << "the seam lies beyond the pictures' height";
    EXPECT_EQ(reveal_alpha(dm, pt(0)[0], pt(0)[1]), 255) << "the weld shows at a welded point";
    EXPECT_EQ(reveal_alpha(dm, pt(12)[0], pt(12)[1]), 0) << "not yet at an open one";
    surface_free(dm->surf);
    w.g.frames(2);
    EXPECT_EQ(reveal_alpha(dm, pt(0)[0], pt(0)[1]), 255) << "recomputed from the welded points";
    w.sweep(
        *wl, 0, 0, [&] { return !wl->mt_enable; }, [] {}, 2);
    w.lift();
    ASSERT_TRUE(w.g.run_until([&] { return w.grinder() != nullptr; }, 200));

    // Grinding: a release takes a snapshot; polish made after it is lost with the surface, while
    // the points stay polished.
    ASSERT_TRUE(w.until_resting(&Welding::grinder));
    obj_w_grinder* gr = w.grinder();
    w.sweep(
        *gr, -45, -36, [&] { return dm->polished_count() >= 2; }, [] {});
    w.g.frames(2);
    w.lift();
    ASSERT_TRUE(sprite_exists(dm->spr_bufer));
    // One point polished before the snapshot, and an open one well away from every such point.
    size_t early = 0, late = 0;
    while (early < dm->col_list.size() && dm->col_list[early][3] == 0)
        ++early;
    ASSERT_LT(early, dm->col_list.size());
    for (size_t i = 0; i < dm->col_list.size() && !late; ++i) {
        bool clear = dm->col_list[i][3] == 0;
        for (size_t j = 0; j < dm->col_list.size(); ++j)
            if (dm->col_list[j][3] != 0 && std::abs(dm->col_list[j][0] - dm->col_list[i][0]) < 110)
                clear = false;
        if (clear) late = i;
    }
    ASSERT_GT(late, 0u);
    EXPECT_EQ(reveal_alpha(dm, pt(early)[0], pt(early)[1]), 255);
    ASSERT_TRUE(w.g.run_until([&] { return dm->alarm[0] == 55; }, 80)) << "just after a timed snapshot";
    w.g.press(0, gr->x, gr->y);
    w.g.frames(1);
    const auto far = pt(late);
    w.g.move(0, far[0] + 45, far[1] + 36);
    w.g.frames(4);
    ASSERT_EQ(dm->col_list[late][3], 1) << "polished under the disc";
    EXPECT_EQ(reveal_alpha(dm, far[0], far[1]), 255);
    surface_free(dm->surf);
    w.g.frames(1);
    EXPECT_EQ(reveal_alpha(dm, pt(early)[0], pt(early)[1]), 255) << "rebuilt from the snapshot";
    EXPECT_EQ(reveal_alpha(dm, far[0], far[1]), 0) << "the polish since the snapshot is gone";
    EXPECT_EQ(dm->col_list[late][3], 1) << "its point stays polished";
    w.g.release(0, far[0] + 45, far[1] + 36);
    w.g.frames(1);

    // Spraying: lost at the pass's start, with no snapshot of this stage yet: the whole polish.
    ASSERT_TRUE(w.grind());
    obj_w_pulver* p = w.sprayer();
    ASSERT_TRUE(w.g.run_until([&] { return p->x == global.view_x2 - 100; }, 120));
    obj_w_bulb* right = nullptr;
    with<obj_w_bulb>([&](obj_w_bulb& b) {
        if (b.my_color == p->true_color) right = &b;
    });
    ASSERT_TRUE(right);
    w.g.drag(0, right->x, right->y, p->slot_x(), p->slot_y(), 10);
    ASSERT_TRUE(w.g.run_until([&] { return dm->repair_stage == "pulver" && surface_exists(dm->surf); }, 200));
    EXPECT_FALSE(sprite_exists(dm->spr_bufer)) << "the sprayer dropped the snapshot";
    EXPECT_EQ(dm->sprite_index, -1) << "from now on only the reveal surface shows the seam";
    surface_free(dm->surf);
    w.g.frames(1);
    EXPECT_EQ(reveal_alpha(dm, pt(0)[0], pt(0)[1]), 255) << "the polish picture whole again";
}
