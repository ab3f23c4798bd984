// The hints when the child does nothing, and the first run's demos.
#include <gtest/gtest.h>

#include "shell/obj_hand.h"
#include "tests/trains/welding/welding_fixture.h"

namespace {
bool hand() { return instance_exists<obj_hand>(); }

// Frames until the condition holds, counted from now; -1 when it does not within the limit.
int frames_until(Welding& w, const std::function<bool()>& cond, int limit) {
    const long long f0 = w.g.frame();
    if (!w.g.run_until(cond, limit)) return -1;
    return int(w.g.frame() - f0);
}
} // namespace

TEST(WeldingHints, WelderHintsOfAnIdleChild) {
    Welding w(false, {.draw = false});
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    EXPECT_EQ(frames_until(w, hand, 500), 420) << "7 s after the room opened";
    EXPECT_EQ(players_named("trains/help/ph_light_tutor_repair_weld"), 1);
    EXPECT_EQ(instance_number<obj_w_helper_pointer>(), 1);
    EXPECT_EQ(w.welder()->lt_start_hand, false) << "no demo outside a first run";
    ASSERT_GT(frames_until(
                  w, [] { return !hand(); }, 400),
              0);
    // The hint object sees the hand gone on its next step and waits 9 s from there.
    EXPECT_EQ(frames_until(w, hand, 700), 541);
}

TEST(WeldingHints, HoldingTheWelderSkipsAHintAndLettingGoRestartsIt) {
    Welding w(false, {.draw = false});
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    ASSERT_TRUE(w.until_resting(&Welding::welder));
    obj_w_svarka* wl = w.welder();
    w.g.press(0, wl->x, wl->y);
    ASSERT_TRUE(w.g.run_until([] { return instance_find<obj_w_helper>()->first_helper[0] == 1; }, 500));
    EXPECT_FALSE(hand()) << "held when the timer fired: no hint";
    w.g.release(0, wl->x, wl->y);
    w.g.frames(1);
    EXPECT_FALSE(wl->welded);
    // Released before the weld: back to its rest place; the next hint 9 s after the release.
    // The release comes in the frame's begin step, before its alarms count down.
    EXPECT_EQ(frames_until(w, hand, 700), 539);
    EXPECT_TRUE(w.until_resting(&Welding::welder));
}

TEST(WeldingHints, FirstRunDemosOfEachTool) {
    Welding w(true, {.draw = true});
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    EXPECT_EQ(instance_number<obj_w_helper_pointer>(), 1) << "the first run's pointer over the crack";
    EXPECT_EQ(frames_until(
                  w, [&] { return w.welder()->lt_start_hand; }, 300),
              240);
    EXPECT_EQ(players_named("trains/help/ph_light_tutor_auto_repair_weld"), 1);
    // The demo hand fades in, then the welder runs to the nearer seam end and welds 20 px.
    obj_w_svarka* wl = w.welder();
    ASSERT_TRUE(w.g.run_until([&] { return wl->path_index >= 0 && wl->lt_hand_image_index == 1; }, 120));
    ASSERT_TRUE(w.g.run_until([&] { return wl->lt_perehvatil; }, 400));
    EXPECT_GT(w.dm()->welded_count(), 0) << "the demo welds what it passes";
    EXPECT_FALSE(hand()) << "no hint before the demo's end";
    EXPECT_EQ(frames_until(w, hand, 600), 480 - 1) << "the welder hint 8 s after the demo";

    ASSERT_TRUE(w.weld());
    const long long made = w.g.frame();
    obj_w_grinder* gr = w.grinder();
    EXPECT_TRUE(gr->tutor);
    ASSERT_TRUE(w.g.run_until([&] { return gr->hand_drag_draw; }, 300));
    // The welder's alarm makes the grinder before the hint object's alarms count down that frame.
    EXPECT_EQ(w.g.frame() - made, 149);
    EXPECT_EQ(players_named("trains/help/ph_light_tutor_auto_repair_polish"), 1);
    // The demo holds the grinder and carries it to the seam, then lets go.
    ASSERT_TRUE(w.g.run_until([&] { return gr->md; }, 120));
    ASSERT_TRUE(w.g.run_until([&] { return !gr->md; }, 400));
    EXPECT_GT(w.dm()->polished_count(), 0);

    ASSERT_TRUE(w.grind());
    const long long bulbs = w.g.frame();
    ASSERT_TRUE(w.g.run_until(hand, 300));
    EXPECT_EQ(w.g.frame() - bulbs, 180);
    obj_w_helper* h = instance_find<obj_w_helper>();
    auto* demo = instance_get_as<obj_w_bulb>(h->target_id_bulb);
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->my_color, w.sprayer()->true_color);
    EXPECT_TRUE(demo->md) << "held by the demo";
    w.g.frames(10);
    obj_hand* hd = instance_find<obj_hand>();
    ASSERT_TRUE(hd);
    EXPECT_DOUBLE_EQ(demo->x, hd->x) << "the bulb follows the hand";
    // The demo stops short: the bulb flies home and the first run goes on.
    ASSERT_TRUE(w.g.run_until([&] { return !demo->md; }, 300));
    EXPECT_TRUE(w.g.run_until([&] { return demo->x == demo->start_x && demo->y == demo->start_y; }, 120));
    EXPECT_EQ(read_json(w.g.save("userdata.json"))["first_run_tutor_welding"], 1);
}

