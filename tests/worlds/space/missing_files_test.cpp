// The space stages with a file of the downloaded pack missing, as after a cut-off download: the
// stage still ends and the chain moves on as with the whole pack.
#include <gtest/gtest.h>

#include <cmath>

#include "core/saved_maps.h"
#include "tests/support/pack_without.h"
#include "engine/gfx/sprite.h"
#include "tests/worlds/space/space_fixture.h"
#include "tests/worlds/space/telescope_play.h"
#include "tests/worlds/space/wash_play.h"
#include "worlds/space/fuel/fuel_parts.h"
#include "worlds/space/info_wash/info_wash_parts.h"
#include "worlds/space/puzzle/obj_puzle_controll.h"
#include "worlds/space/puzzle/puzzle_part.h"

// The pump is what the child works: without its file it shows the stand-in picture, which
// takes the strokes, and the station fills and moves on.
TEST(SpaceMissingFiles, WithoutThePumpTheFuelStationStillFillsAndMovesOn) {
    PackWithout pack{"packs/games/space/minigames/g3_fueling/pump.json"};
    Space s({.draw = false}, &pack);
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_gas", 1);
    ASSERT_TRUE(s.open(6, "rm_gas"));
    EXPECT_TRUE(s.g.debug_has("g3_fueling/pump.json"));
    auto* pump = instance_find<obj_g3_pump>();
    EXPECT_EQ(pump->sprite_index, skeleton_fake) << "seen as the stand-in";
    auto* gun = instance_find<obj_g3_gun>();
    const auto n = gun->nozzle();
    s.g.drag(0, gun->x, gun->y, gas_inlet_x + (gun->x - n[0]), gas_inlet_y + (gun->y - n[1]), 5);
    ASSERT_TRUE(s.g.run_until([&] { return pump->act; }, 120));
    for (int stroke = 0; stroke < 4; ++stroke) {
        ASSERT_TRUE(s.g.run_until([&] { return !pump->busy; }, 60)) << "stroke " << stroke;
        s.g.touch(0, pump->x, pump->y - 40); // on the handle, as on the real pump
        s.g.frames(1);
    }
    EXPECT_EQ(instance_find<obj_g3_station>()->f_max, 1);
    ASSERT_TRUE(s.g.run_until([] { return global.room_next == room_id("rm_space_action_lvl"); }, 600))
        << "the station stays in rm_gas";
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 7);
}

TEST(SpaceMissingFiles, WithoutTheRoverTheTransportPuzzleStillMovesOn) {
    PackWithout pack{"packs/games/space/garage/r5_lunar_rover.json"};
    Space s({.draw = false}, &pack);
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_puzzle", 1);
    ASSERT_TRUE(s.open(15, "rm_puzzle"));
    EXPECT_TRUE(s.g.debug_has("garage/r5_lunar_rover.json"));
    for (int i = 0; i < 6; ++i) {
        puzzle_part* p = nullptr;
        with<obj_puzle_part>([&](obj_puzle_part& q) {
            if (!p && q.pos == 0 && !q.busy) p = &q;
        });
        ASSERT_NE(p, nullptr) << "part " << i;
        ASSERT_TRUE(s.g.run_until([p] { return !p->gliding(); }, 60));
        puzzle_slot* sl = nullptr;
        with<puzzle_slot>([&](puzzle_slot& q) {
            if (q.ind == p->ind &&
                (!sl || std::hypot(q.x - p->x, q.y - p->y) < std::hypot(sl->x - p->x, sl->y - p->y)))
                sl = &q;
        });
        ASSERT_NE(sl, nullptr);
        const double x0 = p->x, y0 = p->y, tx = sl->x, ty = sl->y;
        s.g.press(0, x0, y0);
        s.g.frames(1);
        for (int k = 1; k <= 20 && !p->busy; ++k) {
            s.g.move(0, x0 + (tx - x0) * k / 20, y0 + (ty - y0) * k / 20);
            s.g.frames(1);
        }
        s.g.release(0, tx, ty);
        ASSERT_TRUE(s.g.run_until([p] { return p->arrived; }, 120));
    }
    ASSERT_TRUE(s.g.run_until([] { return global.room_next == room_id("rm_rocket_control"); }, 400))
        << "the end show never ended";
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 16);
}

TEST(SpaceMissingFiles, TheFuelStageWithoutTheCapOrTheVehicleSkeletonStillMovesOn) {
    for (const char* file : {"packs/games/space/minigames/g3_fueling/anm_g3_cap.json",
                             "packs/games/space/garage/r5_lunar_rover.json"}) {
        SCOPED_TRACE(file);
        const PackWithout pack({file});
        Space s({.draw = false}, &pack);
        ASSERT_TRUE(s.boot());
        ASSERT_TRUE(s.open(6, "rm_gas"));
        // The pump pumped by taps whenever it is free, until the stage is over.
        EXPECT_TRUE(s.g.run_until(
            [&] {
                if (s.g.current_room_name() == "rm_space_action_lvl") return true;
                auto* pump = instance_find<obj_g3_pump>();
                if (pump && pump->act && !pump->busy && s.g.frame() % 4 == 0) s.g.touch(0, pump->x, pump->y - 40);
                return false;
            },
            1800));
        EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 7);
    }
}

// The spray and the rag are what the child works in the telescope cleaning: without either
// file the tool is still taken by its box, and the stage ends in the film as with the whole pack.
TEST(SpaceMissingFiles, WithoutTheSprayOrTheRagTheTelescopeIsStillCleaned) {
    for (const char* name : {"telescope_sprayer.json", "tryapka.png"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string("games/space/minigames/game_wash/info_wash_telescope/") + name;
        PackWithout pack{"packs/" + file};
        Space s({.draw = false}, &pack);
        ASSERT_TRUE(s.boot());
        global.setting.set_number("tutor_info_wash", 1);
        ASSERT_TRUE(s.open(3, "rm_info_wash"));
        EXPECT_TRUE(s.g.debug_has(file));
        auto* spray = instance_find<obj_spray>();
        s.g.drag(0, spray->x, spray->y, 760, 300, 10, false);
        ASSERT_TRUE(s.g.run_until([&] { return spray->stage_end; }, 400)) << spray->cnt_spray << " sprays";
        s.g.release(0, 760, 300);
        ASSERT_TRUE(s.g.run_until([&] { return spray->path_index < 0; }, 60));
        auto* rag = instance_find<obj_clout>();
        ASSERT_NE(rag, nullptr);
        ASSERT_NO_FATAL_FAILURE(rub_the_lens_clean(s, *rag));
        ASSERT_TRUE(s.g.run_until_room(room_id("rm_movie"), 400));
        EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 4);
    }
}

// The brush is what the child draws over the suit: without its file it shows the stand-in
// picture, which takes the finger. Without the suit's contour the suit still stands where the gun
// is swept.
TEST(SpaceMissingFiles, TheSuitWashWithoutTheBrushOrTheContourStillWashesIntoTheFilm) {
    for (const char* file : {"packs/games/space/minigames/game_wash/water_flows.json",
                             "packs/games/space/transport/wash_spacesuit/wash_spacesuit_kontur.png"}) {
        SCOPED_TRACE(file);
        const PackWithout pack({file});
        Space s({.draw = false}, &pack);
        ASSERT_TRUE(s.boot());
        ASSERT_TRUE(s.open(8, "rm_wash"));
        wash_the_suit(s);
        EXPECT_TRUE(s.g.run_until_room(room_id("rm_movie"), 400));
        EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 9);
    }
}
