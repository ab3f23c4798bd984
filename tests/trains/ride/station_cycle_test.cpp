// A whole station stop driven by touches: the approach and braking bring the station to rest at
// 512, the camera zooms in, the child drags every passenger into a seat, the next stretch is laid
// in a new theme behind a tunnel, and the train leaves with the "go" voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/runtime/maths.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "tests/support/looks_or_sound.h"
#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_parallax_controller.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/ride_ground.h"

namespace {
constexpr double w = ride_segment_w;

int go_voices() {
    return players_ending_with("ph_loading_go_1") + players_ending_with("ph_loading_go_2") +
           players_ending_with("ph_loading_go_3");
}
} // namespace

TEST(StationCycle, ApproachBrakingZoomBoardingAndTheNextStretch) {
    Ride r;
    ASSERT_TRUE(r.enter());
    r.g.frames(2);
    obj_bg_el* st = r.station();
    ASSERT_TRUE(st && st->is_station);
    const int theme = st->build, st_id = st->id;

    // The approach: the controls are taken from the child and the driver honks.
    ASSERT_TRUE(r.g.run_until([&] { return st->stoped_loc; }, 3000));
    obj_we_we_tros* handle = ride_handle();
    EXPECT_FALSE(r.pedal()->mt_enable);
    EXPECT_TRUE(r.pedal()->stop_run);
    EXPECT_DOUBLE_EQ(r.pedal()->x, ride_view_right() - 360);
    EXPECT_TRUE(handle->loc_in_vokzal);
    EXPECT_FALSE(handle->mt_enable);
    EXPECT_DOUBLE_EQ(handle->my_ypos, handle->my_start_y_pos - 500);
    auto* driver = instance_find<obj_we_we_locom>();
    EXPECT_TRUE(driver && driver->we_we) << "the driver honks" << looks_or_sound;
    EXPECT_EQ(handle->alarm[0], 45);

    ASSERT_TRUE(r.g.run_until([&] { return st->cleaned; }, 1000));
    EXPECT_EQ(st->x, 512) << "the station rests exactly at 512";
    EXPECT_EQ(r.ctrl()->speed_move, 0);
    EXPECT_EQ(r.ctrl()->need_speed, 0);
    EXPECT_TRUE(st->zoom);
    with<obj_bg_el>([&](obj_bg_el& s) {
        EXPECT_TRUE(s.x >= st->x || s.is_first) << "everything left of the station is gone";
        if (s.is_first) {
            EXPECT_EQ(s.sprite_index, -1) << "the first segment keeps no picture";
        }
    });
    r.g.frames(5);
    EXPECT_EQ(st->x, 512) << "and stays there";

    // Passengers at their offsets, each with its own skin.
    auto waiting = r.waiting();
    ASSERT_EQ(waiting.size(), 4u);
    std::vector<double> xs;
    std::set<int> skins;
    for (obj_chell* p : waiting) {
        xs.push_back(p->x);
        skins.insert(p->my_sk);
        EXPECT_GE(p->y, 438);
        EXPECT_LE(p->y, 475);
        EXPECT_EQ(p->skeleton()->skin(), "sk" + std::to_string(theme) + "_" + std::to_string(p->my_sk))
            << looks_or_sound;
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{212, 292, 432, 592}));
    EXPECT_EQ(skins.size(), 4u);

    // The zoom, and the back button keeping its place on the screen.
    r.g.frames(80);
    EXPECT_NEAR(st->zoom_size, 1.4, 1e-3);
    const View& cam = view0();
    EXPECT_NEAR(cam.w, 1024 / 1.4, 0.5);
    EXPECT_NEAR(cam.y, (575 - 575 / 1.4) / 2 + 200 * (1 - 1 / 1.4), 0.5);
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->image_xscale, 1 / 1.4, 1e-3);
    EXPECT_NEAR(back->x, cam.x + cam.w - 60 / 1.4, 0.5);

    // A passenger brought within 60 px of wagon 1 takes its left seat before the finger lifts. It
    // is held 30 px under the finger; a wagon without its seat bones seats it where it is dropped,
    // so it may be gone once seated.
    obj_vagon* w1 = r.car(1);
    obj_chell* p = waiting.front();
    const int pid = p->id, sk = p->my_sk;
    double fx = p->x, fy = p->y - 30;
    r.g.press(0, fx, fy);
    r.g.frames(1);
    EXPECT_TRUE(p->md);
    bool seated_early = false;
    for (int i = 1; i <= 20 && !seated_early; ++i) {
        fx = p->x + (w1->x - p->x) * 0.2;
        fy = p->y - 30 + (w1->y - p->y) * 0.2;
        r.g.move(0, fx, fy);
        r.g.frames(1);
        seated_early = r.ctrl()->ds_cleliki[0] != seat_free_record;
    }
    ASSERT_TRUE(seated_early);
    EXPECT_LT(point_distance(fx, fy + 30, w1->x, w1->y), 60);
    EXPECT_EQ(r.ctrl()->ds_cleliki[0], (SeatRecord{theme, sk}));
    if (auto* held = instance_get_as<obj_chell>(pid)) {
        EXPECT_FALSE(held->md) << "dropped by the wagon";
    }
    r.g.release(0, fx, fy);
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(pid); }, 200)) << "walks into the seat and goes";
    {
        LOOKS_OR_SOUND(); // the seated passenger drawn in the wagon
        const std::string shown = "chel_" + std::to_string(theme) + "_" + std::to_string(sk);
        EXPECT_EQ(w1->skeleton()->attachment("chel_0"), shown);
        int colour = 0;
        double alpha = 0;
        EXPECT_TRUE(w1->skeleton()->slot_colour("chel_0", colour, alpha));
        EXPECT_EQ(alpha, 1);
        EXPECT_EQ(w1->skeleton()->attachment("chel_1"), "chel_1") << "the right seat is still empty";
    }

    // The rest board; the station is done and the next stretch is laid in another theme.
    ASSERT_TRUE(r.board_all());
    EXPECT_EQ(r.ctrl()->count_finished_stations, 0);
    obj_bg_el* next = r.station();
    ASSERT_NE(next, st);
    EXPECT_DOUBLE_EQ(next->x, 512 + 13 * w);
    EXPECT_NE(next->build, theme);
    EXPECT_EQ(r.ctrl()->build, next->build);
    EXPECT_TRUE(r.ctrl()->show_progress);
    EXPECT_DOUBLE_EQ(r.ctrl()->world_dist, 13 * w);
    ASSERT_TRUE(r.wait_departure());
    EXPECT_EQ(go_voices(), 1) << "the first departure has its voice" << looks_or_sound;
    EXPECT_FALSE(st->zoom);

    // The theme changes inside the tunnel: old theme up to it, new theme after it.
    obj_bg_el* tunnel = nullptr;
    with<obj_bg_el>([&](obj_bg_el& s) {
        if (s.ind == kind_tunnel && std::fabs(s.x - (512 + 6.5 * w)) < 1) tunnel = &s;
    });
    ASSERT_NE(tunnel, nullptr);
    EXPECT_EQ(tunnel->build, theme);
    int before = 0, after = 0;
    with<obj_bg_el>([&](obj_bg_el& s) {
        if (&s == tunnel || s.is_first) return;
        if (s.x > 512 && s.x < tunnel->x) {
            ++before;
            EXPECT_EQ(s.build, theme) << s.x;
        } else if (s.x > tunnel->x) {
            ++after;
            EXPECT_EQ(s.build, next->build) << s.x;
        }
    });
    EXPECT_EQ(before, 5);
    EXPECT_EQ(after, 12) << "ten rails, the next station and its tunnel";
    obj_paralax_controller *old_bd = nullptr, *new_bd = nullptr;
    with<obj_paralax_controller>(
        [&](obj_paralax_controller& b) { (b.my_controller == st->id ? old_bd : new_bd) = &b; });
    ASSERT_TRUE(old_bd && new_bd);
    EXPECT_DOUBLE_EQ(old_bd->max_x(), tunnel->x) << "the old landscape ends at the tunnel's centre";
    EXPECT_GT(new_bd->min_x(), tunnel->x - w);
    EXPECT_LT(new_bd->min_x(), tunnel->x) << "the new one begins inside the tunnel";
    EXPECT_EQ(new_bd->build, next->build);

    // The train waits for the child; the next departure has no "go" voice.
    r.g.frames(30);
    EXPECT_EQ(r.ctrl()->speed_move, 0);
    r.set_pedal(ride_view_right() - 200);
    ASSERT_TRUE(r.g.run_until([&] { return st->zoom_size < 1.0001; }, 400)) << "zooms back out";
    ASSERT_TRUE(r.run_to_stop());
    EXPECT_FALSE(instance_exists(st_id)) << "the old station went at the new stop";
    const int waiting_next = static_cast<int>(r.waiting().size());
    EXPECT_GE(waiting_next, 1);
    EXPECT_LE(waiting_next, 4);
    r.g.frames(30);
    const int go_before = go_voices();
    ASSERT_TRUE(r.board_all());
    ASSERT_TRUE(r.wait_departure());
    r.g.frames(2);
    EXPECT_EQ(go_voices(), go_before) << "no voice at the second departure";
}

