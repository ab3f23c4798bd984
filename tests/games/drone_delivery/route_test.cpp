// Drawing a drone's route with a finger: points every 10 px, parcels collected or failed, the
// cut back to the last own parcel, the office arrow and the pushes off the button and banner.
#include <gtest/gtest.h>

#include "engine/runtime/maths.h"
#include "shell/obj_btnBack.h"
#include "shell/sound_api.h"
#include "tests/games/drone_delivery/delivery_fixture.h"

namespace {
// A negative id counts as not playing and is never passed to audio_is_playing.
bool playing(int s) { return s >= 0 && audio_is_playing(s); }
// Every parcel well away from the top drone's row, below the middle.
void clear_top_row(Delivery& d) {
    int i = 0;
    with<obj_box>([&](obj_box& b) {
        // Nine places 55 px apart, from x = 300 to 740. The start position is moved along with the
        // current one so that the two agree.
        b.x = b.xstart = 300 + 55 * (i % 9);
        b.y = b.ystart = 470;
        ++i;
    });
}
} // namespace

TEST(DeliveryRoute, AFastFingerLeavesAPointEvery10PxAndAnEarlyLiftRemovesTheRoute) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    clear_top_row(d);
    obj_drone* top = d.drones()[0];
    d.g.press(0, top->x, top->y);
    d.g.frames(1);
    ASSERT_TRUE(top->md);
    ASSERT_EQ(path_get_number(top->path), 1);
    auto* ghost = instance_find<obj_phantom_drone>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->parent, top->id);
    EXPECT_DOUBLE_EQ(ghost->sprite_radius, 44);
    d.g.move(0, top->x + 100, top->y);
    d.g.frames(1);
    // The press laid the first point, and 100 px at one point every 10 px adds ten more, though
    // the finger made the whole move within a single frame.
    ASSERT_EQ(path_get_number(top->path), 11) << "exactly 10 points for 100 px in one frame";
    for (int i = 1; i < 11; ++i)
        EXPECT_NEAR(path_get_point_x(top->path, i) - path_get_point_x(top->path, i - 1), 10, 1e-9);
    EXPECT_NEAR(ghost->x, top->x + 100, 1e-9);

    const int fail = sound_asset("gc_drag_fail");
    d.g.release(0, top->x + 100, top->y);
    d.g.frames(1);
    EXPECT_TRUE(playing(fail)) << "lifted before an own parcel";
    // With no own parcel collected there is nothing to cut back to, so the lift removes ghost and
    // path together. After a collected parcel a lift parks the ghost instead, as a later test
    // shows.
    EXPECT_FALSE(instance_exists<obj_phantom_drone>());
    EXPECT_FALSE(path_exists(top->path));
    EXPECT_FALSE(top->md);
}

