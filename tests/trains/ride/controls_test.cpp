// The pedal and the horn handle: one at a time, the horn sounding while the handle is held, and
// both taken away at a station.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_we_we_locom.h"

namespace {
// A point on the handle's picture that shows below the view's top.
std::array<double, 2> grip(obj_we_we_tros* h) { return {h->x + 25, h->y + 280}; }
} // namespace

TEST(Controls, APulledHandleSoundsTheHornUntilTheDriverLetsGo) {
    Ride r;
    ASSERT_TRUE(r.enter());
    obj_we_we_tros* h = ride_handle();
    ASSERT_TRUE(r.g.run_until([&] { return h->mt_enable; }, 200)) << "free after the first horn hint";
    ASSERT_TRUE(r.g.run_until(
        [&] { return car_animation(*instance_find<obj_we_we_locom>()) == "character_racing"; }, 60));
    obj_we_we_locom* driver = instance_find<obj_we_we_locom>();
    const auto g0 = grip(h);
    r.g.press(0, g0[0], g0[1]);
    r.g.frames(1);
    EXPECT_TRUE(h->md);
    EXPECT_FALSE(r.hints()->we_we_need_help) << "the child found the horn";
    EXPECT_TRUE(driver->we_we);
    EXPECT_EQ(h->my_ypos, h->my_start_y_pos + 50);

    // While the handle is pulled the pedal takes no finger.
    obj_pedal* p = r.pedal();
    r.g.press(1, p->x, p->y);
    r.g.frames(1);
    EXPECT_FALSE(p->md);
    r.g.release(1, p->x, p->y);
    r.g.frames(1);

    r.g.frames(40);
    EXPECT_EQ(car_animation(*driver), "character_action_2") << "holding the cord";
    EXPECT_TRUE(driver->we_we_act_1);
    EXPECT_GE(driver->ssnd, 0);
    EXPECT_TRUE(audio_is_playing(driver->ssnd)) << "the horn sounds";
    r.g.release(0, g0[0], g0[1]);
    r.g.frames(1);
    EXPECT_FALSE(h->md);
    EXPECT_EQ(h->my_ypos, h->my_start_y_pos);
    EXPECT_TRUE(driver->we_we_act_2) << "letting go";
    ASSERT_TRUE(r.g.run_until([&] { return driver->ssnd < 0; }, 20)) << "the horn stops during the let-go";
    ASSERT_TRUE(r.g.run_until([&] { return car_animation(*driver) == "character_racing"; }, 20));

    // While the knob is held the handle takes no finger.
    r.g.press(0, p->x, p->y);
    r.g.frames(1);
    ASSERT_TRUE(p->md);
    const auto g1 = grip(h);
    r.g.press(1, g1[0], g1[1]);
    r.g.frames(1);
    EXPECT_FALSE(h->md);
    r.g.release(1, g1[0], g1[1]);
    r.g.release(0, p->x, p->y);
    r.g.frames(1);
}

TEST(Controls, AtAStationTheHandleGoesUpAndThePedalDown) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    r.g.frames(60);
    obj_we_we_tros* h = ride_handle();
    EXPECT_LT(h->y, h->my_start_y_pos - 400) << "out of reach above the view";
    EXPECT_TRUE(r.pedal()->hidden());
    EXPECT_GT(r.pedal()->y, ride_view_bottom() + 150) << "slid out of sight";
    ASSERT_TRUE(r.board_all());
    ASSERT_TRUE(r.wait_departure());
    r.g.frames(60);
    EXPECT_NEAR(h->y, h->my_start_y_pos, 1) << "back at its place";
    EXPECT_TRUE(h->mt_enable);
    EXPECT_FALSE(r.pedal()->hidden());
    EXPECT_NEAR(r.pedal()->y, ride_view_bottom() - 70, 1);
}
