// Broken downloads never lock the chain: a scene that cannot play goes to the menu, a film that
// cannot play ends at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/skeleton/skeleton_instance.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/movie/obj_video_controller.h"

namespace fs = std::filesystem;

namespace {
// A copy of the stand-in packs with a scene that is no skeleton and a film without "action".
struct BrokenPacks {
    fs::path dir;
    BrokenPacks() {
        dir = fs::temp_directory_path() /
              ("space_broken_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::copy(std::string(GAME_STANDIN_DIR) + "/packs", dir, fs::copy_options::recursive);
        std::ofstream(dir / "games/space/moon/stage_5.json") << "not a skeleton";
        fs::copy_file(dir / "games/space/moon/stage_3.json",
                      dir / "games/space/moon/mini_stages/mini_stage_3/mini_stage_3.json",
                      fs::copy_options::overwrite_existing);
    }
    ~BrokenPacks() { fs::remove_all(dir); }
};
} // namespace

TEST(SpaceBrokenFiles, ASceneThatCannotPlayGoesToTheMenu) {
    BrokenPacks packs;
    Space s(TestGameOptions{.draw = false}, packs.dir.string());
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(13, "rm_space_action_lvl"));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_menu"), 120));
    EXPECT_EQ(global.gameProgress.get_number("cur_space_stage"), 13) << "the chain stays";
}

TEST(SpaceBrokenFiles, AFilmWithoutItsAnimationEndsOnTheNextFrame) {
    BrokenPacks packs;
    Space s(TestGameOptions{.draw = false}, packs.dir.string());
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(11, "rm_movie"));
    auto* film = instance_find<obj_stage_video>();
    ASSERT_NE(film, nullptr);
    ASSERT_NE(film->skeleton(), nullptr);
    SkeletonInstance* sk = film->skeleton();
    EXPECT_NE(sk->animation(), "action") << "the copied scene has no film";
    const long long start = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return instance_find<obj_video_controller>()->alarm[0] > 0; }, 10));
    EXPECT_EQ(s.g.frame() - start, 1) << "ended on the next frame";
    const long long ended = s.g.frame();
    // What the scene shows instead holds still on its second-to-last frame, as a film's end would.
    EXPECT_EQ(sk->rate(), 0);
    const double held = sk->frame();
    EXPECT_EQ(held, std::max(0, sk->frame_count() - 2));
    s.g.frames(5);
    EXPECT_EQ(sk->frame(), held);
    ASSERT_TRUE(s.g.run_until([&] { return global.room_next == room_id("rm_rocket_control"); }, 60));
    EXPECT_EQ(s.g.frame() - ended, 15) << "then held as a film that played";
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_rocket_control"), 300));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 12);
}