TEST(DeliveryRoute, TheOfficeTooEarlyCutsBackAndTheArrowShowsAtTheThird) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    obj_drone* mid = d.drones()[1];
    // pts[0] is the drone, pts[1] to pts[3] its parcels in order, and the last points lead to the
    // office.
    auto pts = d.lay_out_row(mid, mid->y);
    d.park_foreign(mid->color);
    auto* ctrl = d.ctrl();
    auto* arrow = instance_find<obj_mail_arrow>();
    ASSERT_FALSE(arrow->visible);
    auto own = d.boxes_of(mid->color);
    // Through the first two parcels, round the third, into the office.
    d.draw_route({pts[0], pts[1], pts[2], {pts[2].first + 60, mid->y + 90}, {900, mid->y + 90}, {996, 420}},
                 8, false);
    EXPECT_TRUE(playing(ctrl->snd_drone_phantom_fail)) << "the office with two of three";
    EXPECT_FALSE(mid->md);
    ASSERT_GT(mid->last_right_package_points_count, 1);
    // The cut keeps the points up to the last own parcel and drops the whole detour after it, so
    // the route can go on from the ghost without a gap.
    EXPECT_EQ(path_get_number(mid->path), mid->last_right_package_points_count);
    auto* ghost = instance_find<obj_phantom_drone>();
    ASSERT_NE(ghost, nullptr) << "parked at the last own parcel";
    EXPECT_EQ(ghost->last_box_id, own[1]->id);
    EXPECT_DOUBLE_EQ(ghost->x, mid->last_right_package_coords[0]);
    EXPECT_TRUE(own[0]->collected && own[1]->collected && !own[2]->collected);
    EXPECT_FALSE(mid->busy);
    // The false passed to draw_route leaves the finger down, so the test lifts it itself. Until
    // then the state seen above is that of a failed route with the finger still on the screen.
    d.g.release(0, 996, 420);
    d.g.frames(1);

    // Taken up again from the ghost: on to the third parcel, where the arrow shows, then the office.
    d.draw_route({{ghost->x, ghost->y}, pts[3]}, 8, false);
    EXPECT_TRUE(own[2]->collected);
    EXPECT_TRUE(arrow->visible) << "the arrow at the third parcel";
    d.draw_route({pts[3], pts[4], pts[5]}, 8, false);
    // Reaching the office with all three parcels completes the route at once, while the finger is
    // still down.
    EXPECT_TRUE(mid->busy) << "complete";
    EXPECT_FALSE(arrow->visible);
    EXPECT_FALSE(instance_exists<obj_phantom_drone>());
    // The collected marks belong to the drawing. They are cleared on completion, while the parcels
    // themselves stay on the field for the drone to take in flight.
    with<obj_box>([](obj_box& b) {
        EXPECT_FALSE(b.collected);
        EXPECT_EQ(b.image_alpha, 1);
    });
    // Points come every 10 px along the finger's way, so the last one may fall short of the
    // office's point by up to one step.
    const int n = path_get_number(mid->path);
    EXPECT_LE(
        point_distance(path_get_point_x(mid->path, n - 1), path_get_point_y(mid->path, n - 1), 996, 420), 10);
    d.g.release(0, 996, 420);
    d.g.frames(1);
    EXPECT_TRUE(path_exists(mid->path)) << "lifting after completion keeps the route";
    // A flying drone ignores presses.
    d.g.frames(5);
    d.g.press(0, mid->x, mid->y);
    d.g.frames(1);
    EXPECT_FALSE(instance_exists<obj_phantom_drone>());
    d.g.release(0, mid->x, mid->y);
    d.g.frames(1);
}

TEST(DeliveryRoute, AForeignParcelParksTheGhostAndTheParcelResumesIt) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    obj_drone* mid = d.drones()[1];
    auto pts = d.lay_out_row(mid, mid->y);
    d.park_foreign(mid->color);
    auto foreign = d.foreign_to(mid->color);
    // This puts a foreign parcel in the row 75 px past the first own one, so the finger meets it
    // before the second own parcel and the route fails with one collected.
    foreign[0]->x = foreign[0]->xstart = pts[1].first + 75;
    foreign[0]->y = foreign[0]->ystart = mid->y;
    const int fail = d.ctrl()->snd_drone_phantom_fail;
    d.draw_route({pts[0], pts[1], pts[2]}, 8, false);
    EXPECT_TRUE(playing(fail));
    auto* ghost = instance_find<obj_phantom_drone>();
    ASSERT_NE(ghost, nullptr);
    auto own = d.boxes_of(mid->color);
    EXPECT_EQ(ghost->last_box_id, own[0]->id);
    d.g.release(0, pts[2].first, pts[2].second);
    d.g.frames(1);
    // A press on the parcel it collected last takes the route up again; on another does nothing.
    d.g.press(0, own[1]->x, own[1]->y + 30);
    d.g.frames(1);
    EXPECT_FALSE(mid->md);
    d.g.release(0, own[1]->x, own[1]->y + 30);
    d.g.frames(1);
    d.g.press(0, own[0]->x, own[0]->y - 20);
    d.g.frames(1);
    // The press is held by the parcel, yet the drone's md is set as if it had been pressed itself;
    // phantom_md is set with it when a waiting route is taken up again.
    EXPECT_TRUE(own[0]->md);
    EXPECT_TRUE(mid->md && mid->phantom_md);
    // Despite its name this holds the route's number of points before the move.
    const int fail_play_before = path_get_number(mid->path);
    d.g.move(0, own[0]->x, own[0]->y + 100);
    d.g.frames(2);
    EXPECT_GT(path_get_number(mid->path), fail_play_before);
    // The parcel was pressed 20 px above its centre, but the ghost goes to the finger itself and
    // keeps no offset from that press.
    EXPECT_NEAR(ghost->y, own[0]->y + 100, 1e-9);
    d.g.release(0, own[0]->x, own[0]->y + 100);
    d.g.frames(1);
    EXPECT_FALSE(own[0]->md);
    EXPECT_FALSE(mid->md);
    EXPECT_TRUE(instance_exists<obj_phantom_drone>()) << "parked again at the collected parcel";
    // Pressing another drone throws the waiting route away.
    obj_drone* top = d.drones()[0];
    d.g.press(0, top->x, top->y);
    d.g.frames(1);
    EXPECT_FALSE(path_exists(mid->path));
    // -1 means there is no parcel to cut back to. It has to go together with the path and the
    // collected marks, or the next route would start from leftovers of this one.
    EXPECT_EQ(mid->last_right_package_points_count, -1);
    EXPECT_FALSE(own[0]->collected);
    d.g.release(0, top->x, top->y);
    d.g.frames(1);
}

