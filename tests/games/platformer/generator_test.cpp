// The level generator under the game's fixed seed: widths, shelf kinds, enemy counts and places.
#include <gtest/gtest.h>

#include <set>

#include "games/platformer/obj_healplatf_exit.h"
#include "games/platformer/obj_healplatf_platform.h"
#include "games/platformer/obj_healplatf_shield.h"
#include "tests/games/platformer/platformer_fixture.h"

namespace {
// Enters the platformer with a chosen save, then checks the blocks, the cell grid and the enemies
// of the level against each other. Most tests restart the room several times: rules that bind
// every layout are checked inside the loop, while shapes that need only turn up sometimes are
// counted and checked after it. A restart builds its level from the progress in platf(), so a test
// may change that first. Blocks, enemies and the control belong to one level and have to be
// fetched again after each restart.
std::vector<obj_healplatf_ground*> shelves() {
    // The first three blocks are the floor and the two walls.
    const auto& all = healplatf_blocks();
    return {all.begin() + 3, all.end()};
}
// Every ranged enemy stands where its column's first taken row, scanned from the top, has all
// three cells under it taken. Returns how many there are.
int check_ranged(const obj_healplatf_control& c) {
    int n = 0;
    with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) {
        // Types 1, 3 and 4 are the ranged ones; walkers (0 and 5) and the boss (2) follow other
        // placement rules.
        if (e.type != 1 && e.type != 3 && e.type != 4) return;
        ++n;
        // Inverts the placement formula: xstart 464 gives column 14, and ystart 342 gives j 12,
        // which is grid row 30. The casts drop any remainder, so the two equalities below are what
        // prove the enemy started exactly on the grid.
        const int col = static_cast<int>(e.xstart - 16) / 32, j = static_cast<int>(e.ystart + 42) / 32;
        EXPECT_EQ(32 * col + 16, e.xstart);
        EXPECT_EQ(32 * j - 42, e.ystart);
        EXPECT_GE(col, 14);
        EXPECT_LE(col, c.lvl_w - 6);
        // Grid row 18 lies at room y 0, hence the offset. The cells above the support must be
        // empty in all three columns; with j 0 there are none to check.
        for (int dc = -1; dc <= 1; ++dc) {
            EXPECT_NE(c.cell(col + dc, 18 + j), 0) << "column " << col + dc << " row " << 18 + j;
            for (int row = 18; row < 18 + j; ++row)
                EXPECT_EQ(c.cell(col + dc, row), 0) << "column " << col + dc << " row " << row;
        }
    });
    return n;
}
int count_type(int type) {
    int n = 0;
    with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) { n += e.type == type; });
    return n;
}
} // namespace

TEST(PlatformerLevels, StageZeroLevelZeroIsNarrowWithPassThroughShelvesAndOneWalker) {
    Platf p;
    ASSERT_TRUE(p.enter());
    bool some_shelf = false;
    for (int run = 0; run < 12; ++run) {
        if (run > 0) {
            ASSERT_TRUE(p.restart());
        }
        auto* c = p.ctrl();
        EXPECT_GE(c->lvl_w, 40);
        EXPECT_LE(c->lvl_w, 45);
        const auto& b = healplatf_blocks();
        ASSERT_GE(b.size(), 3u);
        EXPECT_EQ(b[0]->x, 0);
        EXPECT_EQ(b[0]->y, 544);
        // Block widths count cells while positions are pixels: at 40 cells the right wall stands
        // at x 1248.
        EXPECT_EQ(b[0]->w, c->lvl_w);
        EXPECT_EQ(b[1]->x, -320);
        EXPECT_EQ(b[2]->x, 32 * (c->lvl_w - 1));
        for (auto* s : shelves()) {
            EXPECT_TRUE(s->go_through);
            EXPECT_EQ(s->h, 1);
            EXPECT_GE(s->w, 3);
            EXPECT_LE(s->w, 8);
            // Pixels to grid row: a shelf at y 384 is in row 30, and one at y 192 in row 24. Rows
            // 29 and 30 form the lower tier, 23 and 24 the upper.
            const int row = static_cast<int>(s->y / 32) + 18;
            EXPECT_TRUE(row == 30 || row == 29 || row == 24 || row == 23) << row;
            // The grid marks a pass-through cell with 2 and a solid one with 1, so this ties the
            // block's flag to its cell.
            EXPECT_EQ(c->cell(static_cast<int>(s->x / 32), row), 2);
            some_shelf = true;
        }
        EXPECT_EQ(instance_number<obj_healplatf_enemy>(), 1);
        EXPECT_EQ(count_type(0), 1);
        EXPECT_EQ(instance_number<obj_healplatf_shield>(), 0);
        EXPECT_EQ(p.doc()->x, 112);
        EXPECT_EQ(instance_number<obj_healplatf_exit>(), 2);
        auto* plat = instance_find<obj_healplatf_platform>();
        ASSERT_NE(plat, nullptr);
        EXPECT_EQ(plat->x, 32 * (c->lvl_w - 7));
        // 12 px below the floor's top at 544.
        EXPECT_EQ(plat->y, 556);
    }
    // A level without shelves would skip the inner loop, so this makes sure its checks ran at
    // least once.
    EXPECT_TRUE(some_shelf);
}

