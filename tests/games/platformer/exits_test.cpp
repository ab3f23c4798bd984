// The exit doors: the boosts offered when a level is clear, the countdown of a doc standing in front
// of a risen door, and what taking it does to the skill and the saved progress.
#include <gtest/gtest.h>

#include <set>

#include "engine/input/input.h"
#include "games/platformer/obj_healplatf_drone.h"
#include "games/platformer/obj_healplatf_exit.h"
#include "tests/games/platformer/platformer_fixture.h"

namespace {
std::vector<obj_healplatf_exit*> doors() {
    std::vector<obj_healplatf_exit*> out;
    with<obj_healplatf_exit>([&](obj_healplatf_exit& e) { out.push_back(&e); });
    return out;
}

// A new level of the progress as it stands, cleared at once; the doc's HP set first.
std::array<int, 2> clear_with_hp(Platf& p, double hp_ratio) {
    p.restart();
    p.doc()->hp = p.doc()->max_hp * hp_ratio;
    instance_destroy_all<obj_healplatf_enemy>();
    p.g.frames(1);
    auto d = doors();
    return {d[0]->boost_type, d[1]->boost_type};
}
} // namespace

TEST(PlatformerExits, TheBoostsOfferedFollowTheLevelAndTheDoc) {
    Platf p(R"({"lvl":1})");
    ASSERT_TRUE(p.enter());
    std::set<int> seen;
    for (int run = 0; run < 25; ++run) {
        const auto b = clear_with_hp(p, 1);
        EXPECT_NE(b[0], 0) << "never the medkit at full HP";
        EXPECT_NE(b[0], b[1]);
        seen.insert(b[0]);
        seen.insert(b[1]);
        for (auto* d : doors())
            EXPECT_TRUE(d->visible);
    }
    EXPECT_EQ(seen, (std::set<int>{4, 1, 2, 3, 8, 9}));
    // Below half HP the left door heals; at bullet-speed level 8 no speed boost.
    platf().platf_stats[5] = 8;
    for (int run = 0; run < 10; ++run) {
        const auto b = clear_with_hp(p, 0.4);
        EXPECT_EQ(b[0], 0);
        EXPECT_NE(b[1], 4);
    }
    // Level 9: the right door offers a gun the doc does not hold.
    platf().platf_lvl = 9;
    platf().platf_stats[1] = 1;
    for (int run = 0; run < 8; ++run) {
        const auto b = clear_with_hp(p, 1);
        EXPECT_TRUE(b[1] == 6 || b[1] == 7) << b[1];
    }
}

TEST(PlatformerExits, StandingStillInFrontOfARisenDoorTakesItAndAdaptsTheSkill) {
    Platf p(R"({"lvl":3,"skl":1.48})");
    ASSERT_TRUE(p.enter());
    instance_destroy_all<obj_healplatf_enemy>();
    p.g.frames(1);
    auto* door = doors()[0];
    ASSERT_TRUE(door->visible);
    p.g.frames(160); // risen
    EXPECT_NEAR(door->y, 460, 1);
    auto* d = p.doc();
    d->x = door->x;
    d->y = 544 - 0.1 - 29;
    d->bb_update();
    p.g.frames(5);
    EXPECT_GT(door->go_counter, 0);
    // A jump resets the count; standing again counts from the landing.
    p.g.key(vk_up);
    EXPECT_EQ(door->go_counter, 0);
    ASSERT_TRUE(p.g.run_until([&] { return d->on_ground; }, 80));
    const int stage_restarts = p.ctrl()->id;
    EXPECT_EQ(door->go_counter, 1);
    const int door_id = door->id;
    int frames = 1;
    // Taken, the door goes with the level at the end of that frame.
    while (instance_exists(door_id) && door->go_counter > 0 && frames < 60) {
        p.g.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 41) << "taken on the 41st frame of standing";
    p.g.frames(2);
    ASSERT_NE(p.ctrl(), nullptr);
    EXPECT_NE(p.ctrl()->id, stage_restarts) << "the next level";
    const auto saved = read_json(p.g.save(platf_save_file));
    EXPECT_EQ(saved["lvl"], 4);
    EXPECT_NEAR(saved["skl"].get<double>(), 1.48 * 1.04 * 0.97, 1e-9);
    EXPECT_NEAR(saved["skl"].get<double>(), 1.4930, 1e-4);
}

