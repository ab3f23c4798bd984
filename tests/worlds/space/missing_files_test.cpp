// Files missing from the downloaded space pack never keep a stage from its end.
#include <gtest/gtest.h>

#include "tests/support/pack_without.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/fuel/fuel_parts.h"

TEST(SpaceMissingFiles, TheFuelStageWithoutTheCapOrTheVehicleSkeletonStillMovesOn) {
    for (const char* file : {"packs/games/space/minigames/g3_fueling/anm_g3_cap.json",
                             "packs/games/space/garage/r5_lunar_rover.json"}) {
        SCOPED_TRACE(file);
        const PackWithout pack({file});
        Space s(TestGameOptions{.draw = false}, (pack.dir / "packs").string());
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
