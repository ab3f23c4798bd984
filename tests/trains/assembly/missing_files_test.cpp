// Files missing from the pack never keep the train in the assembly room.
#include <gtest/gtest.h>

#include "tests/support/pack_without.h"
#include "tests/trains/assembly/assembly_fixture.h"

// Takes one skeleton file of the default train out of the pack, first the locomotive's and then
// the wagon's, and expects an untouched Play to reach the ride regardless.
TEST(AssemblyMissingFiles, PlayDrivesTheDefaultTrainIntoTheRideWithoutAVehiclesSkeleton) {
    for (const char* file : {"games/mg_passagers/test_trans/g30_locomotive_garage.json",
                             "games/mg_passagers/test_trans/g18_carriage_restaurant_garage.json"}) {
        SCOPED_TRACE(file);
        const PackWithout pack({file});
        Assembly a;
        pack.use();
        ASSERT_TRUE(a.enter_from_menu());
        a.g.frames(3);
        auto* c = a.ctrl();
        a.g.touch(0, c->x, c->y);
        ASSERT_TRUE(c->play_pressed);
        EXPECT_TRUE(a.g.run_until_room(room_id("rm_wagons_mech"), 600));
        // The log must name the file, which proves that the run really missed it.
        EXPECT_TRUE(a.g.debug_has(file));
    }
}
