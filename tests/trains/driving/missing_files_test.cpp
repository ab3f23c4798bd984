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

namespace {
// Frames from taking the lever to the stop, to the depot's end, and from a wrong door's press to
// the buttons' return; -1 for what never came.
struct DriveTimes {
    long long stop = -1, depot_end = -1, wrong_door = -1;
    bool welding = false; // the right door then led on
};

DriveTimes drive_full_lever(const PackWithout* pack) {
    DriveTimes t;
    Drive d(driven_before(0, 5), {.draw = false}, true, pack);
    if (!d.enter()) return t;
    d.hold_lever_at(963);
    const long long start = d.g.frame();
    if (d.until_stop(1200)) t.stop = d.g.frame() - start;
    d.g.release(0, 963, 480);
    if (d.until_depot_end(600)) t.depot_end = d.g.frame() - start;
    d.g.frames(room_speed);
    d.g.touch(0, d.wrong()->x, d.wrong()->y);
    const long long pressed = d.g.frame();
    if (d.g.run_until([&] { return !d.right()->active; }, 400)) t.wrong_door = d.g.frame() - pressed;
    d.g.frames(room_speed);
    d.g.touch(0, d.right()->x, d.right()->y);
    t.welding = d.g.run_until_room(room_id("rm_game_welding"), 400);
    return t;
}
} // namespace

// The scene that cannot be read keeps its animations' lengths: the drive to the stop and the
// depot, and a wrong door's turn and way back, take as long as with the file.
TEST(DrivingMissingFiles, WithoutTheSceneTheDriveTakesAsLongAsWithIt) {
    const DriveTimes whole = drive_full_lever(nullptr);
    ASSERT_GT(whole.stop, 0);
    ASSERT_GT(whole.depot_end, whole.stop);
    ASSERT_GT(whole.wrong_door, 0);
    ASSERT_TRUE(whole.welding);
    PackWithout pack{"games/trains/driver/animations/mini_game_train_driver.json"};
    const DriveTimes without = drive_full_lever(&pack);
    EXPECT_NEAR(without.stop, whole.stop, 1);
    EXPECT_NEAR(without.depot_end, whole.depot_end, 1);
    EXPECT_NEAR(without.wrong_door, whole.wrong_door, 1);
    EXPECT_TRUE(without.welding);
}
