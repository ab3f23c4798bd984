// The ad transition: whether it is wanted, the kept room of mode 0, the target of mode 1, the
// curtain's phases, and the faults it must not have (a second opening, a timer running under the
// ad, an ad controller it does not have).
#include <gtest/gtest.h>

#include <algorithm>

#include "core/room_goto_ext.h"
#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "services/mediation_child.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_bg.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_inter_transition.h"
#include "shell/obj_menu_game_button.h"
#include "shell/obj_screen_locker.h"
#include "shell/room_persistence.h"
#include "shell/show_inter_transition.h"
#include "tests/shell/shell_fixture.h"

namespace {
// A game piece that moves and waits for its timer.
struct Mover : Instance {
    int fired = 0;
    void on_alarm(int n) override { fired += n == 3; }
};

// A sound that goes on until stopped, to see it paused and resumed.
int looping_sound() {
    static std::vector<int16_t> samples(22050, 1000);
    int s = audio_create_buffer_sound(samples, 22050, 1);
    return audio_play_sound(s, 10, true);
}

struct Transition : ::testing::Test {
    TestGame g{{.draw = false}, later_launch};
    std::vector<std::string> rooms_seen;
    void SetUp() override { ASSERT_TRUE(boot_to_menu(g)); }
    void inter_loaded() {
        g.platform().ads().answer_inter_load(true);
        g.frames(1);
        ASSERT_TRUE(mediation_get()->int_load);
    }
    void go(const std::string& name) {
        room_goto(room_id(name));
        g.frames(2);
    }
    // Runs frames, noting every room entered.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            g.frames(1);
            if (rooms_seen.empty() || rooms_seen.back() != g.current_room_name())
                rooms_seen.push_back(g.current_room_name());
        }
    }
    // Runs frames, noting rooms, until the condition holds; false after `limit` frames.
    bool run_until(const std::function<bool()>& cond, int limit) {
        for (int i = 0; i < limit && !cond(); ++i)
            run(1);
        return cond();
    }
    obj_inter_transition* curtain() { return instance_find<obj_inter_transition>(); }
};
} // namespace

TEST_F(Transition, NoAdDueIsAPlainRoomChangeOrNothing) {
    go("rm_fishing");
    show_inter_transition();
    run(3);
    EXPECT_EQ(curtain(), nullptr);
    EXPECT_EQ(g.current_room_name(), "rm_fishing");
    EXPECT_TRUE(g.platform().analytics().sent("ads_counter", {{"no_fill", "inter"}}));
    EXPECT_EQ(mediation_get()->alarm[5], 2 * room_speed - 3);

    show_inter_transition(room_id("rm_menu"));
    run(30);
    EXPECT_EQ(rooms_seen.back(), "rm_menu");
    EXPECT_EQ(curtain(), nullptr) << "a cross-fade, no curtain";
}

TEST_F(Transition, ModeZeroKeepsTheRoomWholeAndComesBack) {
    go("rm_inf_sborka");
    inter_loaded();
    auto* m = instance_create<Mover>(100, 200);
    m->speed = 2;
    m->direction = 0;
    m->alarm[3] = 100;
    const int mover = m->id;
    const int back = instance_find<obj_btnBack>()->id;
    const int train_music = instance_find<obj_bg>()->music;
    g.platform().ads().banner_add();
    g.platform().ads().answer_banner_load(true);
    g.platform().ads().banner_set_visible(true);

    show_inter_transition();
    EXPECT_FALSE(g.platform().ads().banner_on_display()) << "the banner is hidden at once";
    g.frames(1); // the calling step ends: the piece has moved once more and the room is left
    EXPECT_EQ(g.current_room_name(), "rm_universal_inter");
    EXPECT_FALSE(instance_exists(mover));
    EXPECT_EQ(instance_find<obj_bg>()->music_name, "");
    EXPECT_FALSE(audio_is_playing(train_music));
    ASSERT_NE(curtain(), nullptr);
    EXPECT_EQ(curtain()->mode, 0);

    ASSERT_TRUE(g.run_until([&] { return g.platform().ads().count("inter_show") == 1; }, 200));
    EXPECT_EQ(curtain()->phase, "idle");
    run(400); // the ad stays on screen as long as it likes: the curtain waits
    EXPECT_EQ(rooms_seen, std::vector<std::string>{"rm_universal_inter"});
    g.platform().ads().answer_inter_closed();
    ASSERT_TRUE(arrive(g, "rm_inf_sborka", 200));

    auto* again = instance_get_as<Mover>(mover);
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->x, 102) << "as it was when the room was left";
    EXPECT_EQ(again->alarm[3], 99);
    EXPECT_EQ(again->fired, 0);
    EXPECT_TRUE(instance_exists(back)) << "the same back button, no second one";
    EXPECT_EQ(instance_number<obj_btnBack>(), 1);
    g.frames(1);
    EXPECT_EQ(curtain(), nullptr);
    EXPECT_EQ(instance_number<obj_screen_locker>(), 0);
    EXPECT_DOUBLE_EQ(instance_get(mover)->x, 104) << "and it goes on from there";
    EXPECT_EQ(instance_find<obj_bg>()->music_name, "snd/snd_music_trains.ogg");
    EXPECT_LT(audio_sound_get_track_position(instance_find<obj_bg>()->music), 0.1) << "from its beginning";

    // The room is an ordinary room again.
    go("rm_menu");
    EXPECT_FALSE(instance_exists(mover));
}

