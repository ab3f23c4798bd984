// Exit clouds at a stop with seated passengers: a tap on a cloud (or on its wagon) lets the
// passenger out, who steps down, plays the leaving and goes; the seat is free again. The ride
// tutorial's flags are saved as its first two stations are done.
#include <gtest/gtest.h>

#include <set>

#include "core/user_data.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/car_skeleton.h"

namespace {
// The pointers hold only while the passengers live; a test that runs on until one is gone must
// keep its id instead.
std::vector<obj_chell*> leaving() {
    std::vector<obj_chell*> out;
    with<obj_chell>([&](obj_chell& p) {
        if (p.type == "exit") out.push_back(&p);
    });
    return out;
}

// Runs to the second stop with every seat taken and waits for the clouds to grow; the players of
// "start_bubble" seen meanwhile, by id.
std::set<int> to_second_stop(Ride& r) {
    // A set of ids counts a player once, however many frames it is seen in. The checks below are
    // EXPECT because ASSERT cannot be used in a function that returns a value, so a failed drive
    // is reported but the helper carries on.
    std::set<int> bubbles;
    EXPECT_TRUE(r.serve_station());
    EXPECT_TRUE(r.run_to_stop());
    for (int f = 0; f < 80; ++f) {
        // Looking before the frame runs also catches a sound that started on the very frame of the
        // stop.
        with<obj_snd>([&](obj_snd& s) {
            if (s.name.ends_with("start_bubble")) bubbles.insert(s.id);
        });
        r.g.frames(1);
    }
    return bubbles;
}

double slot_alpha(obj_vagon* w, const std::string& slot) {
    int colour = 0;
    // Starting at -1 keeps a slot whose alpha was not filled in from passing as an invisible one.
    double alpha = -1;
    w->skeleton()->slot_colour(slot, colour, alpha);
    return alpha;
}
} // namespace

TEST(ExitCloud, ATappedCloudLetsItsPassengerOutAndFreesTheSeat) {
    Ride r;
    ASSERT_TRUE(r.enter());
    const std::set<int> bubbles = to_second_stop(r);
    auto* c = r.ctrl();
    auto clouds = all_of<obj_vagons_oblachko>();
    ASSERT_GE(clouds.size(), 1u);
    ASSERT_EQ(static_cast<int>(clouds.size()), c->pasagirs_spawn) << "every seat drawn is taken";
    EXPECT_EQ(static_cast<int>(r.hints()->ds_obl.size()), c->pasagirs_spawn);
    EXPECT_EQ(bubbles.size(), 1u) << "the clouds' sound plays once, however many there are";
    for (auto* k : clouds) {
        // Seats 0 and 1 belong to the first wagon, 2 and 3 to the second, and the even seat is the
        // left one. Seat 3 therefore has its cloud 40 to the right of the second wagon, while a
        // left cloud is mirrored by its negative scale.
        obj_vagon* w = pasagir_pos_get_vagon(k->cl_pos);
        const bool left = k->cl_pos % 2 == 0;
        EXPECT_DOUBLE_EQ(k->x, w->x + (left ? -40 : 40));
        EXPECT_DOUBLE_EQ(k->y, w->y - 40);
        EXPECT_NEAR(k->image_xscale, left ? -0.4 : 0.4, 1e-5);
        EXPECT_NEAR(k->image_yscale, 0.4, 1e-5);
        EXPECT_EQ(k->depth, w->depth - 1);
    }

    obj_vagons_oblachko* k = clouds.front();
    // The id is taken now because the cloud will be destroyed, and its pointer must not be used
    // after that.
    const int seat = k->cl_pos, cloud_id = k->id;
    // This must be a copy: the tap resets the seat's entry, and the passenger who steps out is
    // compared with what it held before.
    const SeatRecord rec = c->ds_cleliki[static_cast<size_t>(seat)];
    obj_vagon* w = pasagir_pos_get_vagon(seat);
    const double wy = w->y;
    r.g.touch(0, k->x, k->y);
    EXPECT_TRUE(k->md) << "fading";
    EXPECT_EQ(players_ending_with("bubble_disappearance"), 1);
    EXPECT_EQ(c->ds_cleliki[static_cast<size_t>(seat)], seat_free_record);
    EXPECT_EQ(static_cast<int>(r.hints()->ds_obl.size()), c->pasagirs_spawn - 1) << "its anchor is gone";
    EXPECT_EQ(slot_alpha(w, seat_slot(seat)), 0) << "the seat shows empty";
    auto out = leaving();
    ASSERT_EQ(out.size(), 1u);
    obj_chell* p = out.front();
    const int pid = p->id;
    EXPECT_EQ(p->my_build, rec[0]);
    EXPECT_EQ(p->my_sk, rec[1]);
    EXPECT_FALSE(p->mt_enable);
    EXPECT_EQ(p->x, w->x);
    r.g.frames(12);
    // The passenger starts at the wagon's x and within 12 frames stands 100 to 140 below the
    // wagon's y, give or take one.
    EXPECT_GT(p->y, wy + 99) << "steps down";
    EXPECT_LT(p->y, wy + 141);
    // The record holds the build first and the skin number second, so {2, 4} gives "sk2_4".
    EXPECT_EQ(p->skeleton()->skin(), "sk" + std::to_string(rec[0]) + "_" + std::to_string(rec[1]));
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(cloud_id); }, 40)) << "the cloud fades away";
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(pid); }, 200)) << "leaves after its animations";
}

