// The stage rows of the nine stations as data, and what looking one up puts into the room.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/obj_spr.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "tests/trains/station/sound_rows.h"
#include "tests/trains/station/station_fixture.h"
#include "trains/station_building/building_sounds.h"
#include "trains/station_building/obj_oblako.h"
#include "trains/station_building/stage_decor.h"
#include "trains/station_building/stage_tables.h"

namespace {
// The numbers jump from 7 to 16, so the loops go through this list instead of counting up.
const std::vector<int> buildings = {0, 1, 2, 3, 4, 5, 6, 7, 16};

// The size check comes first because size() is unsigned: for a shorter name the subtraction would
// wrap and compare would throw. It also refuses a name that is nothing but the extension.
bool is_json(const std::string& f) { return f.size() > 5 && f.compare(f.size() - 5, 5, ".json") == 0; }
bool is_png(const std::string& f) { return f.size() > 4 && f.compare(f.size() - 4, 4, ".png") == 0; }

// The last sound index of a row, as listed: the number of actions its skeletons play.
int last_sound_index(int b, int s) { return sound_row_last_index().at(b).at(static_cast<size_t>(s)); }

// Adds up the three kinds of object a lookup puts into the room, so that one number shows whether
// a failed lookup left anything behind.
int spawned() {
    return instance_number<obj_oblako>() + instance_number<obj_spr_in_room>() +
           instance_number<obj_gbuild_decor>();
}
} // namespace

TEST(StageTables, NinetySevenRowsOfOneToFourFilesWithTheirStandIns) {
    std::map<int, int> expected = {{0, 15}, {1, 9},  {2, 15}, {3, 9}, {4, 15},
                                   {5, 9},  {6, 15}, {7, 5},  {16, 5}};
    int rows = 0;
    for (int b : buildings) {
        EXPECT_EQ(building_stage_count(b), expected[b]) << b;
        for (int s = 0; s < expected[b]; ++s) {
            // The row is read as plain data here, so walking through all of them needs no running
            // game.
            auto row = building_stage_row(b, s);
            ASSERT_TRUE(row) << b << "/" << s;
            ++rows;
            ASSERT_GE(row->files.size(), 1u);
            ASSERT_LE(row->files.size(), 4u);
            bool skeleton = false;
            for (const std::string& f : row->files) {
                EXPECT_TRUE(is_json(f) || is_png(f)) << f;
                skeleton = skeleton || is_json(f);
#ifdef GAME_STANDIN_DIR
                EXPECT_TRUE(std::filesystem::exists(std::string(GAME_STANDIN_DIR) + "/" + f)) << f;
#endif
            }
            EXPECT_TRUE(skeleton) << "every row has a master skeleton: " << b << "/" << s;
        }
        // Stages count from 0, so the count itself is the first index past the end: building 7 has
        // 5 rows, 0 to 4, and 5 must give nothing.
        EXPECT_FALSE(building_stage_row(b, expected[b])) << b;
        EXPECT_FALSE(building_stage_row(b, -1)) << b;
    }
    EXPECT_EQ(rows, 97);
}

TEST(StageTables, RowsAsTheTableGivesThem) {
    using F = std::vector<std::string>;
    const std::string h1 = "games/trains/h1/";
    struct Case {
        int b, s;
        F files;
    };
    // A sample of rows written out in full. The order of files counts in the comparison, and so do
    // repeats: row 0/14 names train_stage_3.json twice and both entries must stay.
    const std::vector<Case> cases = {
        {1, 0, {h1 + "building/decor/stage_1_bg_0.png", h1 + "building_int/section_1/stage_1_1.json"}},
        {1, 1, {h1 + "building/decor/stage_1_bg_0.png", h1 + "building_int/section_1/stage_1_2.json"}},
        {1, 2, {h1 + "building/decor/stage_1_bg_0.png", h1 + "building_int/section_1/stage_1_3.json"}},
        {1,
         5,
         {h1 + "building/decor/stage_2_bg_0.png", h1 + "building_int/section_2/vokzal_1_for_animation3.json",
          h1 + "building_int/section_2/g8_redcar_stages.json",
          h1 + "building_int/section_2/g8_redcar_stages2.json"}},
        {0,
         3,
         {"games/trains/h0/building/decor/stage_1_bg_0.png", "games/trains/h0/building/stage_4.json",
          "games/trains/h0/building/coal_dolly_.json"}},
        {0,
         10,
         {"games/trains/h0/building/section_2/stage_1_bg_0.png",
          "games/trains/h0/building/section_2/g12_railcrane_stages.json",
          "games/trains/h0/building/section_2/stage_7_fg.json"}},
        {0,
         14,
         {"games/trains/h0/building/section_3/train_stage_3.json",
          "games/trains/h0/building/section_3/train_stage_3.json",
          "games/trains/h0/building/section_3/characters_stage_3.json"}},
        {2,
         12,
         {"games/trains/h2/building/decor/stage_3_bg_0.png", "games/trains/h2/building/p3_stage_1.json"}},
        {3, 2, {"h3/building/decor/stage_1_bg_2.png", "h3/building/p1_stage_3.json"}},
        {4, 0, {"h4/building/p1_stage_1.json"}},
        {4, 12, {"h4/building/decor/stage_3_bg_1.png", "h4/building/p3_stage_1.json"}},
        {5, 8, {"h5/building/decor/p3_1_2 bg.png", "h5/building/p3_stage_2.json"}},
        {6,
         4,
         {"h6/building/decor/p2_s_bg.png", "h6/building/g53_stage1_.json", "h6/building/g2_tipper.json"}},
        {6, 13, {"h6/building/decor/p3_s2_bg.png", "h6/building/p3_stage_2.json"}},
        {7, 4, {"h7/building/decor/bg_orient_express.png", "h7/building/p5_stage_1.json"}},
        {16,
         1,
         {"games/trains/h16/building/decor/bg_magic.png", "games/trains/h16/building/p2_stage_1.json"}},
    };
    for (const Case& c : cases) {
        auto row = building_stage_row(c.b, c.s);
        // Stops the test before the row is read, since an empty result has no files to compare.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->files, c.files) << c.b << "/" << c.s;
    }
}

