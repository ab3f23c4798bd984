// The chain of a vehicle from the menu tile to the next vehicle, the saved number and its faults.
#include <gtest/gtest.h>

#include "engine/io/json.h"

#include "engine/audio/audio_system.h"
#include "services/mediation_child.h"
#include "shell/obj_bg.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_help.h"
#include "shell/obj_inter_transition.h"
#include "shell/obj_menu_game_button.h"
#include "tests/games/police_repair/repair_fixture.h"

TEST(RepairChain, VehicleZeroFromTheTileByTapsSavesVehicleOneAndRestartsWithIt) {
    Repair r;
    ASSERT_TRUE(r.boot());
    obj_menu_game_button* tile = nullptr;
    with<obj_menu_game_button>([&](obj_menu_game_button& b) {
        if (b.ind == 3) tile = &b;
    });
    ASSERT_NE(tile, nullptr);
    r.tap(tile->x, tile->y);
    ASSERT_TRUE(r.g.run_until_room(Repair::room(), 300));
    ASSERT_TRUE(r.run_until([] { return Repair::c() && Repair::v(); }, 30));
    // The next vehicle comes by restarting the same room, so the controller's id is what tells the
    // new run from the old.
    const int first = r.c()->id;
    EXPECT_EQ(r.v()->x, 512);
    EXPECT_EQ(r.v()->y, 287.5);
    ASSERT_TRUE(r.play_to(4));
    ASSERT_TRUE(r.act());
    // An empty current action after the last step marks the finale, when there is nothing left for
    // the player to do.
    ASSERT_TRUE(
        r.run_until([] { return Repair::c()->action_num == 5 && Repair::c()->action_cur.empty(); }, 600));
    r.tap(300, 400); // during the finale
    // The tap in the finale was not taken as a click on the vehicle.
    EXPECT_EQ(r.c()->click_cur, 0);
    ASSERT_TRUE(r.run_until([] { return Repair::c()->alarm[3] > 0; }, 600));
    // The frame on which the closing alarm is first seen armed. The number is still 0 then and
    // must change exactly 30 frames later.
    const long long passed = r.g.frame();
    EXPECT_EQ(r.saved(), 0);
    ASSERT_TRUE(r.run_until([&] { return r.saved() == 1; }, 60));
    EXPECT_EQ(r.g.frame() - passed, 30);
    EXPECT_EQ(r.g.current_room_name(), "rm_g13_action_repair");
    // Waits for a controller with another id; the room name alone would also match the one just
    // finished.
    ASSERT_TRUE(r.run_until([&] { return Repair::c() && Repair::c()->id != first && Repair::v(); }, 10));
    EXPECT_EQ(r.c()->rep_name, "punctured_wheel");
    EXPECT_EQ(r.c()->actions_count, 12);
    EXPECT_EQ(tran_ind, 1);
}

TEST(RepairChain, AfterVehicleElevenComesZeroThirtyFramesAfterTheInterstitialReturns) {
    Repair r;
    ASSERT_TRUE(r.boot());
    // The ad has to be loaded before the vehicle ends, so that there is an interstitial to show
    // after it.
    r.g.platform().ads().answer_inter_load(true);
    r.frames(1);
    ASSERT_TRUE(mediation_get()->int_load);
    ASSERT_TRUE(r.open(11));
    ASSERT_TRUE(r.run_until(
        [&] {
            if (instance_exists<obj_inter_transition>()) return true;
            // The result is ignored: between steps there may be nothing to do, and the next check
            // simply tries again.
            r.act();
            return false;
        },
        4000));
    ASSERT_TRUE(r.g.run_until_room(room_id("rm_universal_inter"), 30));
    ASSERT_TRUE(r.run_until([&] { return r.g.platform().ads().count("inter_show") == 1; }, 300));
    // Much longer than the 30 frames the change takes, so a countdown running behind the ad would
    // have altered the number by now.
    r.frames(100);
    EXPECT_EQ(r.saved(), 11) << "the room waits while the ad is away";
    r.g.platform().ads().answer_inter_closed();
    ASSERT_TRUE(r.g.run_until_room(Repair::room(), 300));
    const long long back = r.g.frame();
    ASSERT_TRUE(r.run_until([&] { return r.saved() != 11; }, 100));
    // Counted from the return to the repair room, not from the ad's closing; the 2 frames of slack
    // cover the room's start.
    EXPECT_NEAR(static_cast<double>(r.g.frame() - back), 30, 2);
    // Eleven is the last vehicle, so the count wraps to 0 instead of going to 12.
    EXPECT_EQ(r.saved(), 0);
}

