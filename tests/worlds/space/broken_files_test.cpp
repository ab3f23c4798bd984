// Broken downloads never lock the chain: a scene that cannot play goes to the menu, a film that
// cannot play ends at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    s.g.run_until([] { return instance_find<obj_video_controller>()->alarm[0] > 0; }, 3);
    EXPECT_GT(instance_find<obj_video_controller>()->alarm[0], 0);
    EXPECT_GE(film->skeleton()->frame(), 0) << "the hold never drops below frame 0";
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_rocket_control"), 300));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 12);
}