TEST(StationCycle, TheStationIsDoneWithinTenFramesOfTheLastSeat) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    obj_bg_el* st = r.stopped();
    r.g.frames(30);
    auto waiting = r.waiting();
    ASSERT_EQ(waiting.size(), 4u);
    for (size_t i = 0; i + 1 < waiting.size(); ++i) {
        const int id = waiting[i]->id;
        r.drag(waiting[i], r.car(1 + static_cast<int>(i) / 2)->x, r.car(1 + static_cast<int>(i) / 2)->y);
        ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(id); }, 300));
    }
    r.g.frames(40);
    EXPECT_FALSE(st->spawned_next) << "one passenger still waits";
    obj_chell* last = r.waiting().front();
    const int id = last->id;
    r.drag(last, r.car(2)->x, r.car(2)->y);
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(id); }, 300));
    const long long seated = r.g.frame();
    ASSERT_TRUE(r.g.run_until([&] { return st->spawned_next; }, 20));
    EXPECT_LE(r.g.frame() - seated, 11);
}

// Without the plain rails pictures the segments keep their places on the line: the train finds
// rails under it the whole way and comes to rest at the station.
TEST(StationCycle, WithoutThePlainRailsPicturesTheTrainStillRidesToTheStation) {
    RideWithout rw("bg_rails_", "_0");
    ASSERT_TRUE(rw.enter());
    Ride& r = rw.r;
    r.g.frames(2);
    obj_bg_el* st = r.station();
    ASSERT_TRUE(st && st->is_station);
    EXPECT_TRUE(r.g.debug_has("bg_rails_" + std::to_string(st->build) + "_0.png"));
    int off_rails = 0;
    ASSERT_TRUE(r.g.run_until(
        [&] {
            off_rails += !get_vagon_ground_points(r.car(0)->x).has_value();
            return st->cleaned;
        },
        4000));
    EXPECT_EQ(off_rails, 0);
    EXPECT_EQ(st->x, 512);
}

