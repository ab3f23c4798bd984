// Play on the slot-column screen: the chosen cells settle, couple, the driver pulls the horn and
// the train drives off into the ride with exactly the chosen vehicles; leaving saves the record.
#include <gtest/gtest.h>

#include <cmath>

#include "core/obj_swap_room.h"
#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_hand.h"
#include "tests/support/looks_or_sound.h"
#include "tests/trains/assembly/assembly_fixture.h"
#include "trains/assembly_ride/obj_inf_sborka_helper.h"
#include "trains/assembly_ride/obj_locom_smoke.h"
#include "trains/assembly_ride/obj_we_we_locom.h"

namespace {
struct Train {
    obj_inf_sborka_el *loco = nullptr, *w1 = nullptr, *w2 = nullptr;
};
Train chosen(Assembly& a) {
    Train t;
    with<obj_inf_sborka_el>([&](obj_inf_sborka_el& e) {
        if (!e.rovnat) return;
        (e.line == 0 ? t.loco : e.line == 1 ? t.w1 : t.w2) = &e;
    });
    return t;
}

// What the screen watches of wagon 2 to start the ride: its back coupler, or its origin for a
// wagon whose skeleton could not be read.
double back_end_x(obj_inf_sborka_el& e) {
    double x = e.x;
    bone_world_x(e, "coup_b", x);
    return x;
}
} // namespace

TEST(DriveOff, PlayWithNoTouchTakesTheDefaultTrainIntoTheRide) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(3);
    auto* c = a.ctrl();
    const double home_x = c->x;
    a.g.touch(0, c->x, c->y);
    ASSERT_TRUE(c->play_pressed);
    const std::vector<std::string> train{"g30_locomotive_garage", "g18_carriage_restaurant_garage",
                                         "g18_carriage_restaurant_garage"};
    EXPECT_EQ(global.zagruzka_nabor, train);
    EXPECT_EQ(instance_number<obj_inf_sborka_helper>(), 0) << "Play drops the hints";
    EXPECT_EQ(c->img_blnd, 16777215);
    EXPECT_EQ(players_ending_with("fx_button"), 1) << looks_or_sound;
    for (auto* e : all_of<obj_inf_sborka_el>())
        EXPECT_FALSE(e->mt_enable);

    // The others leave their columns, accelerating from 25 to 50 pixels per frame.
    auto* above = a.column(1)[0];
    auto* below = a.column(1)[2];
    const int above_id = above->id;
    const double y_above = above->y, y_below = below->y;
    a.g.frames(1);
    EXPECT_NEAR(y_above - above->y, 26.5, 1.5) << "up";
    EXPECT_NEAR(below->y - y_below, 26.5, 1.5) << "down";

    Train t = chosen(a);
    ASSERT_TRUE(t.loco && t.w1 && t.w2);
    const int loco_id = t.loco->id, w1_id = t.w1->id, w2_id = t.w2->id;
    // The driver is a figure drawn in the cab: a locomotive whose skeleton is missing has none.
    auto* driver = instance_get_as<obj_we_we_locom>(t.loco->obj_we_we);
    EXPECT_NE(driver, nullptr) << looks_or_sound;
    // Settling on the rail; the first frame a chosen cell stands there, the driver pulls the horn.
    ASSERT_TRUE(a.g.run_until([&] { return c->postavili; }, 60));
    if (driver) {
        LOOKS_OR_SOUND();
        EXPECT_TRUE(driver->we_we);
        EXPECT_EQ(car_animation(*driver), "character_action_1");
        EXPECT_EQ(driver->image_speed, 2);
    }
    EXPECT_EQ(t.loco->alarm[1], 45);
    a.g.frames(20);
    EXPECT_FALSE(instance_exists(above_id)) << "removed at the end of its path";
    EXPECT_EQ(instance_number<obj_inf_sborka_el>(), 3);
    EXPECT_DOUBLE_EQ(c->x, home_x + 700) << "the Play button leaves and stays";
    for (auto* e : {t.loco, t.w1, t.w2})
        EXPECT_EQ(std::round(e->y), 300);
    // Coupled: the locomotive's back coupler on wagon 1's front one, wagon 2's front on its back.
    {
        LOOKS_OR_SOUND(); // drawn by the skeletons' coupler bones
        EXPECT_NEAR(bone_x(*t.loco, "coup_b"), bone_x(*t.w1, "coup_f"), 0.5);
        EXPECT_NEAR(bone_x(*t.w2, "coup_f"), bone_x(*t.w1, "coup_b"), 0.5);
    }
    EXPECT_NEAR(t.w1->image_xscale, 0.5, 1e-3);
    EXPECT_EQ(instance_number<obj_locom_smoke>(), 0);

    ASSERT_TRUE(a.g.run_until([&] { return t.w1->path_index >= 0; }, 45))
        << "driving off 45 frames after the pull";
    if (driver) {
        LOOKS_OR_SOUND();
        EXPECT_FALSE(driver->we_we);
        EXPECT_TRUE(driver->we_we_act_2) << "the driver lets go";
    }
    EXPECT_EQ(players_ending_with("games/mg_passagers/sound/railway_noise"), 1);
    for (auto* e : {t.loco, t.w1, t.w2})
        EXPECT_EQ(e->image_speed, 1);
    // The puffs rise from the locomotive's smoke bone: one without its skeleton keeps their time
    // and shows none.
    ASSERT_TRUE(a.g.run_until([&] { return t.loco->alarm[2] == 60; }, 11))
        << "the first puff, then one a second";
    EXPECT_TRUE(instance_exists<obj_locom_smoke>()) << "the first puff" << looks_or_sound;
    a.g.frames(1);
    if (auto* puff = instance_find<obj_locom_smoke>()) {
        EXPECT_EQ(puff->image_blend, 16777215) << looks_or_sound;
    }

    // Ten pixels a frame; the ride starts in the first frame in which wagon 2's back coupler
    // reaches the view's right edge, whatever has become of the cars ahead.
    const double right = global.view_x + global.game_width;
    bool passed_free_room = false, ahead_gone = false;
    double last_cb = back_end_x(*t.w2), last_x = t.w2->x;
    while (room == room_id("rm_inf_sborka")) {
        a.g.frames(1);
        passed_free_room = passed_free_room || room == room_id("rm_free_res");
        if (room != room_id("rm_inf_sborka")) break;
        ASSERT_TRUE(instance_exists(w2_id));
        ahead_gone = ahead_gone || !instance_exists(loco_id) || !instance_exists(w1_id);
        EXPECT_NEAR(t.w2->x - last_x, 10, 1e-9);
        last_x = t.w2->x;
        const double cb = back_end_x(*t.w2);
        ASSERT_LT(cb, right) << "still here although wagon 2 has passed the edge";
        last_cb = cb;
        ASSERT_LT(a.g.frame(), 100000);
    }
    EXPECT_TRUE(ahead_gone) << "the locomotive left the screen first";
    EXPECT_GE(last_cb + 10, right) << "the change came in the first frame at the edge";
    EXPECT_EQ(room, room_id("rm_wagons_mech"));
    EXPECT_FALSE(passed_free_room) << "no freeing pass";
    EXPECT_EQ(global.zagruzka_nabor, train);
    bool slide = false;
    with<obj_swap_room>([&](obj_swap_room& s) { slide = slide || s.type == 1; });
    EXPECT_TRUE(slide);
}

