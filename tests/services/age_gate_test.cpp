// The age gate: the consent platform's request detours the next menu entry once to the year
// wheel, whose pick goes to the ad service and analytics.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/audio/audio_plays.h"
#include "engine/input/input.h"
#include "engine/io/save_area.h"
#include "engine/runtime/world.h"
#include "services/age_wheel.h"
#include "shell/age_gate/obj_age_input_list.h"
#include "shell/age_gate/obj_age_input_window.h"
#include "tests/services/services_fixture.h"
#include "tests/support/screen_shot.h"
#include "tests/support/sibling_app.h"

namespace {
constexpr double cx = 512, cy = 287; // the window's and the wheel's centre

struct AgeGate {
    TestGame g{{.os = "android"}, later_launch_run(3)};
    int music = -1;

    // Start-up to the menu, the request, and the second entry that detours.
    bool open() {
        declare_sibling_installed(g);
        if (!boot_to_menu(g)) return false;
        g.async({{"id", "ads"}, {"type", "cmp"}, {"action", "age_gate"}});
        g.frames(1);
        const int snd = audio_sound_add("age_test_tone", asset_path("snd/snd_menu_music.ogg"));
        music = audio_play_sound(snd, 0, true);
        room_goto(room_id("rm_menu"));
        return g.run_until_room(room_id("rm_age_input"), 10);
    }
    obj_age_input_window* window() { return instance_find<obj_age_input_window>(); }
    obj_age_input_list* wheel() { return instance_find<obj_age_input_list>(); }
    void confirm() {
        g.touch(0, cx, cy + 140);
        g.frames(12);
    }
    void ok() {
        g.frames(6); // the wheel's buttons wait 5 frames
        g.touch(0, cx + 85, cy + 155);
    }
    void rest() {
        g.run_until([&] { return !wheel() || (wheel()->scr_spd == 0 && !wheel()->md); }, 200);
    }
    bool sent(const nlohmann::json& params) {
        return g.platform().analytics().sent("ads_counter", {{"age_gate", params}});
    }
};
} // namespace

TEST(AgeGate, ATapBelowThePlaceholderGivesThirteenAndAnAdultThenTheMenu) {
    AgeGate a;
    ASSERT_TRUE(a.open());
    EXPECT_EQ(global.show_age_window, 2);
    EXPECT_TRUE(a.sent("age_request"));
    EXPECT_TRUE(audio_is_paused(a.music));
    a.g.key(vk_backspace); // no way back from the gate
    EXPECT_EQ(a.g.current_room_name(), "rm_age_input");

    // Confirm before a pick opens the wheel on "----", the current year at the top.
    a.confirm();
    ASSERT_NE(a.wheel(), nullptr);
    EXPECT_TRUE(a.wheel()->first_choose);
    EXPECT_EQ(a.wheel()->age, 13);
    EXPECT_DOUBLE_EQ(a.wheel()->offset, 1040);
    const int year = current_year();
    EXPECT_EQ(age_wheel::row_year(0, true, year), year);
    EXPECT_EQ(age_wheel::row_year(12, true, year), year - 12);
    EXPECT_EQ(age_wheel::row_year(13, true, year), -1);
    EXPECT_EQ(age_wheel::row_year(14, true, year), year - 13);
    EXPECT_EQ(age_wheel::row_year(121, true, year), year - 120);

    // OK on the placeholder is ignored.
    a.ok();
    ASSERT_NE(a.wheel(), nullptr);
    Shot shot = screen_shot(a.g, "age_gate_wheel.png");
    ASSERT_GT(shot.w, 0);
    // The wheel's white face lies over the window, beside its rows.
    EXPECT_EQ(shot.at(shot.w / 2 + 90 * shot.w / 1024, shot.h / 2 + 60 * shot.h / 575), 0xFAFAFA);
    EXPECT_EQ(shot.at(shot.w / 2 + 300 * shot.w / 1024, shot.h / 2 + 200 * shot.h / 575), 0xF4EFE4);

    a.g.touch(0, cx, cy + 80);
    // OK while the wheel still runs is ignored.
    a.g.frames(4);
    ASSERT_NE(a.wheel()->scr_spd, 0);
    a.g.touch(0, cx + 85, cy + 155);
    ASSERT_NE(a.wheel(), nullptr);
    a.rest();
    EXPECT_DOUBLE_EQ(a.wheel()->offset, 1120);
    EXPECT_EQ(a.wheel()->age, 14);
    a.ok();
    EXPECT_EQ(a.wheel(), nullptr);
    EXPECT_FALSE(a.window()->start);
    EXPECT_EQ(a.window()->age, 13);

    // Reopening starts at the pick, without the placeholder.
    a.g.touch(0, cx, cy);
    ASSERT_NE(a.wheel(), nullptr);
    EXPECT_FALSE(a.wheel()->first_choose);
    EXPECT_DOUBLE_EQ(a.wheel()->offset, 13 * 80);
    // A press on the year box beside the open wheel opens no second one.
    a.g.touch(1, cx + 125, cy + 30);
    EXPECT_EQ(instance_number<obj_age_input_list>(), 1);
    a.g.frames(6);
    a.g.touch(0, cx - 85, cy + 155); // Cancel keeps the pick
    EXPECT_EQ(a.wheel(), nullptr);
    EXPECT_EQ(a.window()->age, 13);

    a.confirm();
    EXPECT_EQ(a.g.platform().ads().age(), 13);
    EXPECT_TRUE(a.sent({{"age_input", 13}}));
    EXPECT_TRUE(a.sent({{"adult", true}}));
    ASSERT_TRUE(a.g.run_until_room(room_id("rm_menu"), 5));
    EXPECT_FALSE(audio_is_paused(a.music));

    // A second request in the run shows nothing.
    a.g.async({{"id", "ads"}, {"type", "cmp"}, {"action", "age_gate"}});
    room_goto(room_id("rm_menu"));
    a.g.frames(3);
    EXPECT_EQ(a.g.current_room_name(), "rm_menu");
}

