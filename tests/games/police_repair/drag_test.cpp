// Dragging the repair items: drop radii, glides, the banner keep-out, reminders and wires.
#include <gtest/gtest.h>

#include "engine/gfx/sprite.h"
#include "engine/runtime/maths.h"
#include "games/police_repair/draw_bezier.h"
#include "services/mediation_child.h"
#include "shell/obj_help.h"
#include "tests/games/police_repair/repair_fixture.h"
#include "tests/support/shots.h"

// Plays a vehicle up to a drag step through the Repair fixture, then sends presses, moves and
// releases and reads the item's and controller's fields after the frames that handle them. start()
// has to succeed first, because it boots the game and acts out the earlier steps; only then is the
// item under test the active one. Item pointers are borrowed from the running world and must not
// be read once the instance is gone. The curve test needs no game and calls the maths directly.
TEST(RepairDrags, TheJackLandsUnder180PixelsAndGlidesBackFrom180) {
    Repair r;
    ASSERT_TRUE(r.start(1, 4));
    auto* jack = Repair::active_item();
    ASSERT_NE(jack, nullptr);
    EXPECT_DOUBLE_EQ(jack->tar_x, 194);
    EXPECT_DOUBLE_EQ(jack->tar_y, 383.5);
    EXPECT_DOUBLE_EQ(jack->xstart, 548);
    EXPECT_DOUBLE_EQ(jack->ystart, 467.5);
    ASSERT_GT(r.c()->alarm[1], 0);

    // A grab cancels the reminder; a wrong drop glides back at 48 -> 36 px a frame and re-arms it.
    r.g.press(0, jack->x, jack->y);
    r.frames(1);
    EXPECT_TRUE(jack->md);
    EXPECT_EQ(r.c()->alarm[1], -1);
    EXPECT_EQ(players_of("snd/snd_click.ogg"), 1);
    for (int i = 1; i <= 6; ++i) {
        // Six even moves carry the jack from its start to x = 374 at the target's height, so its
        // distance from the target is 374 - 194 = 180 and the strict limit just refuses it.
        r.g.move(0, 548 + (374 - 548) * i / 6.0, 467.5 + (383.5 - 467.5) * i / 6.0);
        r.frames(1);
    }
    ASSERT_DOUBLE_EQ(jack->x, 374);
    r.g.release(0, 374, 383.5);
    r.frames(1);
    EXPECT_TRUE(jack->busy);
    EXPECT_FALSE(jack->hit);
    EXPECT_EQ(players_of("snd/snd_wrong.ogg"), 1);
    EXPECT_NEAR(r.c()->alarm[1], 6 * 60, 1);
    const double x0 = jack->x, y0 = jack->y;
    r.frames(1);
    // The first glide frame covers about 48 px; the margin of 3 allows for the speed already
    // falling.
    EXPECT_NEAR(point_distance(x0, y0, jack->x, jack->y), 48, 3);
    r.g.press(0, jack->x, jack->y); // a grab while it glides back
    r.frames(1);
    EXPECT_FALSE(jack->md);
    // The finger must be lifted again, or the later drag would not begin with a fresh press.
    r.g.release(0, jack->x, jack->y);
    ASSERT_TRUE(r.run_until([&] { return !jack->busy; }, 60));
    EXPECT_DOUBLE_EQ(jack->x, 548);
    EXPECT_DOUBLE_EQ(jack->y, 467.5);
    EXPECT_EQ(r.c()->action_num, 4);

    // Released 179 px from its drop point it glides in at 36 px a frame and plays the result.
    const int jack_id = jack->id;
    // 373 - 194 = 179, one pixel inside the limit, with no vertical distance left.
    r.drag(548, 467.5, 373, 383.5);
    ASSERT_TRUE(jack->hit);
    // drag() has already run the frame that handles the release, so the next frame is pure glide.
    // The path is horizontal, so the change in x is the whole speed.
    const double x1 = jack->x;
    r.frames(1);
    EXPECT_NEAR(x1 - jack->x, 36, 0.5);
    ASSERT_TRUE(r.run_until([] { return Repair::c()->action_num == 5; }, 30));
    EXPECT_EQ(r.v()->animation(), "action_5");
    // Looked up by the id saved before the drop, since the pointer may no longer be valid here.
    EXPECT_FALSE(instance_exists(jack_id));
}

