// The drum assembly screen, opened directly: the guided first run spins each drum with a hand
// and presses Play for the child; without it the child spins and presses Play.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/obj_hand.h"
#include "tests/trains/assembly/assembly_fixture.h"
#include "trains/assembly_ride/obj_inf_sborka_poezda_baraban.h"
#include "trains/assembly_ride/obj_inf_sborka_poezda_controller.h"
#include "trains/assembly_ride/obj_spr_in_baraban.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/psevdo_banner.h"

namespace {
// Opens the drum room and drives it frame by frame, checking positions, sizes and the recorded
// train. The controller holds the ids of three drums; the helpers turn an id into a drum and read
// its chosen name through `id_element`. Play copies those choices into `global.zagruzka_nabor`,
// couples the chosen vehicles and drives them out to the ride. A record with the guide flag at 0
// leaves the child in charge, while the default record runs the hand demos first.
obj_inf_sborka_poezda_controller* drum_ctrl() { return instance_find<obj_inf_sborka_poezda_controller>(); }
obj_inf_sborka_poezda_baraban* drum(int id) { return instance_get_as<obj_inf_sborka_poezda_baraban>(id); }
std::string choice_of(obj_inf_sborka_poezda_baraban* b) {
    return b->list[static_cast<size_t>(b->id_element)];
}
// 1 means the guide is still to come, 0 that it is done; the value is read from the live record,
// not from the saved file.
double assembly_record_flag(Assembly&) { return global.ud->pass_tutor[0]; }
} // namespace

TEST(DrumScreen, TheDrumsAreBuiltDoubledWithTheFirstVehicleOnTheMiddleRow) {
    Assembly a(userdata_guide(0));
    ASSERT_TRUE(a.open("rm_inf_sborka_poezda"));
    auto* c = drum_ctrl();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->tutorial, 0);
    EXPECT_DOUBLE_EQ(c->x, global.view_x + global.game_width - 100) << "no guided run: Play is home";
    EXPECT_EQ(instance_number<psevdo_banner>(), 1);
    EXPECT_EQ(global.zagruzka_nabor, (std::vector<std::string>{"", "", ""}));
    const double xs[3] = {655, 400, 190};
    const int ids[3] = {c->b0, c->b1, c->b2};
    // Ring height is the doubled list times the 210 row pitch: 6 * 210 = 1260 for the locomotives
    // and 12 * 210 = 2520 for the wagons.
    const double ring[3] = {1260, 2520, 2520};
    for (int i = 0; i < 3; ++i) {
        auto* b = drum(ids[i]);
        ASSERT_NE(b, nullptr);
        SCOPED_TRACE(i);
        EXPECT_EQ(b->x, xs[i]);
        EXPECT_EQ(b->list.size(), i == 0 ? 6u : 12u);
        EXPECT_EQ(b->height_baraban, ring[i]);
        // The choice starts at the first entry of the second copy, so there are n rows above it to
        // spin to. For the locomotives n is 3: element 3 stands at 296 and element 0 at 296 - 630
        // = -334.
        const int n = static_cast<int>(b->list.size()) / 2;
        EXPECT_EQ(b->id_element, n);
        for (int e = 0; e < 2 * n; ++e) {
            auto* v = b->element(e);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->y, 296 + (e - n) * 210.0);
            EXPECT_EQ(v->x, xs[i]);
            EXPECT_TRUE(v->visible);
            EXPECT_EQ(i == 0, instance_exists(v->obj_we_we)) << "drivers ride the locomotives";
        }
    }
    EXPECT_EQ(choice_of(drum(c->b0)), "g16_locomotive_garage");
    EXPECT_EQ(choice_of(drum(c->b1)), "g17_racing");
    EXPECT_EQ(choice_of(drum(c->b2)), "g17_racing");
    a.g.frames(2);
    EXPECT_NEAR(drum(c->b1)->current()->image_xscale, 0.5, 1e-9) << "the middle vehicle is largest";
    EXPECT_NEAR(drum(c->b1)->element(0)->image_xscale, 0.4, 1e-9);
}

