// The exit doors: the boosts offered when a level is clear, the countdown of a doc standing in front
// of a risen door, and what taking it does to the skill and the saved progress.
#include <gtest/gtest.h>

#include <set>

#include "engine/input/input.h"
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