TEST(ExitCloud, ATappedWagonLetsOutThePassengerOfItsFirstCloud) {
    Ride r;
    ASSERT_TRUE(r.enter());
    to_second_stop(r);
    auto* c = r.ctrl();
    obj_vagons_oblachko* first = nullptr;
    // Takes the first cloud in instance order that is not already fading, which is the one the
    // wagon's tap is expected to choose.
    with<obj_vagons_oblachko>([&](obj_vagons_oblachko& o) {
        if (!first && !o.md) first = &o;
    });
    ASSERT_NE(first, nullptr);
    // A tap on the locomotive does nothing.
    r.g.touch(0, r.car(0)->x, r.car(0)->y + 20);
    EXPECT_TRUE(leaving().empty());
    EXPECT_FALSE(first->md);
    obj_vagon* fw = pasagir_pos_get_vagon(first->cl_pos);
    const int fseat = first->cl_pos;
    // The clouds sit 40 above the wagon's origin, so a point 20 below it aims at the wagon itself.
    r.g.touch(0, fw->x, fw->y + 20);
    EXPECT_TRUE(first->md);
    EXPECT_EQ(c->ds_cleliki[static_cast<size_t>(fseat)], seat_free_record);
    // Exactly one passenger leaves, even if the wagon carries two.
    EXPECT_EQ(leaving().size(), 1u);
}

TEST(ExitCloud, ACloudOverASeatEmptiedSinceOnlyFades) {
    Ride r;
    ASSERT_TRUE(r.enter());
    to_second_stop(r);
    auto* c = r.ctrl();
    obj_vagons_oblachko* k = all_of<obj_vagons_oblachko>().front();
    const int seat = k->cl_pos;
    // Empties the seat directly, without a tap, so that the cloud is left standing over nobody.
    c->ds_cleliki[static_cast<size_t>(seat)] = seat_free_record; // its passenger is no longer there
    event_user(*c, 1);
    r.g.frames(1);
    r.g.touch(0, k->x, k->y);
    EXPECT_TRUE(k->md);
    EXPECT_TRUE(leaving().empty()) << "nobody is made from an empty seat";
    EXPECT_EQ(c->ds_cleliki[static_cast<size_t>(seat)], seat_free_record);
    r.g.frames(40);
    // Only the tapped cloud is gone after its fade; the other seats keep theirs.
    EXPECT_EQ(instance_number<obj_vagons_oblachko>(), c->pasagirs_spawn - 1);
    // A passenger built from an empty record of -1 and -1 would have asked for a skin of this
    // name.
    EXPECT_FALSE(r.g.debug_has("sk-1_-1"));
}

TEST(ExitCloud, LeftoverCloudsFadeAtTheDeparture) {
    Ride r;
    ASSERT_TRUE(r.enter());
    to_second_stop(r);
    const int clouds = instance_number<obj_vagons_oblachko>();
    // Without a cloud to begin with, the final count of zero would prove nothing.
    ASSERT_GT(clouds, 0);
    // Tap only what is needed to seat the waiting passengers; the rest stay up until departure.
    ASSERT_TRUE(r.board_all());
    ASSERT_TRUE(r.wait_departure());
    // The same 40 frames that the first test allows a tapped cloud for its fade.
    r.g.frames(40);
    EXPECT_EQ(instance_number<obj_vagons_oblachko>(), 0);
}

TEST(ExitCloud, TheTutorialFlagsAreSavedAfterTheFirstAndSecondStations) {
    Ride r(1);
    ASSERT_TRUE(r.enter());
    EXPECT_EQ(r.ctrl()->tutorial, 1);
    ASSERT_TRUE(r.run_to_stop());
    ASSERT_TRUE(r.board_all());
    // Reads the saved file rather than the record in memory, so the flag must already have been
    // written when boarding ends. The drop flag stays 0 because no unloading has been done yet.
    auto rec = read_json(r.g.save("userdata.json"));
    EXPECT_EQ(rec["tutor_boarding"], 1);
    EXPECT_EQ(rec["tutor_drop"], 0);
    EXPECT_EQ(r.ctrl()->anal_tutor_boarding, 1);
    ASSERT_TRUE(r.wait_departure());
    // The flag below changes only once the train rolls, and after a departure it waits for the
    // pedal.
    r.set_pedal(ride_view_right() - 200);
    ASSERT_TRUE(r.g.run_until([&] { return user_data_get().pass_tutor[1] == 0; }, 60))
        << "rolling away from the first station ends the tutorial";
    ASSERT_TRUE(r.run_to_stop());
    ASSERT_TRUE(r.board_all());
    // The parsed record is a snapshot, so the file has to be read again after each step.
    rec = read_json(r.g.save("userdata.json"));
    EXPECT_EQ(rec["tutor_drop"], 1);
    EXPECT_EQ(r.ctrl()->anal_tutor_drop, 1);
    // Leaving the ride saves the record with the tutorial done.
    room_goto(room_id("rm_menu"));
    ASSERT_TRUE(r.g.run_until_room(room_id("rm_menu"), 30));
    rec = read_json(r.g.save("userdata.json"));
    EXPECT_EQ(rec["pass_tutor"][1], 0);
}