TEST_F(Transition, ModeOneGoesOnToTheRoomAndDropsTheOldOne) {
    go("rm_fishing");
    inter_loaded();
    const int mover = instance_create<Mover>(100, 200)->id;
    instance_find<obj_btnBack>()->on_user(15);
    run(1);
    EXPECT_EQ(g.current_room_name(), "rm_universal_inter");
    EXPECT_FALSE(instance_exists(mover));
    ASSERT_NE(curtain(), nullptr);
    EXPECT_EQ(curtain()->mode, 1);
    ASSERT_TRUE(g.run_until([&] { return g.platform().ads().count("inter_show") == 1; }, 200));
    g.platform().ads().answer_inter_closed();
    run(10);
    EXPECT_EQ(g.current_room_name(), "rm_menu");
    ASSERT_NE(curtain(), nullptr) << "the curtain opens over the new room";
    // Touches reach nothing while it lives.
    auto* tile = instance_find<obj_menu_game_button>();
    g.touch(0, tile->x, tile->y);
    EXPECT_EQ(tile->btn_pos, 0);
    ASSERT_TRUE(g.run_until([&] { return curtain() == nullptr; }, 200));
    EXPECT_EQ(instance_number<obj_screen_locker>(), 0);
    run(5);
    EXPECT_EQ(rooms_seen, (std::vector<std::string>{"rm_universal_inter", "rm_free_res", "rm_menu"}));
    go("rm_fishing");
    EXPECT_FALSE(instance_exists(mover)) << "mode 1 does not keep the room";
}

TEST_F(Transition, OpensOnceWhateverCallsItLate) {
    go("rm_fishing");
    inter_loaded();
    const int tune = looping_sound();
    show_inter_transition(room_id("rm_menu"));
    // The service never answers the show: the wait is given up after 30 seconds and the
    // fallback opens the curtain.
    ASSERT_TRUE(g.run_until([&] { return g.platform().ads().count("inter_show") == 1; }, 200));
    EXPECT_TRUE(audio_is_paused(tune));
    const long long asked = g.frame();
    ASSERT_TRUE(run_until([&] { return curtain() && curtain()->opened; }, 35 * room_speed));
    EXPECT_GE(g.frame() - asked, 30 * room_speed) << "held while an answer may still come";
    EXPECT_LE(g.frame() - asked, 30 * room_speed + 10);
    EXPECT_FALSE(audio_is_paused(tune)) << "every sound plays again";
    EXPECT_FALSE(mediation_get()->inter_shown);
    EXPECT_EQ(mediation_get()->cb_obj, noone) << "no stored call back";
    // Late calls back, twice, then the lost answer itself: nothing more happens.
    event_user(*curtain(), 1);
    run(2);
    event_user(*curtain(), 1);
    g.platform().ads().answer_inter_closed();
    run(120);
    EXPECT_EQ(rooms_seen.back(), "rm_menu");
    EXPECT_EQ(std::count(rooms_seen.begin(), rooms_seen.end(), "rm_free_res"), 1);
    EXPECT_EQ(std::count(rooms_seen.begin(), rooms_seen.end(), "rm_menu"), 1);
    EXPECT_EQ(curtain(), nullptr);
    EXPECT_EQ(instance_number<obj_screen_locker>(), 0) << "touches reach the menu";
    EXPECT_FALSE(audio_is_paused(tune));
}

TEST_F(Transition, AnAdOnScreenWaitsUntilTheAppComesBack) {
    go("rm_inf_sborka");
    inter_loaded();
    const int tune = looping_sound();
    show_inter_transition();
    ASSERT_TRUE(g.run_until([&] { return g.platform().ads().count("inter_show") == 1; }, 200));
    g.platform().ads().answer_inter_shown();
    run(45 * room_speed); // on screen: as long as it takes
    EXPECT_EQ(rooms_seen, std::vector<std::string>{"rm_universal_inter"});
    EXPECT_TRUE(audio_is_paused(tune));
    // Sent away mid-ad, the close is lost; the return to the foreground ends the wait at once.
    platform_app_foreground();
    ASSERT_TRUE(g.run_until([&] { return curtain()->opened; }, 10));
    ASSERT_TRUE(arrive(g, "rm_inf_sborka", 200));
    EXPECT_FALSE(audio_is_paused(tune));
    EXPECT_EQ(mediation_get()->cb_obj, noone);
    ASSERT_TRUE(g.run_until([&] { return curtain() == nullptr; }, 10));
    EXPECT_EQ(instance_number<obj_screen_locker>(), 0);
    // The foreground with no interstitial waiting changes nothing.
    platform_app_foreground();
    run(10);
    EXPECT_EQ(g.current_room_name(), "rm_inf_sborka");
}