TEST(AgeGate, TheRowAboveThePlaceholderIsTwelveAndNoAdult) {
    AgeGate a;
    ASSERT_TRUE(a.open());
    a.confirm();
    a.g.touch(0, cx, cy - 80);
    a.rest();
    EXPECT_DOUBLE_EQ(a.wheel()->offset, 960);
    // A tap less than half a row from the centre keeps the row.
    a.g.touch(0, cx, cy + 35);
    a.rest();
    EXPECT_DOUBLE_EQ(a.wheel()->offset, 960);
    a.ok();
    a.confirm();
    EXPECT_TRUE(a.sent({{"age_input", 12}}));
    EXPECT_TRUE(a.sent({{"adult", false}}));
}

TEST(AgeGate, EveryReleaseComesToRestOnARow) {
    AgeGate a;
    ASSERT_TRUE(a.open());
    a.confirm();
    struct Case {
        double per_frame;
        int steps;
    };
    // Speeds from a slow drag to a 200-pixel-a-frame fling, both ways, from where the last ended.
    for (Case c : {Case{3, 4}, Case{7, 3}, Case{13, 5}, Case{27, 2}, Case{45, 3}, Case{61, 2}, Case{95, 2},
                   Case{130, 1}, Case{200, 1}}) {
        for (double dir : {1.0, -1.0}) {
            const double y0 = cy - dir * c.per_frame * c.steps / 2;
            a.g.drag(0, cx, y0, cx, y0 + dir * c.per_frame * c.steps, c.steps);
            int moving = 0;
            // The free run never starts faster than 90 pixels a frame.
            a.g.run_until(
                [&] {
                    moving = std::max(moving, static_cast<int>(std::fabs(a.wheel()->scr_spd)));
                    return a.wheel()->scr_spd == 0;
                },
                200);
            EXPECT_LE(moving, 90);
            const double off = a.wheel()->offset;
            EXPECT_DOUBLE_EQ(std::fmod(off, 80), 0) << c.per_frame << " x" << c.steps << " " << dir;
            EXPECT_GE(off, 0);
            EXPECT_LE(off, 121 * 80);
        }
    }
}
