// The drive with a file of the pack missing, as after a cut-off download: the train still comes
// to the stop and the depot, and the right door leads on to the welding room.
#include <gtest/gtest.h>

#include "tests/trains/driving/driving_fixture.h"

TEST(DrivingMissingFiles, WithoutTheSceneTheTrainStillReachesTheDepotAndGoesOn) {
    const std::string file = "games/trains/driver/animations/mini_game_train_driver.json";
    PackWithout pack{file};
    Drive d(driven_before(0, 5), {.draw = false}, true, &pack);
    ASSERT_TRUE(d.enter());
    EXPECT_TRUE(d.g.debug_has(file));
    d.g.frames(30);
    EXPECT_FALSE(d.ctrl()->need_stop) << "the train stands until the lever moves";
    d.g.drag(0, 713, 480, 963, 480, 10, false);
    ASSERT_TRUE(d.until_stop(1200)) << "the train never reached the stop";
    d.g.release(0, 963, 480);
    ASSERT_TRUE(d.until_depot_end(600)) << "the train never reached the depot";
    d.g.frames(room_speed);
    d.g.touch(0, d.right()->x, d.right()->y);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_game_welding"), 300));
    EXPECT_EQ(record().driver_tutor, 0) << "the right door was taken";
}