TEST(RepairDrags, AHeldItemStaysInTheViewAndBelowTheBannerRectangle) {
    Repair r;
    ASSERT_TRUE(r.start(1, 4));
    auto* jack = Repair::active_item();
    ASSERT_NE(jack, nullptr);
    // The banner's display size (200 x 50 when unknown) at the top centre; display and view agree.
    auto* m = mediation_get();
    ASSERT_NE(m, nullptr);
    // Both sizes must be positive for either to count; with one missing, width and height both
    // fall back to 200 x 50, giving a rectangle from x = 412 to 612 and down to y = 50.
    const double bw = m->b_width > 0 && m->b_height > 0 ? m->b_width : 200;
    const double bh = m->b_width > 0 && m->b_height > 0 ? m->b_height : 50;
    EXPECT_DOUBLE_EQ(jack->x0, 512 - bw / 2);
    EXPECT_DOUBLE_EQ(jack->x1, 512 + bw / 2);
    EXPECT_DOUBLE_EQ(jack->y1, bh);
    const double oy = sprite_get_yoffset(jack->sprite_index), ox = sprite_get_xoffset(jack->sprite_index);
    r.g.press(0, jack->x, jack->y);
    r.frames(1);
    // The finger ends at (512, 10), inside the banner's rectangle, so the item has to part from
    // the finger.
    for (int i = 1; i <= 6; ++i) {
        r.g.move(0, jack->xstart + (512 - jack->xstart) * i / 6.0,
                 jack->ystart + (10 - jack->ystart) * i / 6.0);
        r.frames(1);
    }
    // y is the sprite's origin, so the top edge touches the banner when y is the banner height
    // plus the origin's offset, 50 + oy with the fallback size.
    EXPECT_DOUBLE_EQ(jack->y, bh + oy) << "pushed below the banner";
    EXPECT_GE(jack->bbox().top, bh - 1e-9);
    r.g.move(0, 100, 10);
    r.frames(1);
    EXPECT_DOUBLE_EQ(jack->y, oy) << "beside it the view's top";
    // Near the bottom left corner both axes are limited in the same frame: x stops at the origin's
    // offset and y at the same offset above 575.
    r.g.move(0, 2, 573);
    r.frames(1);
    EXPECT_DOUBLE_EQ(jack->x, ox);
    EXPECT_DOUBLE_EQ(jack->y, 575 - oy);
    r.g.release(0, 2, 573);
    r.frames(1);
}

TEST(RepairDrags, BoltsOfVehicleNineLandUnder250) {
    Repair r;
    ASSERT_TRUE(r.start(9, 5));
    auto* bolts = Repair::active_item();
    ASSERT_NE(bolts, nullptr);
    EXPECT_EQ(bolts->numb, 5);
    EXPECT_DOUBLE_EQ(bolts->image_xscale, 1.2);
    // Released 249 px to the right at the target's height, one pixel inside the limit for these
    // bolts.
    r.drag(bolts->x, bolts->y, bolts->tar_x + 249, bolts->tar_y);
    EXPECT_TRUE(bolts->hit);
    ASSERT_TRUE(r.run_until([] { return Repair::c()->action_num == 6; }, 60));
}

TEST(RepairDrags, VehicleSixsCablesLandOnlyUnder80AndBothWiresShow) {
    // Drawing is switched on because this test counts pixels of the rendered picture.
    Repair r(true, {.draw = true});
    ASSERT_TRUE(r.start(6, 6));
    auto* plus = Repair::active_item();
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->draw_add, "police6_plus");
    obj_g13_item* minus = nullptr;
    // active_item() returns only an active item, so the waiting minus cable is found by its
    // draw_add text instead.
    with<obj_g13_item>([&](obj_g13_item& i) {
        if (i.draw_add == "police6_minus") minus = &i;
    });
    ASSERT_NE(minus, nullptr);
    EXPECT_FALSE(minus->active);
    r.frames(2);
    KeptShot s = keep_shot(r.g, "repair_battery_cables.png");
    ASSERT_TRUE(s.ok());
    // Each wire's middle control point region shows its colour.
    auto count = [&](int rr, int gg, int bb) {
        int n = 0;
        for (int y = 0; y < s.img.h; ++y)
            for (int x = 0; x < s.img.w; ++x) {
                const ShotPixel p = s.at(x, y);
                // Adds one for an exact colour match anywhere in the picture; blended edge pixels
                // don't count, hence the modest threshold of 30.
                n += p.r == rr && p.g == gg && p.b == bb;
            }
        return n;
    };
    EXPECT_GT(count(255, 0, 0), 30) << "the red plus wire";
    EXPECT_GT(count(0, 0, 255), 30) << "the blue minus wire, though its step is later";

    // Exactly 80 px off is a miss and 79 px a hit, which pins the limit as strict.
    r.drag(plus->x, plus->y, plus->tar_x + 80, plus->tar_y);
    EXPECT_FALSE(plus->hit);
    // The item ignores a grab while it is busy, so the second try waits for the glide back to end.
    ASSERT_TRUE(r.run_until([&] { return !plus->busy; }, 120));
    r.drag(plus->x, plus->y, plus->tar_x + 79, plus->tar_y);
    EXPECT_TRUE(plus->hit);
    ASSERT_TRUE(r.until_step(7, 300));
    EXPECT_TRUE(minus->active);
}