TEST(DriveOff, TheRedLocomotiveSmokesRedAndLeavingSavesTheRecord) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(3);
    a.drag(655, 288, 655, 88, 20); // the next locomotive: "g22_locomotive_garage"
    ASSERT_TRUE(a.settle());
    ASSERT_EQ(global.zagruzka_nabor[0], "g22_locomotive_garage");
    global.ud->mg_try_first = 5; // something the ride would change, to see the save
    a.g.touch(0, a.ctrl()->x, a.ctrl()->y);
    EXPECT_EQ(a.ctrl()->img_blnd, 11477451);
    ASSERT_TRUE(a.g.run_until(
        [] { return instance_exists<obj_locom_smoke>() && instance_find<obj_locom_smoke>()->f; }, 400));
    EXPECT_EQ(instance_find<obj_locom_smoke>()->image_blend, 11477451);
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_wagons_mech"), 600));
    EXPECT_EQ(global.zagruzka_nabor[0], "g22_locomotive_garage");
    EXPECT_EQ(read_json(a.g.save("userdata.json"))["mg_try_first"], 5);
}

TEST(DriveOff, PlayIsIgnoredWhileACellIsHeld) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(3);
    a.g.press(0, 400, 288);
    a.g.frames(1);
    a.ctrl()->on_mt_press(1); // another finger on Play
    a.g.frames(1);
    EXPECT_FALSE(a.ctrl()->play_pressed);
    a.g.release(0, 400, 288);
    a.g.frames(1);
    a.ctrl()->on_mt_press(1);
    EXPECT_TRUE(a.ctrl()->play_pressed);
}

TEST(DriveOff, TheBackButtonLeavesAndSavesTheRecord) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(3);
    global.ud->mg_try_first = 3;
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr) << "the shell's back button";
    a.g.touch(0, back->x, back->y);
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_menu"), 600));
    EXPECT_EQ(read_json(a.g.save("userdata.json"))["mg_try_first"], 3);
}

TEST(DriveOff, TheDriverHoldsTheHornThenLetsGoFrameByFrame) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(3);
    a.g.touch(0, a.ctrl()->x, a.ctrl()->y);
    obj_we_we_locom* driver = nullptr;
    ASSERT_TRUE(a.g.run_until(
        [&] {
            with<obj_we_we_locom>([&](obj_we_we_locom& d) {
                if (d.we_we) driver = &d;
            });
            return driver != nullptr;
        },
        60));
    // "character_action_1" has 18 frames: 9 at twice the rate, then the holding loop and the horn.
    ASSERT_TRUE(a.g.run_until([&] { return driver->we_we_act_1; }, 12));
    EXPECT_EQ(car_animation(*driver), "character_action_2");
    EXPECT_GE(driver->ssnd, 0);
    EXPECT_TRUE(audio_is_playing(driver->ssnd));
    const int horn = driver->ssnd;
    ASSERT_TRUE(a.g.run_until([&] { return driver->we_we_act_2; }, 45));
    std::vector<double> shown{driver->skeleton()->frame()}; // the let-go starts in the frame of the release
    bool horn_at_8 = false, horn_at_7 = true;
    while (driver->we_we_act_2) {
        a.g.frames(1);
        shown.push_back(driver->skeleton()->frame());
        if (driver->we_we_frames_rew == 8) horn_at_8 = audio_is_playing(horn);
        if (driver->we_we_frames_rew == 7) horn_at_7 = audio_is_playing(horn);
        ASSERT_LT(shown.size(), 40u);
    }
    ASSERT_EQ(shown.size(), 17u) << "17 steps back to the driving pose";
    for (size_t i = 0; i < shown.size() - 1; ++i)
        EXPECT_EQ(shown[i], 17.0 - double(i));
    EXPECT_TRUE(horn_at_8);
    EXPECT_FALSE(horn_at_7) << "the horn stops as the count reaches 7";
    EXPECT_EQ(car_animation(*driver), "character_racing");
}
