// The sound layer in the booted game: start-up makes the sound manager once, and a praise voice
// of the stand-in pack plays to its end.
#include <gtest/gtest.h>

#include "shell/obj_snd.h"
#include "shell/obj_sound.h"
#include "shell/praise.h"
#include "shell/sound_manager.h"
#include "tests/shell/shell_fixture.h"

TEST(SoundBoot, StartUpMakesOneLastingSoundManager) {
    TestGame g({.os = "android"}, later_launch);
    ASSERT_TRUE(boot_to_menu(g));
    EXPECT_EQ(instance_number<obj_sound>(), 1);
    ASSERT_TRUE(global.sound_manager);
    EXPECT_EQ(global.sound_manager->persistent_sound_map.count("snd_click"), 1u);
    // A praise voice of the pack ends and its player goes, in the menu as anywhere.
    const int p = voice_inspiration();
    ASSERT_GE(p, 0);
    EXPECT_TRUE(g.run_until([&] { return !instance_exists(p); }, 200));
    EXPECT_EQ(instance_number<obj_snd>(), 0);
}