// The thresholds differ by direction: the choice changes 95 pixels up (296 to 201) but needs 115
// down (296 to 411), so the same 100 pixel spin counts one way only.
TEST(DrumScreen, SpinningUpOneHundredChangesTheChoiceAndDownDoesNot) {
    Assembly a(userdata_guide(0));
    ASSERT_TRUE(a.open("rm_inf_sborka_poezda"));
    auto* c = drum_ctrl();
    auto* b = drum(c->b1);
    a.g.frames(2);
    auto* v = b->current();
    a.g.press(0, 400, 296);
    a.g.frames(1);
    for (int i = 1; i <= 10; ++i) {
        a.g.move(0, 400, 296 + 10 * i);
        a.g.frames(1);
    }
    EXPECT_NEAR(v->y, 396, 1e-9);
    EXPECT_EQ(choice_of(b), "g17_racing") << "the choice stopped at 396, short of 411";
    a.g.release(0, 400, 396);
    // The finger is already up, so these steps are the drum's own movement back from 396.
    for (double want : {386, 376, 366}) {
        a.g.frames(1);
        EXPECT_NEAR(v->y, want, 1e-9) << "snapping back at 10 pixels per frame";
    }
    // From 366 the vehicle has 70 pixels left, 7 frames at that speed; the spare frames also show
    // that it stops at 296 and does not overshoot.
    a.g.frames(20);
    EXPECT_NEAR(v->y, 296, 1e-9);

    // At the end of this drag the old vehicle is at 196 and the next one, 210 below it, at 406, so
    // the new choice still has 110 pixels to snap.
    a.drag(400, 296, 400, 196, 10);
    EXPECT_EQ(choice_of(b), "g18_carriage_restaurant_garage") << "the current one passed 201";
    a.g.frames(30);
    EXPECT_NEAR(b->current()->y, 296, 1e-9);
}

TEST(DrumScreen, PlayWithoutSpinningCouplesTheFirstVehiclesAndDrivesIntoTheRide) {
    Assembly a(userdata_guide(0));
    ASSERT_TRUE(a.open("rm_inf_sborka_poezda"));
    auto* c = drum_ctrl();
    a.g.frames(2);
    a.g.touch(0, c->x, c->y);
    EXPECT_FALSE(c->visible);
    EXPECT_EQ(global.zagruzka_nabor,
              (std::vector<std::string>{"g16_locomotive_garage", "g17_racing", "g17_racing"}));
    auto cars = all_of<obj_spr_in_baraban>();
    ASSERT_EQ(cars.size(), 3u) << "only the chosen vehicles stay";
    obj_spr_in_baraban *loco = drum(c->b0)->current(), *w1 = drum(c->b1)->current(),
                       *w2 = drum(c->b2)->current();
    // The locomotive's target is its own place: it stands still while the wagons close up behind
    // it.
    EXPECT_EQ(loco->move_x, loco->x);
    EXPECT_EQ(w1->move_x, std::trunc(w1->move_x)) << "whole numbers";
    // State 6 is the point where the coupling is finished; the bone positions below would not
    // match before it.
    ASSERT_TRUE(a.g.run_until([&] { return c->baraban_id_tutorial == 6; }, 200));
    // The rear coupler of the vehicle in front must meet the front coupler of the one behind, and
    // the pair has to be checked by bones because the vehicles' own x values differ by their
    // lengths.
    EXPECT_NEAR(bone_x(*loco, "coup_b"), bone_x(*w1, "coup_f"), 1e-6) << "coupled";
    EXPECT_NEAR(bone_x(*w1, "coup_b"), bone_x(*w2, "coup_f"), 1e-6);
    EXPECT_EQ(players_ending_with("games/mg_passagers/sound/railway_noise"), 1);
    for (auto* v : {loco, w1, w2})
        EXPECT_EQ(v->image_speed, 1);
    // The last wagon is measured, so the 8 pixels also show that the whole train is pulled and not
    // just the locomotive.
    const double x0 = w2->x;
    a.g.frames(1);
    EXPECT_EQ(w2->x, x0 + 8);
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_wagons_mech"), 400));
    EXPECT_EQ(global.zagruzka_nabor,
              (std::vector<std::string>{"g16_locomotive_garage", "g17_racing", "g17_racing"}));
    auto saved = read_json(a.g.save("userdata.json"));
    EXPECT_EQ(saved["pass_tutor"][0], 0);
}

