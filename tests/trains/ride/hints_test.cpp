// The ride's hints when the child does nothing: in the tutorial ride the horn voice, the horn
// demonstration, the gas hint pushing the knob, the boarding demonstration at the first stop and
// then idle drag hints, each at its time and with its voice; in a later ride one horn
// demonstration only.
#include <gtest/gtest.h>

#include "shell/obj_hand.h"
#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/ride_hints_hands.h"

namespace {
const std::string v = "trains/games/inf_game/";
bool voice(const std::string& name) { return ride_voice_playing(v + name); }

// Runs the frames an alarm still needs, checking that nothing happened one frame before.
template <class F> void at_alarm(Ride& r, int alarm_left, F happened) {
    ASSERT_GT(alarm_left, 0);
    r.g.frames(alarm_left - 1);
    EXPECT_FALSE(happened()) << "one frame early";
    r.g.frames(1);
    EXPECT_TRUE(happened()) << "on time";
}
} // namespace

TEST(RideHints, TheTutorialShowsItselfToAnIdleChild) {
    Ride r(1);
    ASSERT_TRUE(r.enter());
    auto* h = r.hints();
    obj_we_we_tros* handle = ride_handle();
    EXPECT_FALSE(h->posadili || h->visadili || h->uskorili || h->posignalil || h->completed_gas_help);
    EXPECT_FALSE(r.pedal()->mt_enable) << "the knob waits for the gas hint";
    EXPECT_FALSE(handle->mt_enable);

    // 20 frames in: the horn voice; three seconds later the horn pulls itself.
    at_alarm(r, h->alarm[2], [&] { return voice("ph_light_tutor_drive"); });
    EXPECT_EQ(h->alarm[2], secs(3));
    at_alarm(r, h->alarm[2], [&] { return handle->helper_active; });
    EXPECT_TRUE(handle->draw_hand);
    EXPECT_TRUE(handle->md);
    EXPECT_TRUE(voice("ph_light_tutor_auto_beep"));
    EXPECT_TRUE(instance_find<obj_we_we_locom>()->we_we) << "the driver pulls the cord";
    at_alarm(r, handle->alarm[1], [&] { return handle->mt_enable && !handle->md && !handle->draw_hand; });

    // Five seconds after the run-in the gas hint pushes the knob 60 px and frees it.
    ASSERT_TRUE(r.g.run_until([&] { return r.pedal()->spawned; }, 400));
    const double knob = r.pedal()->x;
    at_alarm(r, h->alarm[1], [&] { return instance_exists<obj_helper_speed_up_inf>(); });
    EXPECT_TRUE(voice("ph_light_tutor_move_max")) << "the knob stands right of R - 350";
    EXPECT_TRUE(h->uskorili);
    r.g.frames(30);
    EXPECT_FALSE(instance_exists<obj_helper_speed_up_inf>());
    EXPECT_DOUBLE_EQ(r.pedal()->x, knob + 60);
    EXPECT_NEAR(r.ctrl()->need_speed, 13.4615 + 8.0769, 1e-3);
    EXPECT_TRUE(r.pedal()->mt_enable);
    EXPECT_TRUE(h->completed_gas_help);

    // At the first stop the boarding demonstration carries a passenger into wagon 1.
    ASSERT_TRUE(r.run_to_stop());
    EXPECT_EQ(h->alarm[2], secs(8)) << "the horn hint comes again after the first stop";
    EXPECT_EQ(h->alarm[1], -1) << "no gas hint at a stop";
    at_alarm(r, h->alarm[0], [] { return instance_exists<obj_helper_drug_chell_inf>(); });
    for (obj_chell* p : r.waiting())
        EXPECT_FALSE(p->mt_enable) << "nobody takes touches during the demonstration";
    ASSERT_TRUE(r.g.run_until([&] { return voice("ph_light_tutor_auto_loading"); }, 25));
    ASSERT_TRUE(r.g.run_until([&] { return r.ctrl()->ds_cleliki[0] != seat_free_record; }, 200));
    ASSERT_TRUE(r.g.run_until([&] { return r.waiting().size() == 3; }, 200));
    for (obj_chell* p : r.waiting())
        EXPECT_TRUE(p->mt_enable);

    // Then, idle, a drag hint from a passenger to a wagon with its voice.
    at_alarm(r, h->alarm[0], [&] { return h->alarm[3] > 0; });
    EXPECT_EQ(h->alarm[3], 40) << "slower before the first unloading hint";
    at_alarm(r, h->alarm[3], [&] { return instance_exists<obj_hand>(); });
    EXPECT_TRUE(voice("ph_light_tutor_loading_1") || voice("ph_light_tutor_loading_2"));
    EXPECT_EQ(h->alarm[0], secs(6));
    // A drag by the child takes the hand away and puts the next hint off to the idle time.
    obj_chell* p = r.waiting().front();
    r.g.press(0, p->x, p->y - 30);
    r.g.frames(1);
    EXPECT_FALSE(instance_exists<obj_hand>());
    r.g.move(0, p->x + 10, p->y - 40);
    r.g.frames(1);
    EXPECT_EQ(h->alarm[0], secs(6));
    r.g.release(0, p->x + 10, p->y - 40);
    r.g.frames(1);
}

