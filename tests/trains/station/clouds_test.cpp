// The drifting clouds: the row's layout, pictures that never repeat the previous one, and the
// return at the right edge.
#include <gtest/gtest.h>

#include <map>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "tests/trains/station/station_fixture.h"
#include "trains/station_building/obj_oblako.h"

namespace {
// Turns a sprite id back into the picture's number, 1 to 4 by position in the list, or 0 for any
// other sprite. The order of the names has to stay, because the numbers are compared with the
// cloud's own last_int.
int picture_number(int spr) {
    const char* names[] = {"cloud_1_1", "cloud_2_1", "cloud_1_2", "cloud_2_2"};
    for (int i = 0; i < 4; ++i)
        if (named_sprite(names[i]) == spr) return i + 1;
    return 0;
}
// Width as drawn: the picture's width times the cloud's horizontal scale. Spacing is measured with
// this, not with the raw picture.
double width(const obj_oblako& c) { return sprite_get_width(c.sprite_index) * c.image_xscale; }
} // namespace

TEST(Clouds, ARowStandsEdgeToEdgeFromTheRoomsLeftWithoutRepeats) {
    Station st({}, {.window_w = 1400, .window_h = 575, .draw = false}); // a wide view, left of x 0
    ASSERT_TRUE(st.to_menu());
    // With a view starting at 0, a row laid out from the view's edge and one laid out from the
    // room's x 0 would look the same. A negative view_x separates them.
    ASSERT_LT(global.view_x, 0);
    // Pictures and heights can differ from row to row, so one row could pass by luck; twenty fresh
    // ones make that unlikely.
    for (int round = 0; round < 20; ++round) {
        instance_destroy_all<obj_oblako>();
        bg_spawn_oblaka(0, 8, 70, 50, 1.2, 9, 100, 0.3);
        auto row = all_of<obj_oblako>();
        ASSERT_EQ(row.size(), 8u);
        double left = 0;
        int previous = 1;
        for (obj_oblako* c : row) {
            const int n = picture_number(c->sprite_index);
            EXPECT_NE(n, previous) << "never the picture before it (the first never 1)";
            previous = n;
            // x is the cloud's centre, so half the width is taken off to get its left edge. With a
            // width of 240 the first cloud stands at 120 and the second one's left edge is at 340.
            EXPECT_NEAR(c->x - width(*c) / 2, left, 1e-9);
            left += width(*c) + 100;
            EXPECT_LE(c->y, global.view_y + 70);
            // The height is the base 70 less up to 50, counted from the view's top, which gives 20
            // to 70.
            EXPECT_GE(c->y, global.view_y + 20);
            EXPECT_EQ(c->depth, 9);
            EXPECT_EQ(c->image_xscale, 1.2);
            EXPECT_EQ(c->move_speed, 0.3);
        }
    }
}

TEST(Clouds, AReturningCloudComesBackBehindTheRightmostOrPastTheViewsEdge) {
    Station st;
    ASSERT_TRUE(st.to_menu());
    instance_destroy_all<obj_oblako>();
    // The only other cloud, so it alone decides where the rightmost edge is. It needs a sprite
    // because its width enters the result.
    auto* far = instance_create<obj_oblako>(0, 0, 9);
    far->sprite_index = bg_oblaka_sprites(0, 1).first;
    auto* gone = instance_create<obj_oblako>(0, 0, 9);
    gone->sprite_index = bg_oblaka_sprites(0, 1).first;
    gone->margin = 100;
    gone->ypos = 70;
    gone->yrandom = 50;

    far->x = 2000;
    gone->x = global.view_x - 400; // its right edge is left of the view
    // Steps this one cloud directly instead of running a frame, so the other stays exactly where
    // it was put.
    gone->on_step();
    // Right edge of the far cloud, plus the margin of 100, plus half the returning cloud's own
    // width, since x is a centre. The width is read after the step because a return may change the
    // picture.
    EXPECT_DOUBLE_EQ(gone->x, 2000 + width(*far) / 2 + width(*gone) / 2 + 100);
    EXPECT_DOUBLE_EQ(gone->respawn_point, gone->x);
    EXPECT_LE(gone->y, global.view_y + 70);

    far->x = 300; // the rightmost is still inside the view
    gone->x = global.view_x - 400;
    gone->on_step();
    // Here the position depends on neither cloud's width, only on the game's width.
    EXPECT_DOUBLE_EQ(gone->x, global.game_width + 170);
}

TEST(Clouds, ReturnsNeverRepeatThePictureOfThePreviousReturn) {
    Station st;
    ASSERT_TRUE(st.to_menu());
    instance_destroy_all<obj_oblako>();
    bg_spawn_oblaka(0, 8, 70, 50, 1.2, 9, 100, 0.3);
    std::map<int, int> last; // cloud id -> picture of its previous return
    std::map<int, double> x_was;
    int returns = 0;
    // Far above the 0.3 given at spawning, so that 600 frames contain enough returns to judge.
    for (obj_oblako* c : all_of<obj_oblako>())
        c->move_speed = 60;
    for (int f = 0; f < 600; ++f) {
        for (obj_oblako* c : all_of<obj_oblako>())
            x_was[c->id] = c->x;
        st.g.frames(1);
        for (obj_oblako* c : all_of<obj_oblako>()) {
            // Clouds drift left, so an x larger than before the frame can only be a return.
            if (c->x <= x_was[c->id]) continue;
            ++returns;
            EXPECT_GE(c->x, global.game_width) << "back at the right edge";
            const int n = picture_number(c->sprite_index);
            EXPECT_EQ(n, c->last_int);
            // The first return of a cloud has nothing to compare with; the check starts with its
            // second.
            if (last.count(c->id)) {
                EXPECT_NE(n, last[c->id]);
            }
            last[c->id] = n;
        }
    }
    // Without this the test would also pass if no cloud came back and the checks in the loop did
    // not run.
    EXPECT_GT(returns, 30);
}