TEST(RepairChain, TheBackButtonMidVehicleLeavesTheSavedNumber) {
    Repair r;
    // Enters vehicle 3 part of the way through, so there is progress that leaving could wrongly
    // save.
    ASSERT_TRUE(r.start(3, 1));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    r.tap(back->x, back->y);
    ASSERT_TRUE(r.g.run_until_room(room_id("rm_menu"), 300));
    EXPECT_EQ(r.saved(), 3);
    EXPECT_FALSE(instance_exists<obj_g13_control>());
    EXPECT_FALSE(instance_exists<obj_g13_item>());
}

TEST(RepairChain, VehicleEightWalksThroughItsPairsAndStepSounds) {
    Repair r;
    ASSERT_TRUE(r.boot());
    ASSERT_TRUE(r.open(8));
    auto* c = r.c();
    std::vector<std::string> one, two, steps;
    // Cuts each name down to the part from action_repair/ on, so that the comparison does not
    // depend on what stands before it. A name without that folder would make substr throw and fail
    // the test.
    for (int s : c->loaded_one)
        one.push_back(audio_get_name(s).substr(audio_get_name(s).find("action_repair/")));
    for (int s : c->loaded_two)
        two.push_back(audio_get_name(s).substr(audio_get_name(s).find("action_repair/")));
    for (int s : c->loaded_action)
        steps.push_back(audio_get_name(s).substr(audio_get_name(s).find("action_repair/")));
    // The first voice has no partner, so the pairs begin at 2: four steps have three pairs but
    // four sounds of their own.
    const std::string p = "action_repair/repair_pour_antifreeze_";
    EXPECT_EQ(one, (std::vector<std::string>{p + "2_1.ogg", p + "3_1.ogg", p + "4_1.ogg"}));
    EXPECT_EQ(two, (std::vector<std::string>{p + "2_2.ogg", p + "3_2.ogg", p + "4_2.ogg"}));
    const std::string snd = "action_repair/snd/pour_antifreeze/action_";
    EXPECT_EQ(steps, (std::vector<std::string>{snd + "1.ogg", snd + "2.ogg", snd + "3.ogg", snd + "4.ogg"}));
    ASSERT_TRUE(r.play_through());
    EXPECT_EQ(r.saved(), 9);
    // The order heard when each step is done promptly. Each instruction is followed by its step's
    // sound, except at the end, where the departure voice starts before the last sound. No second
    // voice of a pair appears, as those are the reminders.
    const std::vector<std::string> chain = {"action_repair/cars/repair_police_enter.ogg",
                                            p + "1.ogg",
                                            p + "2_1.ogg",
                                            snd + "1.ogg",
                                            p + "3_1.ogg",
                                            snd + "2.ogg",
                                            p + "4_1.ogg",
                                            snd + "3.ogg",
                                            "action_repair/cars/repair_police_exit.ogg",
                                            snd + "4.ogg"};
    EXPECT_EQ(r.heard, chain);
}