TEST(PlatformerLevels, LevelNineDividesTheCountsAndAddsTheBoss) {
    Platf p(R"({"lvl":9})");
    ASSERT_TRUE(p.enter());
    auto* c = p.ctrl();
    EXPECT_DOUBLE_EQ(c->m_enemy_num, 1);
    EXPECT_DOUBLE_EQ(c->r_enemy_num, 3);
    ASSERT_EQ(count_type(2), 1);
    // Starts from any enemy only to have a valid pointer; the count of one asserted above
    // guarantees that the loop replaces it with the boss.
    auto* boss = instance_find<obj_healplatf_enemy>();
    with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) {
        if (e.type == 2) boss = &e;
    });
    EXPECT_EQ(boss->x, 32 * (c->lvl_w - 10) + 16);
    EXPECT_EQ(boss->y, 46);
    // The boss's xstart is the middle of the level, not where it stands. At a width of 40 it
    // stands at x 976 with xstart 640 and max_distance 480, so it begins 336 px off the middle,
    // within that distance.
    EXPECT_EQ(boss->xstart, 16 * c->lvl_w);
    EXPECT_EQ(boss->max_distance, 16 * (c->lvl_w - 10));
    EXPECT_EQ(count_type(0) + count_type(5), 1);
    // Ranged enemies stand only where all three cells under them are taken: at most three, and
    // some over a few levels.
    int ranged = 0;
    for (int run = 0; run < 6; ++run) {
        if (run > 0) {
            ASSERT_TRUE(p.restart());
        }
        const int n = check_ranged(*p.ctrl());
        EXPECT_LE(n, 3);
        // Equal counts mean that none of the ranged enemies is of type 3 or 4.
        EXPECT_EQ(count_type(1), n) << "stage 0 has only the plain spitter";
        ranged += n;
    }
    EXPECT_GT(ranged, 0);
}

TEST(PlatformerLevels, HighStagesLaySolidShelvesAndPillarsInTheGridAsTheirBlocks) {
    // Stage 12, level 8: the bias 3.4 makes most lower shelves solid and some pillars.
    Platf p(R"({"stg":12,"lvl":8})");
    ASSERT_TRUE(p.enter());
    // One counter for each shape, summed over all runs; each must end above zero, or the checks of
    // that shape would have passed without testing anything.
    int through = 0, solid = 0, pillars = 0, upper_solid = 0, ranged = 0;
    std::set<int> ranged_types;
    for (int run = 0; run < 12; ++run) {
        if (run > 0) {
            ASSERT_TRUE(p.restart());
        }
        auto* c = p.ctrl();
        for (auto* s : shelves()) {
            const int col = static_cast<int>(s->x / 32), row = static_cast<int>(s->y / 32) + 18;
            const bool lower = row == 30 || row == 29, upper = row == 24 || row == 23;
            ASSERT_TRUE(lower || upper) << row;
            ASSERT_GE(s->w, 3);
            ASSERT_LE(s->w, 8);
            int kind;
            if (s->go_through) {
                kind = 2;
                EXPECT_EQ(s->h, 1);
                ++through;
            } else if (s->h == 1) {
                kind = 1;
                lower ? ++solid : ++upper_solid;
                if (upper) {
                    EXPECT_GE(col, 10) << "solid upper shelves start at column 10 or later";
                }
            } else {
                // A pillar reaches from its shelf row down to the floor.
                kind = 1;
                EXPECT_TRUE(lower) << "pillars only on the lower tier";
                // From row 30 a pillar is 6 cells high and from row 29 it is 7. Both end in row
                // 35, the floor's own row (544 / 32 + 18).
                EXPECT_EQ(s->h, 36 - row);
                ++pillars;
            }
            // Every cell the block covers must carry its kind; a mismatch would mean that enemy
            // placement, which goes by the grid, disagrees with the blocks.
            for (int dc = 0; dc < s->w; ++dc)
                for (int r = row; r < row + s->h; ++r)
                    EXPECT_EQ(c->cell(col + dc, r), kind) << "column " << col + dc << " row " << r;
            // Nothing above a shelf on its own tier.
            EXPECT_EQ(c->cell(col, row - 1), 0);
        }
        ranged += check_ranged(*c);
        with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) {
            if (e.type == 1 || e.type == 3 || e.type == 4) ranged_types.insert(e.type);
        });
    }
    EXPECT_GT(through, 0);
    EXPECT_GT(solid, 0);
    EXPECT_GT(pillars, 0);
    EXPECT_GT(upper_solid, 0);
    EXPECT_GT(ranged, 0);
    EXPECT_EQ(ranged_types, (std::set<int>{1, 3, 4})) << "stage 12 has every spitter";
}

