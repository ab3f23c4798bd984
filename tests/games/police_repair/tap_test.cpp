// The tap protocol, three-tap steps and the reminder, played in the room.
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_help.h"
#include "shell/voice_play.h"
#include "tests/games/police_repair/repair_fixture.h"
#include "tests/support/shots.h"

TEST(RepairTaps, ThePressMustLieInTheRectangleAndTheReleaseUnderTenPixelsFromIt) {
    Repair r;
    ASSERT_TRUE(r.boot());
    ASSERT_TRUE(r.open(0));
    r.frames(5);
    r.tap(294.8, 395.5); // during the introduction
    EXPECT_EQ(r.c()->action_num, 0);
    EXPECT_EQ(r.c()->click_cur, 0);
    ASSERT_TRUE(r.until_step(0));
    auto* c = r.c();
    EXPECT_EQ(c->rep_name, "wheel_pump");
    EXPECT_NEAR(c->tar_x, 294.8, 1e-9);
    EXPECT_NEAR(c->tar_y, 395.5, 1e-9);
    EXPECT_NEAR(c->tar_w, 120, 1e-9);
    EXPECT_NEAR(c->tar_h, 120, 1e-9);
    const double edge = c->tar_x + c->tar_w / 2, y = c->tar_y;
    auto touch = [&](double px, double py, double rx, double ry) {
        r.g.press(0, px, py);
        r.frames(1);
        r.g.release(0, rx, ry);
        r.frames(1);
    };
    touch(edge, y, edge, y + 10); // released 10 px away
    EXPECT_EQ(c->action_num, 0);
    touch(edge + 0.5, y, edge - 5, y); // pressed outside, released inside
    EXPECT_EQ(c->action_num, 0);
    EXPECT_EQ(players_of("snd/snd_click.ogg"), 0);
    touch(edge, y, edge + 9, y); // on the edge, released 9 px away outside the rectangle
    EXPECT_EQ(c->action_num, 1);
    EXPECT_TRUE(c->busy);
    EXPECT_EQ(r.v()->animation(), "action_1");
    EXPECT_EQ(players_of("snd/snd_click.ogg"), 1);
    EXPECT_TRUE(r.was_heard("action_repair/snd/wheel_pump/action_1.ogg"));
    touch(c->tar_x, c->tar_y, c->tar_x, c->tar_y); // during the result
    EXPECT_EQ(c->action_num, 1);
    EXPECT_EQ(c->click_cur, 0);
}

TEST(RepairTaps, AThreeTapPauseOnScreen) {
    Repair r(true, {.draw = true});
    ASSERT_TRUE(r.start(1, 5));
    r.tap(r.c()->tar_x, r.c()->tar_y);
    ASSERT_TRUE(r.run_until([&] { return r.v()->image_speed == 0; }, 120));
    KeptShot s = keep_shot(r.g, "repair_three_tap_pause.png");
    ASSERT_TRUE(s.ok());
    // The vehicle stands at the centre over its background, the wheel waits to its right.
    EXPECT_NE(pixel_at_room(s, 512, 287), pixel_at_room(s, 30, 30));
    EXPECT_GT(s.colours_in(0, 0, s.img.w, s.img.h, 8), 4);
}

TEST(RepairTaps, AThreeTapResultPausesAtEachThirdAndAShortOneStillEnds) {
    Repair r;
    ASSERT_TRUE(r.start(1, 5));
    auto* c = r.c();
    EXPECT_EQ(c->click_cnt, 3);
    auto pause = [&](double frame) {
        ASSERT_TRUE(r.run_until([&] { return r.v()->image_speed == 0; }, 120));
        EXPECT_NEAR(r.v()->image_index, frame, 0.5);
        EXPECT_EQ(r.v()->animation(), "action_6");
        EXPECT_FALSE(c->busy);
        EXPECT_EQ(c->alarm[1], 6 * 60);
        EXPECT_EQ(c->action_num, 5);
    };
    r.tap(c->tar_x, c->tar_y);
    r.tap(c->tar_x, c->tar_y); // before frame 10: ignored
    EXPECT_EQ(c->click_cur, 1);
    pause(10);
    r.tap(c->tar_x, c->tar_y);
    EXPECT_EQ(c->click_cur, 2);
    pause(20);
    r.tap(c->tar_x, c->tar_y);
    EXPECT_EQ(c->action_num, 6) << "the third tap finishes the step";
    EXPECT_EQ(c->click_cur, 0);
    ASSERT_TRUE(r.until_step(6, 300));

    // Step 10 again asks for three taps; this time the result runs out after the second tap,
    // before its pause at frame 20, as a short animation does.
    ASSERT_TRUE(r.play_to(10));
    r.tap(c->tar_x, c->tar_y);
    ASSERT_TRUE(r.run_until([&] { return r.v()->image_speed == 0; }, 120));
    r.tap(c->tar_x, c->tar_y);
    SkeletonInstance* sk = r.v()->skeleton();
    ASSERT_NE(sk, nullptr);
    sk->set_frame(sk->duration() * 60 - 0.5);
    ASSERT_TRUE(r.run_until([&] { return r.v()->image_speed == 0; }, 10));
    EXPECT_EQ(c->action_num, 10) << "held at its end as the second pause";
    EXPECT_FALSE(c->busy);
    r.tap(c->tar_x, c->tar_y);
    EXPECT_EQ(c->action_num, 11);
    ASSERT_TRUE(r.run_until([&] { return c->action_num == 11 && c->alarm[2] > 0; }, 300))
        << "the finale step begins";
}

TEST(RepairTaps, TheReminderFollowsThirteenSecondsAfterAStepAndWaitsForVoices) {
    Repair r;
    ASSERT_TRUE(r.boot());
    ASSERT_TRUE(r.open(0));
    ASSERT_TRUE(r.run_until([&] { return r.c()->action_cur == "click"; }, 900));
    const long long begun = r.g.frame();
    EXPECT_NEAR(r.c()->alarm[1], 13 * 60, 1);
    ASSERT_TRUE(r.run_until([] { return instance_exists<obj_help>(); }, 900));
    EXPECT_EQ(r.g.frame() - begun, 13 * 60);
    auto* h = instance_find<obj_help>();
    EXPECT_TRUE(h->click);
    EXPECT_DOUBLE_EQ(h->target_x, r.c()->tar_x);
    EXPECT_EQ(r.heard.back(), "action_repair/repair_wheel_pump_2_2.ogg");
    EXPECT_EQ(r.c()->alarm[1], 13 * 60);

    // A voice sounding when the next one falls due puts it off in 11-frame checks.
    r.frames(13 * 60 - 30);
    voice_play(false, "action_repair/repair_wheel_pump_1");
    const size_t heard = r.heard.size();
    r.frames(31);
    EXPECT_EQ(r.heard.size(), heard + 1) << "only the voice started here";
    EXPECT_GT(r.c()->alarm[1], 0);
    EXPECT_LE(r.c()->alarm[1], 11);
    ASSERT_TRUE(r.run_until([&] { return r.heard.size() == heard + 2; }, 60));
    EXPECT_EQ(r.heard.back(), "action_repair/repair_wheel_pump_2_2.ogg");

    // An accepted tap cancels it.
    r.tap(r.c()->tar_x, r.c()->tar_y);
    EXPECT_EQ(r.c()->alarm[1], -1);
    EXPECT_FALSE(instance_exists<obj_help>());
}