TEST(DeliveryRoute, TheGhostIsPushedOffTheBackButtonAndTheBanner) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    with<obj_box>([](obj_box& b) { b.x = b.xstart = 3000; }); // off the field: nothing to collect or fail
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    obj_drone* top = d.drones()[0];
    d.g.press(0, top->x, top->y);
    d.g.frames(1);
    auto* ghost = instance_find<obj_phantom_drone>();
    // The finger goes 50 px outside the view past its top right corner, so the ghost has to be
    // both kept inside the view and pushed off the button.
    d.g.move(0, global.view_x2 + 50, global.view_y - 50);
    d.g.frames(1);
    const BBox bb = back->bbox();
    EXPECT_LE(ghost->x, global.view_x + global.game_width);
    // Being clear of one side is enough: the ghost's 44 px radius must end left of the button or
    // start below it.
    EXPECT_TRUE(ghost->x + 44 <= bb.left || ghost->y - 44 >= bb.bottom) << ghost->x << "," << ghost->y;
    EXPECT_TRUE(ghost->x + 44 > bb.left - 1 || ghost->y - 44 < bb.bottom + 1) << "stopped at the first edge";
    // Equal distances from the right and top edges mean the push runs at 45 degrees from the
    // view's corner: 100 px left would also be 100 px down.
    EXPECT_NEAR(global.view_x + global.game_width - ghost->x, ghost->y - global.view_y, 1e-9)
        << "diagonal from " << global.view_x + global.game_width << "," << global.view_y << " to " << ghost->x
        << "," << ghost->y;

    // The banner corner, bottom left, only while ads are on.
    struct Case {
        double ad;
        bool pushed;
    };
    // The finger stays down through both cases and moves to the same spot, so with ads off the
    // ghost must come back to the finger from where the banner had pushed it.
    for (Case c : {Case{1, true}, Case{0, false}}) {
        global.ad = c.ad;
        global.banner_w = 320;
        global.banner_h = 60;
        d.g.move(0, global.view_x + 10, global.view_y2 - 10);
        d.g.frames(1);
        const double top_edge = room_height - global.view_y - global.banner_h;
        ASSERT_TRUE(top->md);
        if (c.pushed) {
            // As at the button, one side is enough: the ghost's centre is at least 364 px from the
            // view's left edge, or at least 44 px above the banner's top.
            EXPECT_TRUE(ghost->x - 44 >= global.view_x + 320 || ghost->y + 44 <= top_edge);
            // Even when the ghost gets clear over the top of the banner, the push has moved it to
            // the right as well.
            EXPECT_GT(ghost->x, global.view_x + 10);
        } else {
            EXPECT_NEAR(ghost->x, global.view_x + 10, 1e-9);
        }
    }
    d.g.release(0, global.view_x + 10, global.view_y2 - 10);
    d.g.frames(1);
}