TEST(StageTables, CloudRowsAndDecorByStage) {
    // [building] -> the stages with clouds; building 0's middle section flies them lower.
    std::map<int, std::pair<int, int>> clouded = {{0, {0, 11}}, {1, {0, 6}},  {2, {0, 14}},
                                                  {3, {3, 8}},  {4, {4, 14}}, {5, {0, 8}},
                                                  {6, {1, 0}},  {7, {1, 0}},  {16, {1, 0}}};
    for (int b : buildings)
        for (int s = 0; s < building_stage_count(b); ++s) {
            auto row = building_stage_row(b, s);
            // Both ends belong to the range. The pair {1, 0} is an empty range, as no stage is at
            // least 1 and at most 0, so buildings 6, 7 and 16 have no clouds.
            const bool want = s >= clouded[b].first && s <= clouded[b].second;
            EXPECT_EQ(row->cloud_y.has_value(), want) << b << "/" << s;
            if (want) {
                // For building 0, stages 0 to 4 fly clouds at 70 and stages 5 to 11 at 90; cloudy
                // stages of other buildings stay at 70 whatever their number.
                EXPECT_EQ(*row->cloud_y, b == 0 && s >= 5 ? 90 : 70) << b << "/" << s;
            }
            size_t decor = 0; // decor pictures of the row
            // The conditions do not overlap, so their order does not matter. Building 0 goes 1, 6,
            // 5, 5, 5, 6 over stages 6 to 11, then 2 for stages 12 to 14; rows matching no
            // condition expect 0.
            if (b == 0 && s == 6) decor = 1;
            if (b == 0 && (s == 7 || s == 11)) decor = 6;
            if (b == 0 && s >= 8 && s <= 10) decor = 5;
            if (b == 0 && s >= 12) decor = 2;
            if (b == 2 && s >= 12) decor = 1;
            EXPECT_EQ(row->decor.size(), decor) << b << "/" << s;
            // Only the single decor entry of row 0/6 is a skeleton; the last test but one looks at
            // the object it makes.
            EXPECT_EQ(row->skeletal_decor, b == 0 && s == 6);
        }
    // These two rows both carry two decor pictures, but the second lies at a different depth in
    // each, so they cannot share one entry.
    auto r13 = building_stage_row(0, 13), r14 = building_stage_row(0, 14);
    EXPECT_EQ(r13->decor[1].depth, 10);
    EXPECT_EQ(r14->decor[1].depth, 9);
    EXPECT_EQ(r14->decor[1].file, "games/trains/h0/building/decor/perron_1_sd.png");
    // Building 2 borrows this picture from building 0's folder, so moving or renaming that file
    // affects both stations.
    auto w12 = building_stage_row(2, 12);
    EXPECT_EQ(w12->decor[0].file, "games/trains/h0/building/decor/spr_railroad.png");
    EXPECT_EQ(w12->decor[0].y, 453);
}