TEST(PlatformerExits, TheDoorOfLevelNineEndsTheStageInTheLevelMenu) {
    Platf p(R"({"stg":0,"lvl":9,"stt":[400,1,20,20,20,8]})");
    ASSERT_TRUE(p.enter());
    instance_destroy_all<obj_healplatf_enemy>();
    p.g.frames(1);
    auto* right = doors()[1];
    EXPECT_TRUE(right->boost_type == 6 || right->boost_type == 7);
    const int boost = right->boost_type;
    event_user(*right, 0);
    ASSERT_TRUE(p.g.run_until_room(room_id("rm_menu_platformer"), 600)) << p.g.current_room_name();
    const auto saved = read_json(p.g.save(platf_save_file));
    EXPECT_EQ(saved["stg"], 1);
    EXPECT_EQ(saved["lvl"], 0);
    EXPECT_EQ(saved["stt"][1], boost == 6 ? 2 : 0);
    EXPECT_EQ(saved["stgmenu"], 0) << "the menu has not shown the finish yet";
}

TEST(PlatformerExits, EachBoostTakenChangesTheSavedStatsOrDrone) {
    struct Case {
        int boost;
        int lvl, gun;
        std::array<double, 3> drone; // the drone setting the level is played with
        double hp_ratio;             // the doc's HP at the clear, of its 100
        double drone_hp;             // a drone's HP at the clear, when there is one
        std::array<double, 6> stt;
        std::array<double, 3> std_;
    };
    const Case cases[] = {
        {0, 0, 0, {0, 100, 5}, 0.4, 0, {100, 0, 5, 5, 5, 5}, {0, 100, 5}},
        {1, 0, 0, {0, 100, 5}, 1, 0, {120, 0, 6, 5, 5, 5}, {0, 100, 5}},
        {2, 0, 0, {0, 100, 5}, 0.7, 0, {70, 0, 5, 6, 5, 5}, {0, 100, 5}},
        {3, 0, 0, {0, 100, 5}, 1, 0, {100, 0, 5, 5, 6, 5}, {0, 100, 5}},
        {4, 0, 0, {0, 100, 5}, 1, 0, {100, 0, 5, 5, 5, 6}, {0, 100, 5}},
        {8, 1, 0, {0, 100, 7}, 1, 0, {100, 0, 5, 5, 5, 5}, {1, 140, 7}},
        {9, 1, 0, {0, 100, 7}, 1, 0, {100, 0, 5, 5, 5, 5}, {2, 140, 7}},
        {10, 0, 0, {1, 100, 5}, 1, 60, {100, 0, 5, 5, 5, 5}, {1, 80, 6}},
        {5, 9, 0, {0, 100, 5}, 1, 0, {100, 1, 5, 5, 5, 5}, {0, 100, 5}},
        {6, 9, 0, {0, 100, 5}, 1, 0, {100, 2, 5, 5, 5, 5}, {0, 100, 5}},
        {7, 9, 2, {0, 100, 5}, 1, 0, {100, 0, 5, 5, 5, 5}, {0, 100, 5}},
    };
    Platf p;
    ASSERT_TRUE(p.enter());
    for (const Case& c : cases) {
        SCOPED_TRACE("boost " + std::to_string(c.boost));
        if (!p.ctrl()) {
            // Back from the level menu that the last level of a stage led to.
            room_goto(room_id("rm_platformer"));
            ASSERT_TRUE(p.g.run_until([&] { return p.ctrl() != nullptr; }, 60));
        }
        // New levels of this progress until a door offers the boost.
        obj_healplatf_exit* door = nullptr;
        for (int run = 0; run < 40 && !door; ++run) {
            PlatfProgress& pr = platf();
            pr.platf_stage = 0;
            pr.platf_lvl = c.lvl;
            pr.platf_pskill = 1;
            pr.platf_stats = {100, double(c.gun), 5, 5, 5, 5};
            pr.drone_setting = {c.drone[0], c.drone[1], c.drone[2]};
            ASSERT_TRUE(p.restart());
            p.doc()->hp = p.doc()->max_hp * c.hp_ratio;
            if (c.drone_hp > 0) {
                auto* dr = instance_find<obj_healplatf_drone>();
                ASSERT_NE(dr, nullptr);
                dr->hp = c.drone_hp;
            }
            instance_destroy_all<obj_healplatf_enemy>();
            p.g.frames(1);
            for (auto* d : doors())
                if (d->boost_type == c.boost) door = d;
        }
        ASSERT_NE(door, nullptr) << "never offered";
        event_user(*door, 0);
        const auto saved = read_json(p.g.save(platf_save_file));
        ASSERT_TRUE(saved.contains("stt") && saved.contains("std")) << saved.dump();
        for (size_t i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(saved["stt"][i].get<double>(), c.stt[i]) << "stt " << i;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(saved["std"][i].get<double>(), c.std_[i]) << "std " << i;
        if (c.lvl == 9) {
            ASSERT_TRUE(p.g.run_until_room(room_id("rm_menu_platformer"), 600)) << p.g.current_room_name();
        } else {
            p.g.frames(1);
        }
    }
}