TEST(WeldingHints, BulbHintAfterAMiss) {
    Welding w(false, {.draw = true}); // the tools' discs are made when they are first drawn
    ASSERT_TRUE(w.enter("g13_green_freight_car", 1));
    ASSERT_TRUE(w.weld());
    ASSERT_TRUE(w.grind());
    obj_w_pulver* p = w.sprayer();
    ASSERT_TRUE(w.g.run_until([&] { return p->x == global.view_x2 - 100; }, 120));
    obj_w_bulb* wrong = nullptr;
    with<obj_w_bulb>([&](obj_w_bulb& b) {
        if (b.my_color != p->true_color) wrong = &b;
    });
    ASSERT_TRUE(wrong);
    w.g.drag(0, wrong->x, wrong->y, p->slot_x(), p->slot_y(), 10);
    // The drop comes in the frame's begin step, before its alarms count down.
    EXPECT_EQ(frames_until(w, hand, 500), 419) << "7 s while no bulb hint has fired yet";
    EXPECT_EQ(players_named("trains/help/ph_light_tutor_repair_color"), 1);
    obj_hand* hd = instance_find<obj_hand>();
    ASSERT_TRUE(hd);
    ASSERT_TRUE(w.g.run_until([] { return !hand(); }, 400));
    ASSERT_TRUE(w.g.run_until([&] { return wrong->x == wrong->start_x && wrong->y == wrong->start_y; }, 120));
    w.g.drag(0, wrong->x, wrong->y, p->slot_x(), p->slot_y(), 10);
    EXPECT_EQ(frames_until(w, hand, 700), 539) << "9 s once a bulb hint has fired";
}

TEST(WeldingHints, OutsideAFirstRunTheWelderWeldsOnlyWhileHeld) {
    Welding w(false, {.draw = true});
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    ASSERT_TRUE(w.until_resting(&Welding::welder));
    obj_w_svarka* wl = w.welder();
    obj_w_dm* dm = w.dm();
    // Held still over the seam's middle, it welds the points under its disc.
    const auto& mid = w.ctrl()->trig_points[2];
    // From the left, so that the seam right of the middle stays open.
    w.g.drag(0, wl->x, wl->y, 300, 250, 30, false);
    for (int i = 1; i <= 30; ++i) {
        w.g.move(0, 300 + (mid[0] - 300) * i / 30, 250 + (mid[1] - 250) * i / 30);
        w.g.frames(1);
    }
    w.g.frames(3);
    const int welded = dm->welded_count();
    EXPECT_GT(welded, 0);
    EXPECT_LT(welded, int(dm->col_list.size()));
    // Let go 60 px below the seam: the way home crosses it near the point 40 px right of the
    // middle, which is still open, and welds nothing.
    size_t crossed = 0;
    while (crossed < dm->col_list.size() && dm->col_list[crossed][0] < mid[0] + 39)
        ++crossed;
    ASSERT_LT(crossed, dm->col_list.size());
    ASSERT_EQ(dm->col_list[crossed][2], 0);
    const double bx = mid[0] - 80, by = mid[1] + 60;
    for (int i = 1; i <= 20; ++i) {
        w.g.move(0, mid[0] + (bx - mid[0]) * i / 20, mid[1] + (by - mid[1]) * i / 20);
        w.g.frames(1);
    }
    const int held = dm->welded_count();
    w.g.release(0, bx, by);
    w.g.frames(1);
    EXPECT_FALSE(wl->welded);
    ASSERT_TRUE(w.until_resting(&Welding::welder));
    EXPECT_EQ(dm->welded_count(), held) << "the points welded stay welded, no new ones";
    EXPECT_EQ(dm->col_list[crossed][2], 0);
}