TEST(PlatformerLevels, StageEightHatsOnlyTheFirstWalker) {
    Platf p(R"({"stg":8})");
    ASSERT_TRUE(p.enter());
    auto* c = p.ctrl();
    EXPECT_DOUBLE_EQ(c->m_enemy_num, 9);
    // About 1.05, and exactly one shield comes of it.
    EXPECT_NEAR(c->h_num, 81.0 / 77, 1e-9);
    ASSERT_EQ(instance_number<obj_healplatf_shield>(), 1);
    auto* first = instance_find<obj_healplatf_enemy>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_type, 1);
    // The walker refers to its hat by instance id, so the only shield must be the one it wears.
    EXPECT_EQ(instance_find<obj_healplatf_shield>()->id, first->hat);
    EXPECT_EQ(count_type(0) + count_type(5), 9 - 0) << "every walker found a place";
    EXPECT_EQ(count_type(5), 3);
}

TEST(PlatformerLevels, WideStagesAreOneHundredCellsAndAnEditedHighStageStillGenerates) {
    Platf p(R"({"stg":19})");
    ASSERT_TRUE(p.enter());
    for (int run = 0; run < 4; ++run) {
        if (run > 0) {
            ASSERT_TRUE(p.restart());
        }
        EXPECT_GE(p.ctrl()->lvl_w, 97);
        EXPECT_LE(p.ctrl()->lvl_w, 100);
    }
    // Changed in memory only; the restart takes it from there without a new launch.
    platf().platf_stage = 20;
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(p.restart());
        EXPECT_EQ(p.ctrl()->lvl_w, 100);
    }
    // Stage 400 at the highest skill: the walkers' first column would lie past the level's end.
    platf().platf_stage = 400;
    platf().platf_pskill = 2;
    ASSERT_TRUE(p.restart());
    auto* c = p.ctrl();
    // 801 fits 400 * 2 + 1, just as stage 8 at skill 1 gives 9 above.
    EXPECT_DOUBLE_EQ(c->m_enemy_num, 801);
    int walkers = 0;
    with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) {
        // m_type 1 picks out the walkers. With a level 100 cells wide they must stand between x
        // 464 and 3024, columns 14 to 94.
        if (e.m_type != 1) return;
        ++walkers;
        EXPECT_GE(e.x, 32 * 14 + 16);
        EXPECT_LE(e.x, 32 * (c->lvl_w - 6) + 16);
    });
    // Not all 801 need to find a place; some must, and the level must then keep running.
    EXPECT_GT(walkers, 0);
    p.g.frames(2);
    EXPECT_EQ(p.g.current_room_name(), "rm_platformer");
}

TEST(PlatformerLevels, TheTerrainIsBakedAFrameLaterInPiecesSmallEnoughForAnySurface) {
    Platf p(R"({"stg":20})");
    ASSERT_TRUE(p.boot());
    p.g.touch(0, 420, 110);
    ASSERT_TRUE(p.g.run_until_room(room_id("rm_menu_platformer"), 300));
    p.g.frames(30);
    p.g.touch(0, 672, 268);
    ASSERT_TRUE(p.g.run_until([] { return healplatf_control() != nullptr; }, 300));
    // The wait stops as soon as the control exists, which is early enough to see the terrain still
    // unbaked.
    EXPECT_FALSE(terrain_baked());
    p.g.frames(2);
    EXPECT_TRUE(terrain_baked());
    int width = 0;
    for (const TerrainPiece& t : terrain_pieces()) {
        EXPECT_LE(t.w, terrain_piece_max);
        EXPECT_LE(t.h, terrain_piece_max);
        EXPECT_TRUE(sprite_exists(t.spr));
        // A finished piece lives on as a sprite, and its surface must be gone by then.
        EXPECT_FALSE(surface_exists(t.surf));
        // Only the top row of pieces is summed, since lower rows cover the same columns again. The
        // total is 3840 px, twenty cells more than the level's 100.
        if (t.y == 0) width += sprite_get_width(t.spr);
    }
    EXPECT_EQ(width, 32 * (100 + 20));
}
