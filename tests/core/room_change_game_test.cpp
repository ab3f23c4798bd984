// A freeing change in the booted game: from the main menu through rm_free_res, with the
// analytics flags of start-up's "metrica.json" carried from one launch to the next.
#include <gtest/gtest.h>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/scripted_platform.h"
#include "tests/core/core_fixture.h"

namespace {
int target_room() {
    RoomDef def;
    def.name = "rm_test_game_target";
    def.creation_code = [] { load_sprite("spr_target_bg", "sprites/spr_start_logo.png"); };
    return room_register(std::move(def));
}

// From the menu to the target with freeing; the menu's picture is gone on arrival.
void freeing_change_from_menu(TestGame& g) {
    ASSERT_TRUE(g.run_until_room(room_id("rm_menu"), 200));
    int pic = load_sprite("spr_menu_pic", "sprites/spr_start_logo.png");
    room_goto_ext(target_room(), 0, true);
    EXPECT_EQ(global.room_next, target_room());
    g.frames(1);
    EXPECT_EQ(g.current_room_name(), "rm_free_res");
    ASSERT_TRUE(g.run_until_room(target_room(), 5));
    EXPECT_FALSE(sprite_exists(pic));
}
} // namespace

TEST(RoomChangeInTheGame, TheFirstSessionEntryIsSentOnceEver) {
    SavedFiles after_first;
    {
        TestGame g({.os = "windows", .device_lang = "en"}, launch_with());
        freeing_change_from_menu(g);
        AnalyticsService& a = g.platform().analytics();
        EXPECT_EQ(a.count("first_session", {{"main_menu", "enter"}}), 1);
        EXPECT_EQ(a.count("main_menu", "enter"), 1);
        EXPECT_EQ(read_json(g.save("metrica.json"))["first_enter_menu"], true);
        after_first = saved_files(g);
    }
    TestGame g({.os = "windows", .device_lang = "en"}, launch_with(after_first));
    freeing_change_from_menu(g);
    AnalyticsService& a = g.platform().analytics();
    EXPECT_EQ(a.count("first_session", {{"main_menu", "enter"}}), 0);
    EXPECT_EQ(a.count("main_menu", "enter"), 1);
}
