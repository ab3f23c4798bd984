// A cut-off download: the chase plays on without the files its pictures come from.
#include <gtest/gtest.h>

#include "tests/games/police_race/race_fixture.h"

// Without the police car's skeleton the car still catches: the handcuffs come from where its
// window stands, the caught robber is pulled in and his star fills the bar.
TEST(RaceMissingFiles, WithoutTheCarsSkeletonARobberIsStillCaughtAndCounted) {
    PackWithout pack{"games/race/police.json"};
    Race r(pack);
    ASSERT_TRUE(r.enter(12345, true));
    EXPECT_TRUE(r.g.debug_has("police.json"));
    auto* bar = race_bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(r.play_until([] { return instance_exists<obj_g14_handcuffs>(); }, 1200));
    ASSERT_TRUE(r.play_until([&] { return bar->prog_cur == 1; }, 400)) << "the star reached the bar";
}
