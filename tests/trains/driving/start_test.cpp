// The start of a drive: the two door shapes away from the previous drive's, saved at once, and
// the scene, cab, lever and buttons as the layout has them.
#include <gtest/gtest.h>

#include <set>

#include "core/sprite_loading.h"
#include "shell/obj_btnBack.h"

#include "engine/skeleton/skeleton_instance.h"
#include "tests/trains/driving/driving_fixture.h"
#include "trains/driving_welding/driving/driver_shapes.h"

// Checks what a drive has set up by its first frames, and how the pair of door shapes is drawn
// from the record. The controller reads the previous pair, draws two other shapes, saves them at
// once and shows them through the scene's slots; the right door then fixes the figure and the turn
// animation. The later tests restart the drive many times and use the record as the channel: what
// it holds before a restart limits the draw, and what it holds afterwards is the new pair. Damaged
// pairs are fed in both from the save file and in the running record.
TEST(DrivingStart, TheLayoutTheDoorsAndTheIntro) {
    Drive d;
    ASSERT_TRUE(d.enter());
    obj_driver_controller* c = d.ctrl();
    EXPECT_EQ(c->depth, -50);
    EXPECT_EQ(global.afk_time_help, 6);
    EXPECT_NE(c->doors[0], c->doors[1]);
    // The figure and the animation must name the same door: index 0 is the left one, 1 the right.
    EXPECT_EQ(c->true_figure, c->doors[c->true_way_index]);
    EXPECT_EQ(c->true_anim_action, c->true_way_index == 0 ? "turn_left" : "turn_right");
    EXPECT_EQ(read_json(d.g.save("userdata.json"))["driver_last_figures"],
              nlohmann::json::array({c->doors[0], c->doors[1]}))
        << "saved in the room's first frame";

    obj_driver_entity* scene = d.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->x, 512);
    EXPECT_EQ(scene->y, 288);
    EXPECT_EQ(scene->depth, 0);
    EXPECT_TRUE(scene->movable);
    EXPECT_EQ(scene->animation(), "action_railway");
    EXPECT_EQ(scene->image_speed, 0);
    EXPECT_EQ(scene->frame(), 0) << "the train stands until the lever moves";
    SkeletonInstance* sk = scene->skeleton();
    ASSERT_NE(sk, nullptr);
    // Each door has slots for every shape, and those of its own shape alone may hold an
    // attachment. If door 0 has shape 5, its four parts for shape 5 are filled and those for the
    // other shapes are empty.
    for (int shape = 0; shape < driver_shape_count; ++shape)
        for (int door = 0; door < 2; ++door)
            for (int part = 0; part < 4; ++part) {
                const std::string slot = driver_door_slot(shape, door, part);
                EXPECT_EQ(sk->attachment(slot).empty(), c->doors[door] != shape) << slot;
            }
    // Two names written out in full, since the loop above takes its names from the same function
    // and would not notice a wrong one.
    EXPECT_EQ(driver_door_slot(1, 1, 3), "door_recktan_frame2");
    EXPECT_EQ(driver_door_slot(5, 0, 1), "door_triangle_01");

    int cabs = 0;
    // The scene and the cab are instances of the same type; is_main_anim tells them apart.
    with<obj_driver_entity>([&](obj_driver_entity& e) {
        if (e.is_main_anim) return;
        ++cabs;
        // The cab lies between the scene at depth 0 and the lever at -2, as a lower depth is drawn
        // in front.
        EXPECT_EQ(e.depth, -1);
        EXPECT_FALSE(e.movable);
        EXPECT_EQ(e.sprite_index, named_sprite("spr_cabin"));
    });
    EXPECT_EQ(cabs, 1);
    ASSERT_NE(d.lever(), nullptr);
    EXPECT_EQ(d.lever()->x, 713);
    EXPECT_EQ(d.lever()->y, 480);
    EXPECT_EQ(d.lever()->depth, -2);
    for (int side : {0, 1}) {
        obj_driver_btn* b = d.button(side);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->x, side == 0 ? 116 : 282);
        EXPECT_EQ(b->y, 490);
        EXPECT_FALSE(b->mt_enable) << "the buttons wait for the depot";
        EXPECT_EQ(b->anim_action, side == 0 ? "turn_left" : "turn_right");
        EXPECT_EQ(b->sprite_index, named_sprite(side == 0 ? "spr_btn_left" : "spr_btn_right"));
    }
    EXPECT_EQ(d.intro_voices(), 1);
    const int shown = c->panel_figure_index;
    // The wait is taken from the alarm itself, because entering the room has already used some of
    // its 2 s.
    d.g.frames(c->alarm[0] - 1);
    EXPECT_EQ(d.ctrl()->panel_figure_index, shown);
    d.g.frames(1);
    EXPECT_NE(d.ctrl()->panel_figure_index, shown) << "the panel changes 2 s in, then every second";
    EXPECT_EQ(d.ctrl()->alarm[0], room_speed);
}

TEST(DrivingStart, TheBackButtonLeavesAndTheDrivesShapesStaySaved) {
    Drive d;
    ASSERT_TRUE(d.enter());
    // Copied because the controller goes with the room when the back button leaves it.
    const auto doors = d.ctrl()->doors;
    d.g.frames(3);
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr) << "the shell's back button";
    d.g.touch(0, back->x, back->y);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_menu"), 600));
    const nlohmann::json saved = read_json(d.g.save("userdata.json"));
    EXPECT_EQ(saved["driver_last_figures"], nlohmann::json::array({doors[0], doors[1]}));
    EXPECT_EQ(saved["driver_tutor"], 1) << "the tutorial is due until the right door";
}

