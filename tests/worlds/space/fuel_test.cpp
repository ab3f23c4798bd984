// The fuel station: the gun's drop and docking, the pump and gauge, the first visit and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_fsnd.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/fuel/fuel_parts.h"
#include "worlds/space/fuel/obj_g3_control.h"

namespace {
// These helpers look the instance up again on each call, so they follow whatever exists at that
// moment. The pump is destroyed once the gauge is full, so pump() can only be dereferenced before
// that.
obj_g3_gun* gun() { return instance_find<obj_g3_gun>(); }
obj_g3_pump* pump() { return instance_find<obj_g3_pump>(); }
obj_g3_station* column() { return instance_find<obj_g3_station>(); }
// Measured from the nozzle, not from the gun's origin, since the docking limit applies to the
// nozzle.
double nozzle_distance() {
    const auto n = gun()->nozzle();
    return std::hypot(n[0] - gas_inlet_x, n[1] - gas_inlet_y);
}
// The gun taken at its holder and let go where its nozzle lies `d` px right of the inlet.
void drop_gun_at(Space& s, double d) {
    auto* g = gun();
    const auto n = g->nozzle();
    // The finger moves the gun's origin, so the offset from nozzle to origin is added to the
    // wanted nozzle position. With d = 60 the nozzle ends 60 px right of the inlet and level with
    // it.
    const double gx = gas_inlet_x + d + (g->x - n[0]), gy = gas_inlet_y + (g->y - n[1]);
    s.g.drag(0, g->x, g->y, gx, gy, 5, false);
    // Checked while the finger is still down, because the gun starts to move once it is let go.
    EXPECT_NEAR(nozzle_distance(), d, 1e-6);
    s.g.release(0, gx, gy);
}
void press_pump(Space& s) { s.g.touch(0, pump()->x, pump()->y - 40); }
} // namespace