TEST(RepairDrags, BezierSamplesAndTheBasis) {
    EXPECT_EQ(math_factorial(0), 1);
    EXPECT_EQ(math_factorial(1), 1);
    EXPECT_EQ(math_factorial(5), 120);
    // For index 1 of degree 2 at t = 0.5 the value is 2 x 0.5 x 0.5 = 0.5; the cubic terms below
    // must add up to 1 at any t.
    EXPECT_NEAR(math_bernstain(1, 2, 0.5), 0.5, 1e-12);
    EXPECT_NEAR(math_bernstain(0, 3, 0.25) + math_bernstain(1, 3, 0.25) + math_bernstain(2, 3, 0.25) +
                    math_bernstain(3, 3, 0.25),
                1, 1e-12);
    // Evenly spaced x controls make x = 200t, so the bounds on the last sample mean t lies between
    // 0.85 and 1. Ten steps give eleven points.
    const auto s = bezier_samples({0, 100, 200}, {0, 100, 0}, 10);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_DOUBLE_EQ(s.front().first, 0);
    EXPECT_GT(s.back().first, 170) << "the last sample just below t = 1";
    EXPECT_LT(s.back().first, 200);
}

TEST(RepairDrags, TheReminderOfADragStepDragsFromTheItemsStartToItsTarget) {
    // Vehicle 8, step 1: a drag step, whose pair is 3.
    Repair r;
    ASSERT_TRUE(r.start(8, 1));
    auto* c = r.c();
    auto* item = Repair::active_item();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(c->action_cur, "set");
    // The frame on which the countdown runs out, taken now because alarm[1] changes every frame.
    const long long due = r.g.frame() + c->alarm[1];
    EXPECT_NEAR(c->alarm[1], 13 * 60, 30);
    ASSERT_TRUE(r.run_until([] { return instance_exists<obj_help>(); }, 900));
    EXPECT_NEAR(double(r.g.frame()), double(due), 12) << "13 s on, or a few 11-frame waits for a voice";
    // Run for both reminders. A failed ASSERT inside leaves only this lambda, not the test.
    auto check_hand = [&] {
        auto* h = instance_find<obj_help>();
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->click) << "a drag, not a tap";
        EXPECT_DOUBLE_EQ(h->target_x, item->xstart);
        EXPECT_DOUBLE_EQ(h->target_y, item->ystart);
        EXPECT_DOUBLE_EQ(h->end_x, c->tar_x);
        EXPECT_DOUBLE_EQ(h->end_y, c->tar_y);
        EXPECT_EQ(h->target_obj, item->id);
    };
    check_hand();
    EXPECT_EQ(r.heard.back(), "action_repair/repair_pour_antifreeze_3_2.ogg");
    // Showing the reminder arms the next one at the full 13 s.
    EXPECT_NEAR(c->alarm[1], 13 * 60, 1);

    // A grab takes the hand away; a wrong drop brings it back 6 s later.
    r.g.press(0, item->x, item->y);
    r.frames(1);
    EXPECT_FALSE(instance_exists<obj_help>());
    EXPECT_EQ(c->alarm[1], -1);
    // Dropped in the view's corner farthest from its drop point.
    const double fx = c->tar_x < 512 ? 900 : 120, fy = c->tar_y < 288 ? 480 : 100;
    // The grab point is stored because item->x and item->y change while the drag runs.
    const double gx = item->x, gy = item->y;
    for (int i = 1; i <= 6; ++i) {
        r.g.move(0, gx + (fx - gx) * i / 6, gy + (fy - gy) * i / 6);
        r.frames(1);
    }
    r.g.release(0, fx, fy);
    r.frames(1);
    EXPECT_FALSE(item->hit);
    EXPECT_NEAR(c->alarm[1], 6 * 60, 1);
    // Both reminders speak the same file, so the count must grow to prove that the voice was
    // played again.
    const size_t heard = r.heard.size();
    ASSERT_TRUE(r.run_until([] { return instance_exists<obj_help>(); }, 6 * 60 + 30));
    check_hand();
    ASSERT_GT(r.heard.size(), heard);
    EXPECT_EQ(r.heard.back(), "action_repair/repair_pour_antifreeze_3_2.ogg");
}