TEST_F(Transition, FromTheTrainTileBackToTheMenuThroughASilentAd) {
    auto* tile = instance_find<obj_menu_game_button>();
    with<obj_menu_game_button>([&](obj_menu_game_button& b) {
        if (b.ind == 0) tile = &b;
    });
    ASSERT_NE(tile, nullptr);
    g.touch(0, tile->x, tile->y);
    ASSERT_TRUE(arrive(g, "rm_inf_sborka", 300)) << g.current_room_name();
    g.frames(30);
    inter_loaded();
    const int tune = looping_sound(); // a sound that lives through the change
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    g.touch(0, back->x, back->y);
    ASSERT_TRUE(g.run_until([&] { return g.platform().ads().count("inter_show") == 1; }, 200));
    EXPECT_EQ(g.current_room_name(), "rm_universal_inter");
    EXPECT_TRUE(audio_is_paused(tune));
    ASSERT_TRUE(arrive(g, "rm_menu", 35 * room_speed)) << "the service never answers";
    ASSERT_TRUE(g.run_until([&] { return curtain() == nullptr; }, 200));
    g.frames(5);
    EXPECT_FALSE(mediation_get()->audio_held);
    const int menu_music = instance_find<obj_bg>()->music;
    EXPECT_TRUE(audio_is_playing(menu_music));
    EXPECT_FALSE(audio_is_paused(menu_music));
    EXPECT_TRUE(audio_is_playing(tune));
    EXPECT_FALSE(audio_is_paused(tune)) << "audio resumed";
    // And the menu answers touches again.
    EXPECT_EQ(instance_number<obj_screen_locker>(), 0);
}

TEST_F(Transition, WithoutAnAdControllerItOpensAfterItsFallback) {
    global.os_type = OS::Windows; // the developers' build always shows the curtain
    instance_destroy(mediation_get());
    global.mediation_obj = noone;
    g.frames(1);
    ASSERT_EQ(mediation_get(), nullptr);
    go("rm_fishing");
    show_inter_transition(room_id("rm_menu"));
    ASSERT_NE(curtain(), nullptr);
    run(200);
    EXPECT_EQ(rooms_seen.back(), "rm_menu");
    EXPECT_EQ(curtain(), nullptr);
    EXPECT_EQ(g.platform().ads().count("inter_show"), 0);

    // Mode 0 too: back to the same room.
    show_inter_transition();
    run(200);
    EXPECT_EQ(g.current_room_name(), "rm_menu");
    EXPECT_EQ(curtain(), nullptr);
    EXPECT_EQ(std::count(rooms_seen.begin(), rooms_seen.end(), "rm_universal_inter"), 2);
}

TEST_F(Transition, MissingCurtainStillPassesThroughItsPhases) {
    go("rm_fishing");
    inter_loaded();
    // The curtain cannot be read: the kept one is gone and the assets have no such file.
    sprite_delete(builtin_skeleton("spr_transition"));
    const std::string root = assets_root();
    assets_root_set((g.save_dir() / "no_assets").string());
    show_inter_transition();
    assets_root_set(root);
    g.frames(1);
    ASSERT_NE(curtain(), nullptr);
    EXPECT_EQ(curtain()->sprite_index, skeleton_fake);
    ASSERT_TRUE(g.run_until([&] { return g.platform().ads().count("inter_show") == 1; }, 200));
    g.platform().ads().answer_inter_show_failed();
    ASSERT_TRUE(arrive(g, "rm_fishing", 200));
}

// A change asked for after the curtain in the same frame wins, and the curtain gives way: the
// room it meant to keep is left as any room is (entered again, it is built afresh), and one it
// meant to lead to is not entered later.
TEST_F(Transition, ALaterChangeWinsAndNothingStaysKeptBehindIt) {
    for (const char* target : {"", "rm_fishing"}) {
        SCOPED_TRACE(target);
        go("rm_inf_sborka");
        inter_loaded();
        const int mover = instance_create<Mover>(100, 200)->id;
        show_inter_transition(*target ? room_id(target) : noone);
        ASSERT_NE(curtain(), nullptr);
        room_goto_ext(room_id("rm_menu"));
        rooms_seen.clear();
        run(300);
        EXPECT_EQ(std::count(rooms_seen.begin(), rooms_seen.end(), "rm_universal_inter"), 0);
        EXPECT_EQ(rooms_seen.back(), "rm_menu");
        EXPECT_EQ(curtain(), nullptr);
        EXPECT_EQ(instance_number<obj_screen_locker>(), 0);
        EXPECT_FALSE(room_is_persistent_now(room_id("rm_inf_sborka")));
        go("rm_inf_sborka");
        EXPECT_FALSE(instance_exists(mover)) << "the old visit is not brought back";
        EXPECT_EQ(instance_number<obj_btnBack>(), 1);
    }
}