TEST(SpaceFuel, TheGunReturnsFromSixtyPixelsDocksFromLessAndThePumpFillsTheGaugeInFourStrokes) {
    Space s;
    ASSERT_TRUE(s.boot());
    // Marks the tutorial as done before the room opens, so that no first-visit hand carries the
    // gun during the test.
    global.setting.set_number("tutor_gas", 1);
    ASSERT_TRUE(s.open(6, "rm_gas"));
    ASSERT_NE(gun(), nullptr);
    EXPECT_EQ(gun()->x, 833);
    EXPECT_EQ(gun()->y, 173);
    EXPECT_EQ(gun()->depth, -11);
    EffectLog fx({"gc_drag_start", "gc_drag_success", "gc_drag_fail"});
    // The limit is exclusive: at exactly 60 px the gun goes home, at 59.9 it docks.
    drop_gun_at(s, 60.0);
    s.g.frames(1);
    fx.sample();
    EXPECT_FALSE(gun()->busy);
    // The distance is taken one frame after the release and again a frame later, which gives the
    // homeward speed of 24 px a frame. Docking is measured the same way below and is slower, at 15
    // px.
    const double d0 = std::hypot(gun()->x - 833, gun()->y - 173);
    s.g.frames(1);
    fx.sample();
    EXPECT_NEAR(d0 - std::hypot(gun()->x - 833, gun()->y - 173), 24, 1e-6);
    EXPECT_EQ(fx.heard.back(), "gc_drag_fail");
    // The position alone is not enough: path_index below 0 shows that the flight is over and the
    // gun can be taken again.
    ASSERT_TRUE(
        s.g.run_until([] { return gun()->x == 833 && gun()->y == 173 && gun()->path_index < 0; }, 60));
    EXPECT_EQ(gun()->depth, -11);

    drop_gun_at(s, 59.9);
    s.g.frames(1);
    EXPECT_TRUE(gun()->busy);
    EXPECT_EQ(gun()->sta, 0);
    const auto dock = gun()->docking_point();
    const double e0 = std::hypot(gun()->x - dock[0], gun()->y - dock[1]);
    s.g.frames(1);
    EXPECT_NEAR(e0 - std::hypot(gun()->x - dock[0], gun()->y - dock[1]), 15, 1e-6);
    // The change to the busy sprite marks the frame in which the gun is seated; the pump wakes 15
    // frames after it.
    ASSERT_TRUE(s.g.run_until([] { return gun()->sprite_index == named_sprite("spr_g3_gun_busy"); }, 60));
    fx.sample();
    EXPECT_EQ(fx.heard.back(), "gc_drag_success");
    const long long seated = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return pump()->act; }, 30));
    EXPECT_EQ(s.g.frame() - seated, 15);
    EXPECT_EQ(pump()->skeleton()->animation(), "pump_up");
    EXPECT_EQ(pump()->image_speed, 0.5);
    EXPECT_EQ(pump()->depth, -151);
    EXPECT_TRUE(column()->act);
    // Four strokes, each as soon as the pump is free; the gauge rises without stopping.
    // Four strokes, each as soon as the pump is free; the gauge rises without stopping.
    long long first_rise = -1;
    // Keeps the first frame in which the gauge has risen. It has to run on every frame, which is
    // why the strokes below step one frame at a time and do not use press_pump().
    auto watch = [&] {
        if (first_rise < 0 && column()->fill > 0) first_rise = s.g.frame();
    };
    for (int stroke = 0; stroke < 4; ++stroke) {
        // The pump is also busy during its waking animation, so the first stroke waits for that to
        // end.
        ASSERT_TRUE(s.g.run_until(
            [&] {
                watch();
                return !pump()->busy;
            },
            60));
        s.g.press(0, pump()->x, pump()->y - 40);
        s.g.frames(1);
        watch();
        s.g.release(0, pump()->x, pump()->y - 40);
        s.g.frames(1);
        watch();
        // A stroke raises the target f_max at once, to 0.25, 0.5, 0.75 and 1, while fill climbs
        // towards it over later frames.
        EXPECT_EQ(column()->f_max, 0.25 * (stroke + 1));
    }
    ASSERT_TRUE(s.g.run_until([] { return !pump()->busy; }, 60));
    press_pump(s); // a fifth stroke leaves the level at 1
    EXPECT_EQ(column()->f_max, 1);
    ASSERT_TRUE(s.g.run_until([] { return column()->fill == 1; }, 200));
    // The 1 is added because both the first frame of rise and the frame that reaches 1 are
    // counted.
    EXPECT_EQ(s.g.frame() - first_rise + 1, 84) << "frames of rise, empty to full";
    EXPECT_EQ(column()->fill, 1);
    // Both needles turn linearly with fill: 185 - 270 * fill and 90 - 175 * fill, each -85 when
    // full. At 0.5 they give 185 - 135 = 50 and 90 - 87.5 = 2.5.
    EXPECT_EQ(column()->mini_angle(), 185 - 270);
    EXPECT_EQ(column()->big_angle(), 90 - 175);
    // Fill is set by hand only to read the angles, and is put back to 1 before another frame runs,
    // so the ending still sees a full gauge.
    column()->fill = 0.5;
    EXPECT_EQ(column()->mini_angle(), 50);
    EXPECT_EQ(column()->big_angle(), 2.5);
    column()->fill = 1;
    // The end: the gun goes home, the pump fades, the praise, the next stage.
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_g3_pump>(); }, 30));
    ASSERT_TRUE(s.g.run_until([] { return gun()->x == 833 && gun()->path_index < 0; }, 60));
    EXPECT_TRUE(gun()->busy) << "home for good";
    ASSERT_TRUE(s.g.run_until([] { return global.room_next == room_id("rm_space_action_lvl"); }, 400));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 7);
}