TEST(DrivingStart, AThousandDrivesNeverRepeatTheDrivesBefore) {
    Drive d(driven_before(2, 4));
    ASSERT_TRUE(d.enter());
    std::array<int, 2> before{2, 4};
    std::set<int> door0, door1;
    for (int n = 0; n < 1000; ++n) {
        // The first pass checks the drive already entered, whose previous pair 2 and 4 came from
        // the loaded record.
        if (n > 0) d.restart();
        obj_driver_controller* c = d.ctrl();
        ASSERT_NE(c, nullptr);
        const auto doors = c->doors;
        for (int door : {0, 1}) {
            ASSERT_GE(doors[door], 0);
            ASSERT_LT(doors[door], driver_shape_count);
            ASSERT_NE(doors[door], before[0]) << "drive " << n;
            ASSERT_NE(doors[door], before[1]) << "drive " << n;
        }
        ASSERT_NE(doors[0], doors[1]);
        // The record keeps the shapes as doubles, so the pair is converted before it is compared.
        ASSERT_EQ(record().driver_last_figures, (std::vector<double>{double(doors[0]), double(doors[1])}));
        door0.insert(doors[0]);
        door1.insert(doors[1]);
        // The pair just drawn is what the next drive has to avoid.
        before = doors;
    }
    // Avoiding the previous pair must not shut a shape out for good: each of the six turns up on
    // both doors.
    EXPECT_EQ(door0.size(), 6u);
    EXPECT_EQ(door1.size(), 6u);
}

TEST(DrivingStart, WithoutAPreviousPairDoorZeroTakesEveryShape) {
    Drive d;
    ASSERT_TRUE(d.enter());
    std::set<int> door0;
    int right_side = 0;
    for (int n = 0; n < 1000; ++n) {
        // Each drive saves its own pair, so the empty one is put back before every restart;
        // otherwise the last pair would limit the draw.
        record().driver_last_figures = {-1, -1};
        d.restart();
        door0.insert(d.ctrl()->doors[0]);
        ASSERT_NE(d.ctrl()->doors[0], d.ctrl()->doors[1]);
        // The index is 0 or 1, so the sum counts the drives whose right door is on the right. For
        // 1000 even draws the standard deviation is about 16, which puts the limits of 400 and 600
        // more than six of them away.
        right_side += d.ctrl()->true_way_index;
    }
    EXPECT_EQ(door0.size(), 6u);
    EXPECT_GT(right_side, 400);
    EXPECT_LT(right_side, 600) << "either side is the right one about half the time";
}

// A hand-edited or damaged record: the pair reads as none, with a debug line, and the drive goes
// on and saves a proper pair.
TEST(DrivingStart, ADamagedPairIsTakenAsNone) {
    // Each value is valid JSON but no pair of shapes: a wrong type, a wrong length, entries that
    // are not numbers, a shape beyond 5 or a fraction.
    const char* saved[] = {R"(3)",       R"([2])",     R"("2,4")", R"(["a","b"])", R"([9,1])",
                           R"([2.5,1])", R"([1,2,3])", R"([])",    R"({"a":1})"};
    for (const char* pair : saved) {
        SCOPED_TRACE(pair);
        Drive d(std::string(R"({"driver_tutor":0,"driver_last_figures":)") + pair + "}");
        ASSERT_TRUE(d.enter());
        EXPECT_TRUE(d.g.debug_has("driver_last_figures"));
        const auto doors = d.ctrl()->doors;
        EXPECT_NE(doors[0], doors[1]);
        EXPECT_EQ(read_json(d.g.save("userdata.json"))["driver_last_figures"],
                  nlohmann::json::array({doors[0], doors[1]}));
    }
}

TEST(DrivingStart, APairDamagedInTheRunningRecordDoesNotSteerTheDraw) {
    // Five of the six hold a valid 1 beside the damage. If that 1 were still honoured, door 0
    // could never be shape 1 and the set below would end at five, so the pair has to be dropped as
    // a whole.
    const std::vector<std::vector<double>> damaged = {{9, 1}, {2.5, 1}, {1}, {1, 2, 3}, {}, {1, -3}};
    Drive d;
    ASSERT_TRUE(d.enter());
    auto noted = [&] {
        int n = 0;
        for (const auto& line : d.g.debug())
            n += line.find("is no pair of shapes, taken as [-1, -1]") != std::string::npos;
        return n;
    };
    for (const auto& pair : damaged) {
        // The debug lines add up over the whole test, so each pair is judged by the difference.
        const int before = noted();
        std::set<int> door0;
        for (int n = 0; n < 200; ++n) {
            // Written again before each restart, because the drive before has replaced it with a
            // proper pair.
            record().driver_last_figures = pair;
            d.restart();
            door0.insert(d.ctrl()->doors[0]);
        }
        EXPECT_EQ(door0.size(), 6u) << "taken as [-1, -1], so door 0 may be any shape";
        // One line per restart: the damage is reported each time, and not twice for one drive.
        EXPECT_EQ(noted() - before, 200);
    }
}
