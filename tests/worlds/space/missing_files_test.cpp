// The space stages with a file of the downloaded pack missing, as after a cut-off download: the
// stage still ends and the chain moves on as with the whole pack.
#include <gtest/gtest.h>

#include <cmath>

#include "core/saved_maps.h"
#include "tests/support/pack_without.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/puzzle/obj_puzle_controll.h"
#include "worlds/space/puzzle/puzzle_part.h"

// The pump is what the child works: without its file it is neither seen nor pressed, so the
// station leaves for the menu by itself and the chain stays.
TEST(SpaceMissingFiles, WithoutThePumpTheFuelStationLeavesForTheMenu) {
    PackWithout pack{"packs/games/space/minigames/g3_fueling/pump.json"};
    Space s(TestGameOptions{.draw = false}, (pack.dir / "packs").string());
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_gas", 1);
    ASSERT_TRUE(s.open(6, "rm_gas"));
    EXPECT_TRUE(s.g.debug_has("g3_fueling/pump.json"));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_menu"), 300)) << "the station stays in rm_gas";
    EXPECT_EQ(global.gameProgress.get_number("cur_space_stage"), 6) << "the chain stays";
}

TEST(SpaceMissingFiles, WithoutTheRoverTheTransportPuzzleStillMovesOn) {
    PackWithout pack{"packs/games/space/garage/r5_lunar_rover.json"};
    Space s(TestGameOptions{.draw = false}, (pack.dir / "packs").string());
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