TEST(DrumScreen, TheGuidedRunSpinsEachDrumAndPressesPlayThroughToTheRide) {
    Assembly a; // the default record: the guide is still to come
    ASSERT_TRUE(a.open("rm_inf_sborka_poezda"));
    auto* c = drum_ctrl();
    ASSERT_EQ(c->tutorial, 1);
    const double right = global.view_x + global.game_width;
    EXPECT_EQ(c->x, right + 200) << "Play waits off the screen";
    for (int id : {c->b0, c->b1, c->b2}) {
        EXPECT_FALSE(drum(id)->mt_enable);
        auto* b = drum(id);
        const int n = static_cast<int>(b->list.size()) / 2;
        // With the middle row and those below it hidden, the demo has to bring a vehicle down from
        // the rows above.
        for (int e = 0; e < 2 * n; ++e)
            EXPECT_EQ(b->element(e)->visible, e < n) << "the middle and below hidden";
    }
    // The three demos in turn, the hand going down 5 pixels a frame from 106 to 486.
    const int ids[3] = {c->b0, c->b1, c->b2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* b = drum(ids[i]);
        ASSERT_TRUE(a.g.run_until([&] { return b->tutorial_prokrutka; }, seconds(4)));
        EXPECT_TRUE(b->mt_enable);
        // The hand is sampled wherever it happens to be, so the step is checked without relying on
        // the frame the demo began.
        const double hand = b->tutorial_prokrutka_y_hand;
        a.g.frames(1);
        EXPECT_EQ(b->tutorial_prokrutka_y_hand, hand + 5);
        // The whole way from 106 to 486 is 380 pixels, or 76 frames at 5 each, which fits the
        // limit of 100.
        ASSERT_TRUE(a.g.run_until([&] { return !b->tutorial_prokrutka; }, 100));
        EXPECT_EQ(b->tutorial_prokrutka_y_hand, 486);
        EXPECT_EQ(b->id_element, static_cast<int>(b->list.size()) / 2 - 1) << "the ring went one back";
        for (int e = 0; e < static_cast<int>(b->elements.size()); ++e)
            EXPECT_TRUE(b->element(e)->visible);
    }
    ASSERT_TRUE(a.g.run_until([&] { return c->baraban_id_tutorial == 5; }, seconds(2)));
    EXPECT_EQ(c->x, right - 100) << "Play slid in";
    // Four drum hints (voices 1, 1, 2, 3), then a tap on Play and the press 20 frames on.
    int hands = 0, last = 0;
    ASSERT_TRUE(a.g.run_until(
        [&] {
            // A hand counts as new when its id is above the last one seen, so one that stays up
            // for many frames is counted once.
            for (auto* h : all_of<obj_hand>())
                if (h->id > last) {
                    last = h->id;
                    ++hands;
                }
            return c->played;
        },
        seconds(6) * 4 + seconds(4) + 60));
    EXPECT_EQ(hands, 5);
    // One step back from the middle gives index 2 of the locomotives and index 5 of the wagons,
    // the last name of the first copy in both lists.
    EXPECT_EQ(global.zagruzka_nabor,
              (std::vector<std::string>{"g22_locomotive_garage", "g32_racing", "g32_racing"}));
    EXPECT_EQ(assembly_record_flag(a), 1) << "cleared only once the train has left";
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_wagons_mech"), 600));
    EXPECT_EQ(read_json(a.g.save("userdata.json"))["pass_tutor"][0], 0);
}

TEST(DrumScreen, PlayThatCannotCoupleReportsAndGoesToTheMenu) {
    Assembly a(userdata_guide(0));
    ASSERT_TRUE(a.open("rm_inf_sborka_poezda"));
    auto* c = drum_ctrl();
    a.g.frames(2);
    // Emptying the middle drum leaves the controller with a drum but no vehicle to couple, and
    // Play must still lead out of the room.
    for (auto* v : all_of<obj_spr_in_baraban>())
        if (v->parent_baraban == c->b1) instance_destroy(v);
    a.g.touch(0, c->x, c->y);
    EXPECT_TRUE(
        a.g.platform().analytics().sent("obj_inf_sborka_poezda_controller_leftpres_//1 ___s1=not_set"));
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_menu"), 200));
}