TEST(SpaceFuel, TheFirstVisitCarriesTheGunAndSavesItsTutorialAfterTheFirstStroke) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(6, "rm_gas"));
    EXPECT_TRUE(gas_globals().first_tutor);
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_g2_hand>(); }, 600));
    auto* hand = instance_find<obj_g2_hand>();
    EXPECT_TRUE(hand->tutorial_fuel);
    ASSERT_TRUE(s.g.run_until([] { return gun()->busy; }, 40));
    ASSERT_TRUE(s.g.run_until([] { return pump()->act; }, 120));
    const long long woke = s.g.frame();
    // Existence is tested first, so that hand is not read when no hand is left.
    ASSERT_TRUE(s.g.run_until([&] { return instance_exists<obj_g2_hand>() && hand->pump_tap; }, 30));
    EXPECT_EQ(s.g.frame() - woke, 5) << "the carrying hand presses the waking pump";
    EXPECT_EQ(column()->f_max, 0) << "the press was ignored";
    EXPECT_EQ(tutor_flag("tutor_gas"), 0);
    // The pump ignores presses while busy, so the stroke that counts has to wait for the waking
    // animation to end.
    ASSERT_TRUE(s.g.run_until([] { return !pump()->busy; }, 60));
    press_pump(s);
    EXPECT_EQ(column()->f_max, 0.25);
    // The stroke has begun but not ended, so the flag is not saved yet. The default of 0 covers a
    // file without the key.
    EXPECT_EQ(read_json(s.g.save("setting.json")).value("tutor_gas", 0), 0);
    ASSERT_TRUE(s.g.run_until([] { return !pump()->busy; }, 60));
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_gas"], 1);
    EXPECT_FALSE(gas_globals().first_tutor);
}

TEST(SpaceFuel, LeavingBeforeTheFirstStrokeKeepsTheTutorialPending) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(6, "rm_gas"));
    // Leaves at the latest point that still counts as unfinished: the gun is docked and the pump
    // awake, but no stroke was made.
    ASSERT_TRUE(s.g.run_until([] { return pump()->act; }, 600));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    s.g.touch(0, back->x, back->y);
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_menu"), 300));
    EXPECT_EQ(read_json(s.g.save("setting.json")).value("tutor_gas", 0), 0);
}

TEST(SpaceFuel, APoseWithoutSizeScalesTheVehicleByOne) {
    Space s;
    ASSERT_TRUE(s.boot());
    // A zero width or height gives a scale of 1, which avoids a division by zero. Otherwise it is
    // 0.9 times the mean of the two ratios: 0.9 * (560 / 280 + 300 / 150) / 2 = 1.8.
    EXPECT_EQ(gas_vehicle_scale(560, 300, 0, 100), 1);
    EXPECT_EQ(gas_vehicle_scale(560, 300, 100, 0), 1);
    EXPECT_NEAR(gas_vehicle_scale(560, 300, 280, 150), 1.8, 1e-9);
    // A skeleton of one bone and no pictures draws nothing.
    const auto file = s.g.save_dir() / "empty_pose.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the skeleton is loaded from it.
    std::ofstream(file)
        << R"({"skeleton":{"width":0,"height":0},"bones":[{"name":"root"}],"animations":{"a":{}}})";
    bool ok = false;
    const int empty = sprite_add_skeleton(file.string(), &ok);
    ASSERT_TRUE(ok);
    const auto none = get_anim_dim(empty, "__setup");
    EXPECT_EQ(none[0], 0);
    EXPECT_EQ(none[1], 0);
    global.setting.set_number("tutor_gas", 1);
    ASSERT_TRUE(s.open(6, "rm_gas"));
    const auto dim = get_anim_dim(named_sprite("spr_g3_machine"), "__setup");
    EXPECT_NEAR(dim[0], 559, 1) << "the 560 x 300 garage pose";
    EXPECT_NEAR(dim[1], 299, 1);
    EXPECT_NEAR(dim[2], 280, 1);
    auto* car = instance_find<obj_g3_machine>();
    // The measured pose is about 559 x 299, so the scale comes out slightly above 0.9, near 0.902.
    EXPECT_NEAR(car->image_xscale, 0.9 * (560 / dim[0] + 300 / dim[1]) / 2, 1e-9);
    EXPECT_EQ(car->image_alpha, 0);
    EXPECT_FALSE(car->mt_enable);
}

namespace {
bool voice_on(const std::string& prefix) {
    bool on = false;
    // A match at position 0 means the name starts with the prefix, so any numbered take counts.
    with<obj_fsnd>([&](obj_fsnd& v) { on |= v.name.rfind(prefix, 0) == 0; });
    return on;
}
// Frames from now until a hint hand is made, or -1.
long long frames_to_hand(Space& s, int limit) {
    // A hand that is still there would meet the condition, so callers wait with hand_gone() before
    // they count to the next one.
    const long long from = s.g.frame();
    if (!s.g.run_until([] { return instance_exists<obj_g2_hand>(); }, limit)) return -1;
    return s.g.frame() - from;
}
void hand_gone(Space& s) {
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper; the
    // calling test goes on.
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_g2_hand>(); }, 300));
}
} // namespace