TEST(RepairChain, ASavedNumberThatIsNoVehicleStartsVehicleZero) {
    Repair r;
    ASSERT_TRUE(r.boot());
    // One past the last vehicle, a negative, a fraction, and a valid number stored as text: each
    // must be refused, the last for its type.
    const std::vector<nlohmann::json> bad = {12, -1, 3.5, "3"};
    for (const auto& value : bad) {
        // Text and numbers go in through different setters, so the type of the bad value reaches
        // the saved progress unchanged.
        if (value.is_string())
            global.gameProgress.set_text("action_repair", value.get<std::string>());
        else
            global.gameProgress.set_number("action_repair", value.get<double>());
        // The log keeps growing over the rounds, so only lines from here on count; otherwise the
        // first round's message would satisfy the later ones.
        const size_t lines = r.g.debug().size();
        room_goto_ext(Repair::room(), 0, true);
        ASSERT_TRUE(r.g.run_until_room(Repair::room(), 200));
        ASSERT_TRUE(r.run_until([] { return Repair::c() && Repair::v(); }, 30)) << value;
        EXPECT_EQ(r.c()->repair_num, 0) << value;
        EXPECT_EQ(r.c()->rep_name, "wheel_pump") << value;
        bool said = false;
        for (size_t i = lines; i < r.g.debug().size(); ++i)
            said |= r.g.debug()[i].find("action_repair: not a vehicle number") != std::string::npos;
        EXPECT_TRUE(said) << value;
        // Back to the menu, so that the next value is read by a fresh entry into the repair room.
        room_goto_ext(room_id("rm_menu"), 0, true);
        ASSERT_TRUE(r.g.run_until_room(room_id("rm_menu"), 200));
    }
}

TEST(RepairChain, FiftyRestartsKeepTheOpenStreamsBounded) {
    Repair r;
    ASSERT_TRUE(r.boot());
    ASSERT_TRUE(r.open(1));
    const int streams = audio_stream_count();
    // The same pattern as vehicle 8: with 12 steps there are 11 pairs and 12 step sounds, plus the
    // arrival, first and departure voices, 37 in all.
    EXPECT_GE(streams, 3 + 2 * 11 + 12);
    for (int i = 0; i < 50; ++i) {
        const int before = Repair::c()->id;
        room_restart();
        // Each restart must finish loading before the next, or the loop would not open a full set
        // of streams every time.
        ASSERT_TRUE(r.run_until([&] { return Repair::c() && Repair::c()->id != before && Repair::v(); }, 10));
    }
    // A single stream left open per restart would add 50, far above the slack of 2.
    EXPECT_LE(audio_stream_count(), streams + 2);
}

TEST(RepairChain, TheFinalesReminderWaitsForTheDepartureVoiceAndPointsAtNothing) {
    Repair r;
    ASSERT_TRUE(r.start(8, 2));
    auto* c = r.c();
    ASSERT_TRUE(r.act());
    // Vehicle 8 has four steps, so action 3 is its last, and the armed alarm is the reminder's.
    ASSERT_TRUE(r.run_until([&] { return c->action_num == 3 && c->alarm[1] > 0; }, 900));
    EXPECT_EQ(c->action_cur, "");
    // Thirteen seconds at 60 frames each, 780 frames, with one of slack for the frame it is seen
    // on.
    EXPECT_NEAR(c->alarm[1], 13 * 60, 1) << "armed as for every step";
    // Due while the departure voice speaks: it waits in 11-frame checks.
    ASSERT_TRUE(r.run_until([] { return Repair::voice_pending(); }, 60));
    // Brings the reminder due on the next frame, while the voice is still pending, instead of
    // waiting out the 13 seconds.
    c->alarm[1] = 1;
    r.frames(1);
    EXPECT_GT(c->alarm[1], 0);
    EXPECT_LE(c->alarm[1], 11);
    // Then nothing to point at and nothing to say: no hand, no reminder voice, not armed again.
    const size_t heard = r.heard.size();
    // Either the alarm runs out or the next vehicle is saved first; both end the time in which a
    // reminder could come.
    ASSERT_TRUE(r.run_until([&] { return c->alarm[1] <= 0 || r.saved() == 9; }, 900));
    EXPECT_FALSE(instance_exists<obj_help>());
    // Starts at the count taken above, so voices from before the reminder was due are left out.
    for (size_t i = heard; i < r.heard.size(); ++i)
        EXPECT_EQ(r.heard[i].find("_2.ogg"), std::string::npos) << r.heard[i];
    // The vehicle still goes on to the next.
    ASSERT_TRUE(r.run_until([&] { return r.saved() == 9; }, 1200));
}