TEST(RideHints, ALaterRideShowsTheHornOnceAndNoGasHintWhileMoving) {
    Ride r(0);
    ASSERT_TRUE(r.enter());
    auto* h = r.hints();
    obj_we_we_tros* handle = ride_handle();
    EXPECT_TRUE(h->posadili && h->visadili && h->uskorili && h->posignalil && h->completed_gas_help);
    EXPECT_TRUE(r.pedal()->mt_enable);
    at_alarm(r, h->alarm[2], [&] { return handle->helper_active; });
    EXPECT_TRUE(voice("ph_light_tutor_beep"));
    EXPECT_TRUE(h->first_tros_helper);
    r.g.frames(45);
    EXPECT_TRUE(handle->mt_enable) << "usable 45 frames later";
    bool again = false, gas = false;
    r.g.run_until(
        [&] {
            again = again || handle->helper_active;
            gas = gas || instance_exists<obj_helper_speed_up_inf>();
            return r.station()->cleaned;
        },
        3000);
    EXPECT_FALSE(again);
    EXPECT_FALSE(gas) << "the target speed stays above 1";
    // Five seconds after the stop the station hints begin.
    EXPECT_EQ(h->alarm[0], secs(5));
}

TEST(RideHints, AGasHintWhenTheTrainWaitsAfterADeparture) {
    Ride r(0);
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    ASSERT_TRUE(r.board_all());
    ASSERT_TRUE(r.wait_departure());
    auto* h = r.hints();
    EXPECT_EQ(h->alarm[1], secs(6)) << "the idle time after the departure";
    at_alarm(r, h->alarm[1], [] { return instance_exists<obj_helper_speed_up_inf>(); });
    EXPECT_TRUE(voice("ph_light_tutor_move")) << "the knob stands at its zero";
    const double knob = r.pedal()->x;
    r.g.frames(31);
    EXPECT_EQ(r.pedal()->x, knob) << "only the tutorial's first gas hint moves the knob";
}

TEST(RideHints, TheTutorialsFirstUnloadingHintLetsAPassengerOutItself) {
    Ride r(1);
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.serve_station());
    ASSERT_TRUE(r.run_to_stop());
    auto* h = r.hints();
    EXPECT_FALSE(h->visadili);
    r.g.frames(25);
    auto exits = [] {
        int n = 0;
        with<obj_chell>([&](obj_chell& p) { n += p.type == "exit"; });
        return n;
    };
    ASSERT_TRUE(r.tap_cloud());
    EXPECT_EQ(exits(), 0) << "clouds wait for the first unloading hint";
    EXPECT_EQ(instance_number<obj_vagons_oblachko>(), r.ctrl()->pasagirs_spawn);
    at_alarm(r, h->alarm[3], [&] { return instance_exists<obj_hand>(); });
    EXPECT_TRUE(h->visadili);
    EXPECT_EQ(exits(), 1) << "the hint's tap lets one out";
    EXPECT_TRUE(voice("ph_light_tutor_unloading_1") || voice("ph_light_tutor_unloading_2") ||
                voice("ph_light_tutor_unloading_3"));
    r.g.frames(5);
    ASSERT_TRUE(r.tap_cloud());
    EXPECT_EQ(exits(), 2) << "and from then on taps work";
}

TEST(RideHints, ALaterRidesHornHintWaitsForTheFingerOnTheKnob) {
    Ride r(0);
    ASSERT_TRUE(r.enter());
    auto* h = r.hints();
    obj_we_we_tros* handle = ride_handle();
    obj_pedal* p = r.pedal();
    ASSERT_GT(h->alarm[2], 1);
    // The child holds the knob from before the hint's time to well after it.
    r.g.press(0, p->x, p->y);
    r.g.frames(1);
    ASSERT_TRUE(p->md);
    r.g.frames(h->alarm[2] + 30);
    EXPECT_FALSE(handle->helper_active) << "no pull under the finger";
    EXPECT_FALSE(handle->draw_hand);
    EXPECT_FALSE(h->first_tros_helper) << "the hint is still to come";
    EXPECT_FALSE(voice("ph_light_tutor_beep"));
    r.g.release(0, p->x, p->y);
    r.g.frames(1);
    EXPECT_FALSE(p->md);

    // The knob answers the next finger at once.
    r.g.press(0, p->x, p->y);
    r.g.frames(1);
    EXPECT_TRUE(p->md) << "the pedal is not locked";
    r.g.release(0, p->x, p->y);
    r.g.frames(1);

    // With the finger gone the hint shows the horn, and lets the pedal go again after it.
    ASSERT_TRUE(r.g.run_until([&] { return handle->helper_active; }, secs(4) + 2));
    EXPECT_TRUE(voice("ph_light_tutor_beep"));
    EXPECT_TRUE(h->first_tros_helper);
    ASSERT_TRUE(r.g.run_until([&] { return !handle->helper_active; }, 60));
    r.g.press(0, p->x, p->y);
    r.g.frames(1);
    EXPECT_TRUE(p->md);
    r.g.release(0, p->x, p->y);
    r.g.frames(1);
}