// Without the locomotive's skeleton the wagons still hang on behind it, where the child reaches
// them, and every passenger boards.
TEST(StationCycle, WithoutTheLocomotivesSkeletonTheWagonsFollowItAndEveryoneBoards) {
    PackWithout pack{"games/mg_passagers/test_trans/g30_locomotive_garage.json"};
    Ride r;
    pack.use();
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    EXPECT_TRUE(r.g.debug_has("g30_locomotive_garage.json"));
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_LT(r.car(i)->x, r.car(i - 1)->x);
        EXPECT_GT(r.car(i)->x, r.car(i - 1)->x - 300) << "coupled to the car ahead";
    }
    ASSERT_TRUE(r.board_all());
    EXPECT_TRUE(r.wait_departure());
}

// Without a wagon's skeleton the wagon stands coupled behind the car ahead, still while the train
// stands at the stop, and a passenger dropped on it boards it.
TEST(StationCycle, WithoutAWagonsSkeletonItStandsCoupledAndAPassengerBoardsIt) {
    PackWithout pack{"games/mg_passagers/test_trans/g17_racing.json"};
    Ride r;
    pack.use();
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    EXPECT_TRUE(r.g.debug_has("g17_racing.json"));
    r.g.frames(30);
    const double x1 = r.car(1)->x, x2 = r.car(2)->x;
    for (int f = 0; f < 4; ++f) {
        r.g.frames(1);
        EXPECT_EQ(r.car(1)->x, x1) << "the train stands, frame " << f;
        EXPECT_EQ(r.car(2)->x, x2) << "frame " << f;
    }
    EXPECT_LT(x1, r.car(0)->x);
    EXPECT_GT(x1, r.car(0)->x - 300) << "coupled to the locomotive";
    EXPECT_LT(x2, x1);
    EXPECT_GT(x2, x1 - 300) << "coupled to the wagon ahead";
    obj_chell* p = r.waiting().front();
    const int pid = p->id;
    r.drag(p, x1, r.car(1)->y);
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(pid); }, 200)) << "boards";
    EXPECT_NE(r.ctrl()->ds_cleliki[0], seat_free_record) << "in wagon 1's left seat";
}
