// Entering and leaving the race: the streams and sprites it opened go with it, every race object
// goes, and the next entry starts on a new terrain.
#include <gtest/gtest.h>

#include <vector>

#include "core/global.h"
#include "engine/audio/audio_sounds.h"
#include "engine/audio/audio_system.h"
#include "engine/gfx/sprite.h"
#include "games/police_race/obj_g14_hills.h"
#include "shell/obj_btnBack.h"
#include "tests/games/police_race/race_fixture.h"

TEST(RaceRoom, LeavingByTheBackButtonGivesEverythingBack) {
    Race r;
    ASSERT_TRUE(r.enter(0)); // a seed drawn as a child's entry draws it
    const uint64_t first_seed = r.ctrl()->seed;
    EXPECT_LT(first_seed, 100000000000ull);
    const int streams_in = audio_stream_count();
    EXPECT_GE(r.ctrl()->loaded.size(), 45u) << "7 voices and 38 effects";
    int open = 0;
    std::vector<int> handles;
    for (auto& [name, s] : r.ctrl()->loaded)
        if (s >= 0) ++open, handles.push_back(s);
    EXPECT_EQ(open, 45) << "every stand-in voice and effect opened";
    r.g.frames(30);
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    // The back button rides with the camera, at its place on the screen.
    EXPECT_NEAR(back->x - view0().x, back->xstart - global.deltaW, 1e-6);
    r.g.touch(0, back->x, back->y);
    ASSERT_TRUE(r.g.run_until_room(room_id("rm_menu"), 600));
    r.g.frames(5);
    EXPECT_FALSE(instance_exists<obj_g14_control>());
    EXPECT_FALSE(instance_exists<obj_g14_tran>());
    EXPECT_FALSE(instance_exists<obj_g14_ground>());
    EXPECT_FALSE(instance_exists<obj_g14_road_c>());
    EXPECT_FALSE(instance_exists<obj_g14_hills>());
    EXPECT_FALSE(physics_world_exists());
    r.g.frames(100); // a stream still sounding is freed once its play has ended
    int left = 0;
    for (int s : handles)
        left += audio_exists(s) ? 1 : 0;
    EXPECT_EQ(left, 0) << "the race's streams were given back";
    EXPECT_LE(audio_stream_count(), streams_in - 44);

    room_goto_ext(room_id("rm_g14_race"), 0, true);
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_control>(); }, 200));
    EXPECT_NE(r.ctrl()->seed, first_seed) << "a new terrain";
    EXPECT_EQ(r.ctrl()->count_ground, 10);
    EXPECT_EQ(instance_number<obj_g14_police>(), 1);
}