// A later visit: the gun hint 8 s after the intro, 9 s after each gun hint and 7 s after a drop
// away from the inlet; the pump hint 7 s after the waking animation and after each stroke, 9 s
// after each pump hint.
TEST(SpaceFuel, HintsComeAtTheirOwnTimesForTheGunAndThenThePump) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_gas", 1);
    ASSERT_TRUE(s.open(6, "rm_gas"));
    ASSERT_FALSE(gas_globals().first_tutor);
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_fsnd>(); }, 600)) << "the intro";
    // 8 s at 60 frames a second are 480 frames, counted from the end of the intro voice.
    EXPECT_NEAR(frames_to_hand(s, 600), 480, 1);
    long long hint = s.g.frame();
    auto* h = instance_find<obj_g2_hand>();
    EXPECT_EQ(h->xstart, 833);
    EXPECT_EQ(h->ystart, 173);
    EXPECT_EQ(h->tx, gas_inlet_x);
    EXPECT_EQ(h->ty, gas_inlet_y);
    EXPECT_FALSE(h->tutorial_fuel);
    EXPECT_TRUE(voice_on("space/ph_light_tutor_1_refueling_"));
    hand_gone(s);
    EXPECT_EQ(gun()->x, 833) << "the hand carried nothing";
    ASSERT_GT(frames_to_hand(s, 600), 0);
    // Counted from one hand's appearance to the next, so the time the hand is on screen is part of
    // the 540 frames.
    EXPECT_EQ(s.g.frame() - hint, 540) << "the next gun hint";
    hand_gone(s);

    drop_gun_at(s, 100);
    s.g.frames(1);
    // One frame has already run since the release, so 419 of the 420 remain.
    EXPECT_EQ(frames_to_hand(s, 600), 420 - 1) << "7 s after the drop";
    EXPECT_EQ(instance_find<obj_g2_hand>()->tx, gas_inlet_x);
    hand_gone(s);

    // Seated: the pump wakes and the gun hints stop.
    ASSERT_TRUE(s.g.run_until([] { return gun()->path_index < 0 && gun()->x == 833; }, 120));
    // The gun is let go with its nozzle right on the inlet, so it docks.
    drop_gun_at(s, 0);
    ASSERT_TRUE(s.g.run_until([] { return pump()->act; }, 200));
    EXPECT_EQ(gun()->alarm[0], -1);
    // The waking animation's end is a stroke's end: 7 s from there.
    ASSERT_TRUE(s.g.run_until([] { return !pump()->busy; }, 120));
    // The count starts in the very frame in which busy clears, so the full 420 frames remain.
    EXPECT_EQ(frames_to_hand(s, 600), 420);
    hint = s.g.frame();
    // The earlier hand is gone, so the pointer has to be fetched again.
    h = instance_find<obj_g2_hand>();
    EXPECT_EQ(h->xstart, pump()->x - 20);
    EXPECT_EQ(h->ystart, pump()->y - 100);
    EXPECT_EQ(h->tx, h->xstart) << "it presses where it stands";
    EXPECT_EQ(h->ty, h->ystart);
    EXPECT_FALSE(voice_on("space/ph_lets_fuel_pump_")) << "no pump voice from the hint itself on a later visit";
    hand_gone(s);
    EXPECT_EQ(column()->f_max, 0) << "the hint's hand never strokes on a later visit";
    ASSERT_GT(frames_to_hand(s, 600), 0);
    EXPECT_EQ(s.g.frame() - hint, 540) << "the next pump hint";
    hand_gone(s);
    ASSERT_FALSE(pump()->busy);
    press_pump(s);
    ASSERT_TRUE(s.g.run_until([] { return !pump()->busy; }, 120));
    EXPECT_EQ(column()->f_max, 0.25);
    EXPECT_EQ(frames_to_hand(s, 600), 420) << "7 s after the stroke";
}