TEST(StageTables, SkeletonsPlayAsManyActionsAsTheirRowHasSounds) {
    Station st; // the assets root and the sprite store
    for (int b : buildings)
        for (int s = 0; s < building_stage_count(b); ++s) {
            // K from the sound list doubles as the number of actions: index 1 goes with "action_1"
            // and index K with the last one.
            const int k = last_sound_index(b, s);
            const auto row = building_stage_row(b, s);
            for (const std::string& f : row->files) {
                // Pictures hold no animations, so only the skeleton files of the row are checked.
                if (!is_json(f)) continue;
                int spr = load_animation(f);
                auto data = sprite_skeleton_data(spr);
                for (int n = 1; n <= k; ++n) {
                    // Each skeleton of the row is checked, not just the first, since all the
                    // layers change animation together.
                    EXPECT_GE(data->find_animation("action_" + std::to_string(n)), 0) << f << " action " << n;
                    // An idle is needed only between two actions: K = 4 asks for "action_1" to
                    // "action_4" but only "idle_1" to "idle_3", because the stage ends after its
                    // last action.
                    if (n < k) {
                        EXPECT_GE(data->find_animation("idle_" + std::to_string(n)), 0) << f << " idle " << n;
                    }
                }
                // Each sprite is dropped once its names are checked, so the skeletons of all the
                // rows do not pile up in the store.
                sprite_delete_safe(spr);
            }
        }
}

TEST(StageTables, LookingUpDressesTheRoomEachTimeAndMissesMakeNothing) {
    Station st;
    ASSERT_TRUE(st.to_menu());
    // Taken once the menu is open, so whatever that room already holds is not mistaken for
    // something a lookup made.
    const int before = spawned();
    // The pairs cover building numbers in the gap and outside the list, a negative stage, and the
    // first stage past the end of several buildings, such as 9 for building 1.
    for (auto [b, s] : std::vector<std::pair<int, int>>{{8, 0},
                                                        {9, 0},
                                                        {15, 0},
                                                        {17, 0},
                                                        {-1, 0},
                                                        {1, 9},
                                                        {1, -1},
                                                        {0, 15},
                                                        {7, 5},
                                                        {16, 5},
                                                        {100, 1}}) {
        // The object count is compared after every miss, so a lookup that spawns something before
        // it refuses would show at once.
        EXPECT_FALSE(get_building_stage(b, s)) << b << "/" << s;
        EXPECT_EQ(spawned(), before) << b << "/" << s;
    }
    // The functions for single stations refuse a bad stage in the same way as the general lookup.
    EXPECT_FALSE(london_stages(15));
    EXPECT_FALSE(ny_stages(-1));

    auto files = get_building_stage(1, 0);
    ASSERT_TRUE(files);
    // A cloudy row makes eight clouds. Nothing clears them between lookups, so the second cloudy
    // row below brings the total to sixteen.
    EXPECT_EQ(instance_number<obj_oblako>(), 8);
    EXPECT_TRUE(wizard_stages(0));
    EXPECT_EQ(instance_number<obj_oblako>(), 16) << "every lookup spawns its row again";

    EXPECT_TRUE(london_stages(7));
    // One object for each of the row's six decor pictures. The two lookups before it add none,
    // which is why the total can be tested directly.
    EXPECT_EQ(instance_number<obj_spr_in_room>(), 6);
    std::vector<std::pair<double, double>> at;
    with<obj_spr_in_room>([&](obj_spr_in_room& d) { at.emplace_back(d.x, d.y); });
    // The first and last positions pin down the order in which the pictures are visited as well as
    // where they stand.
    EXPECT_EQ(at.front(), std::make_pair(1070.0, 499.0));
    EXPECT_EQ(at.back(), std::make_pair(512.0, 374.0));

    // This row's decor is a skeleton, so it arrives as obj_gbuild_decor rather than as a picture
    // in the room.
    EXPECT_TRUE(get_building_stage(0, 6));
    auto* yard = instance_find<obj_gbuild_decor>();
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(yard->x, 512);
    EXPECT_EQ(yard->y, 303);
    ASSERT_NE(yard->skeleton(), nullptr);
    EXPECT_EQ(yard->skeleton()->animation(), "action_4");
    // The decor has its animation set but does not play it: with a speed of 0 it holds its frame.
    EXPECT_EQ(yard->image_speed, 0);
}

TEST(StageTables, OldStageCountLookupClampsItsBuilding) {
    global.stage_cnt.clear();
    // With no counts loaded the answer is 0; there is no last entry to clamp to.
    EXPECT_EQ(get_stages_cnt(3), 0);
    global.stage_cnt = {15, 9, 15};
    // Three counts make 0 to 2 the valid buildings, so 7 becomes 2. The clamped number is written
    // back to the global, not just used for the lookup.
    global.cur_build = 7;
    EXPECT_EQ(get_stages_cnt(0), 15);
    EXPECT_EQ(global.cur_build, 2);
    // The lower end works the same way: -3 becomes 0, whose count is 15.
    global.cur_build = -3;
    EXPECT_EQ(get_stages_cnt(), 15);
    EXPECT_EQ(global.cur_build, 0);
    // These globals outlive the test, so they are put back to an empty list and building 0 for
    // whatever runs next in the same process.
    global.stage_cnt.clear();
    global.cur_build = 0;
}
