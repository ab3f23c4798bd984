// Start-up end to end: the first and later launches, the waits, the services' order, the route.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/obj_dbg.h"
#include "core/global.h"
#include "core/mtObj.h"
#include "core/obj_mtPool.h"
#include "core/obj_start.h"
#include "engine/audio/audio.h"
#include "engine/io/date_time.h"
#include "engine/io/save_area.h"
#include "services/mediation_child.h"
#include "services/obj_age_input_controller.h"
#include "services/obj_app_services.h"
#include "services/obj_metrica_ctrl.h"
#include "shell/obj_bg.h"
#include "shell/obj_sound.h"
#include "tests/core/core_fixture.h"
#include "tests/support/platform_with_packs.h"

namespace {
// The notice that an Android start waits for before it creates the services. The tests send it by
// hand, and when they send it decides what they measure.
const nlohmann::json assets_copy = {{"id", "assets_copy"}};

bool services_exist() { return instance_exists<obj_app_services>(); }

// Runs until the condition holds and returns the frame count then (-1 if it never did).
long long frame_when(TestGame& g, const std::function<bool()>& cond, int limit = 1000) {
    // The frame count runs from the start of the game, not from this call, so results of separate
    // calls can be compared, as in L + 180.
    return g.run_until(cond, limit) ? g.frame() : -1;
}

// Finds the position of the first live instance of T in the world's list. The cast also accepts
// types derived from T, and destroyed entries still in the list are passed over.
template <class T> int index_of() {
    auto& l = world().list;
    for (size_t i = 0; i < l.size(); ++i)
        if (!l[i]->destroyed() && dynamic_cast<T*>(l[i].get())) return static_cast<int>(i);
    return -1;
}

// Plays a whole first launch as far as the menu and returns what it saved. Its game is gone once
// this returns, so a second launch starts from the files alone. The device language en matters: it
// skips the language screen and leaves "en" saved.
SavedFiles first_launch_files() {
    TestGame g({.os = "android", .device_lang = "en"}, launch_with());
    g.async(assets_copy);
    EXPECT_TRUE(g.run_until_room(room_id("rm_menu"), 1000));
    return saved_files(g);
}
} // namespace

TEST(StartUp, FirstLaunchOnAndroid) {
    TestGame g({.os = "android", .device_lang = "fr", .online = true}, launch_with());
    g.async(assets_copy);
    // A device set to fr with nothing saved is asked for its language, while one set to en would
    // go straight to the menu.
    ASSERT_TRUE(g.run_until_room(room_id("rm_langSel"), 1000));

    auto s = read_json(g.save("setting.json"));
    // The whole object is compared, so an extra key fails as surely as a missing one. "XX" is what
    // the file holds until a language has been chosen.
    EXPECT_EQ(s, nlohmann::json({{"rate", 0},
                                 {"music", 1},
                                 {"sound", 1},
                                 {"lang", "XX"},
                                 {"run", 1},
                                 {"tutor_puzzle", 0},
                                 {"tutor_gas", 0},
                                 {"tutor_action", 0},
                                 {"tutor_wash", 0}}));
    auto m = read_json(g.save("metrica.json"));
    // The size check catches added keys, which the loop over names below would not notice.
    EXPECT_EQ(m.size(), 9u);
    for (const char* f :
         {"first_enter_pc", "first_enter_lang", "first_press_lang", "first_success_lang", "first_enter_menu",
          "first_action_menu", "first_spent_menu", "first_no_inet", "first_auto"})
        EXPECT_EQ(m[f], std::string(f) == "first_enter_lang") << f; // the language screen has been entered
    auto u = read_json(g.save("upd.map"));
    EXPECT_EQ(u["immediate_start"], 0);
    EXPECT_EQ(u["flexible_start"], 0);
    // The date is wrapped in an object under "$datetime" and read back as a double, so it is
    // compared with a tiny tolerance.
    ASSERT_TRUE(u["last_showFlex"].is_object());
    EXPECT_NEAR(u["last_showFlex"]["$datetime"].get<double>(), date_create_datetime(2001, 6, 12, 10, 49, 15),
                1e-9);
    auto p = read_json(g.save("game.data"));
    EXPECT_EQ(p, nlohmann::json({{"action_repair", 0},
                                 {"cur_dino", 0},
                                 {"cur_dino_stage", 0},
                                 {"cur_space_stage", 0},
                                 {"cur_ship", 0},
                                 {"cur_ship_stage", 0},
                                 {"island_wheel_tutor", 1},
                                 {"island_horn_tutor", 1},
                                 {"island_repair_tutor", 1},
                                 {"island_repair_prop_tutor", 1},
                                 {"island_repair_anch_tutor", 1},
                                 {"island_repair_hull_tutor", 1},
                                 {"intro_enable_fishing", 1}}));
    EXPECT_EQ(read_text(g.save("first_start.txt")), "kek");
    EXPECT_EQ(global.run_count, 1);
    EXPECT_EQ(global.current_mod, "XX");
    EXPECT_EQ(global.room_pre, room_id("rm_start"));
    EXPECT_EQ(global.show_age_window, 0);
    // The start-up globals, a sample of each kind.
    EXPECT_EQ(global.back_button_rooms.size(), 35u);
    EXPECT_EQ(global.for_load.size(), 2u);
    EXPECT_EQ(global.for_load[0].name, "dino");
    EXPECT_EQ(global.coloring_lst.size(), 15u);
    EXPECT_EQ(global.ad, 1);
    EXPECT_TRUE(g.platform().device().log().power_saving_off);
    // Only the presence of each line is checked, not the order. The time out of 180 is the long
    // wait of a first launch, against 10 in the second-launch test.
    for (const char* line :
         {"start: check_copy finall", "start: anim final", "start: create objects",
          "start: create objects end", "start: goto next time out = 180", "start: goto next finall"})
        EXPECT_TRUE(g.debug_has(line)) << line;
}

TEST(StartUp, FirstAndroidStartWaits) {
    TestGame g({.os = "android", .device_lang = "fr"}, launch_with());
    g.async(assets_copy); // before the logo's end
    const long long L = frame_when(g, services_exist);
    // With the notice already in, the logo is the only thing left to wait for, so the services
    // appear on the very frame it ends.
    ASSERT_EQ(L, logo_frames());

    // The six services, in order and in place, persistent.
    const int order[] = {index_of<obj_app_services>(), index_of<obj_mtPool>(),
                         index_of<obj_bg>(),           index_of<obj_sound>(),
                         index_of<obj_metrica_ctrl>(), index_of<obj_age_input_controller>()};
    // Checked before the order, because a missing first service has the index -1 and would pass
    // the less-than test below.
    for (int i = 0; i < 6; ++i)
        ASSERT_GE(order[i], 0) << i;
    for (int i = 1; i < 6; ++i)
        EXPECT_LT(order[i - 1], order[i]) << i;
    auto* bg = instance_find<obj_bg>();
    EXPECT_EQ(bg->x, 512);
    EXPECT_EQ(bg->y, 287);
    EXPECT_EQ(instance_find<obj_mtPool>()->x, 1);
    EXPECT_EQ(instance_find<obj_age_input_controller>()->x, 0);
    EXPECT_TRUE(instance_find<obj_metrica_ctrl>()->persistent);
    EXPECT_FALSE(instance_exists<obj_dbg>());
    // The ad controller is not one of the six and must not exist until the first wait is over.
    EXPECT_FALSE(instance_exists<mediation_child>());

    // A first launch waits twice for 180 frames: once before the ad controller is created, then
    // again before the route, at L + 360.
    EXPECT_EQ(frame_when(g, [] { return instance_exists<mediation_child>(); }), L + 180);
    EXPECT_EQ(global.mediation_obj, instance_find<mediation_child>()->id);
    EXPECT_EQ(frame_when(g, [] { return room != room_id("rm_start"); }), L + 360);
    EXPECT_EQ(g.current_room_name(), "rm_langSel");
    EXPECT_EQ(instance_number<mediation_child>(), 1);
    // The services are persistent and survive the change of room, while obj_start goes with the
    // room it belongs to.
    EXPECT_TRUE(instance_exists<obj_app_services>()); // the services outlive the start room
    EXPECT_FALSE(instance_exists<obj_start>());
}

TEST(StartUp, RemoteConfigurationCutsTheWaitShort) {
    TestGame g({.os = "android", .device_lang = "fr"}, launch_with());
    g.async(assets_copy);
    const long long L = frame_when(g, services_exist);
    // frames takes a number of steps, so the current frame is subtracted to land on L + 185. That
    // is five frames into the second wait, after the ad controller has been made.
    g.frames(static_cast<int>(L + 185 - g.frame()));
    EXPECT_FALSE(global.remote_init);
    g.async({{"id", "remote_config"}, {"fetch", 1}});
    const long long known = frame_when(g, [] { return global.remote_init; });
    // frame_when gives -1 when the configuration never arrives, and the subtraction below would
    // then mean nothing.
    ASSERT_GT(known, 0);
    const long long routed = frame_when(g, [] { return room != room_id("rm_start"); });
    // Two frames are allowed between the configuration becoming known and the change of room.
    // Without it the change would come at L + 360, so the next check shows that the wait was
    // really cut.
    EXPECT_LE(routed - known, 2);
    EXPECT_LT(routed, L + 360);
}

TEST(StartUp, SecondLaunch) {
    SavedFiles files = first_launch_files();
    ASSERT_TRUE(files.count("first_start.txt"));
    auto s = nlohmann::json::parse(files["setting.json"]);
    ASSERT_EQ(s["lang"], "en");

    // The device now says fr, but the saved "en" decides, so the route leads to the menu and not
    // to the language screen.
    TestGame g({.os = "android", .device_lang = "fr"}, launch_with(files));
    g.async(assets_copy);
    const long long L = frame_when(g, services_exist);
    EXPECT_EQ(L, logo_frames());
    // Both waits shrink to 10 frames, which puts the ad controller at L + 10 and the change of
    // room at L + 20.
    EXPECT_EQ(frame_when(g, [] { return instance_exists<mediation_child>(); }), L + 10);
    EXPECT_EQ(frame_when(g, [] { return room != room_id("rm_start"); }), L + 20);
    EXPECT_EQ(g.current_room_name(), "rm_menu");
    EXPECT_FALSE(g.debug_has("CHEKC START = "));
    EXPECT_TRUE(g.debug_has("start: goto next time out = 10"));
    // The first launch saved 1, and each start adds one to the number it reads.
    EXPECT_EQ(read_json(g.save("setting.json"))["run"], 2);
    EXPECT_EQ(global.run_count, 2);
    EXPECT_EQ(read_text(g.save("first_start.txt")), "kek");
}

TEST(StartUp, IosNeedsNoNotice) {
    // No notice is sent in this test, so the services appearing at the logo's end shows that iOS
    // does not wait for one. Its waits are the short ones of 10 frames even on a first launch.
    TestGame g({.os = "ios", .device_lang = "en"}, launch_with());
    const long long L = frame_when(g, services_exist);
    EXPECT_EQ(L, logo_frames());
    EXPECT_EQ(frame_when(g, [] { return instance_exists<mediation_child>(); }), L + 10);
    EXPECT_EQ(frame_when(g, [] { return room != room_id("rm_start"); }), L + 20);
    EXPECT_EQ(g.current_room_name(), "rm_menu");
    // The marker file that an Android launch writes is not made here.
    EXPECT_FALSE(std::filesystem::exists(g.save("first_start.txt")));
}

TEST(StartUp, NoticeAfterTheLogo) {
    TestGame g({.os = "android", .device_lang = "fr"}, launch_with());
    // Goes well past the logo's end, so that the notice is the only thing still missing.
    g.frames(logo_frames() + 50);
    EXPECT_FALSE(services_exist()); // the logo waits on its last frame
    auto* start = instance_find<obj_start>();
    ASSERT_TRUE(start);
    // The animation is stopped by its speed and held on the last index, so it neither wraps round
    // nor disappears while waiting.
    EXPECT_EQ(start->image_speed, 0);
    EXPECT_EQ(start->image_index, start_logo_frames - 1);
    const long long sent = g.frame();
    g.async(assets_copy);
    // Once the logo is done the notice takes effect on the next frame, with no further delay.
    EXPECT_EQ(frame_when(g, services_exist), sent + 1);
    g.async(assets_copy); // a repeated notice makes nothing twice
    g.frames(2);
    EXPECT_EQ(instance_number<obj_app_services>(), 1);
    EXPECT_EQ(instance_number<obj_mtPool>(), 1);
}

TEST(StartUp, WindowsSkipsTheWaits) {
    TestGame g({.os = "windows", .device_lang = "en"}, launch_with());
    // Checked before any frame has run: on Windows the debug object and the ad controller are made
    // as the start room is entered.
    EXPECT_TRUE(instance_exists<obj_dbg>());
    EXPECT_EQ(instance_number<mediation_child>(), 1);
    EXPECT_EQ(instance_find<obj_start>()->logo_sound, -1); // no logo sound
    g.frames(1);
    EXPECT_EQ(g.current_room_name(), "rm_menu");
    // Longer than the 180-frame wait, so a delayed second creation would have happened by now and
    // shown up in the counts.
    g.frames(200);
    EXPECT_EQ(instance_number<mediation_child>(), 1);
    EXPECT_EQ(instance_number<obj_app_services>(), 1);
    EXPECT_FALSE(std::filesystem::exists(g.save("first_start.txt")));
}

TEST(StartUp, LogoSoundFollowsTheSwitch) {
    {
        // The inner scope ends this game before the next one is built, so the two never live at
        // the same time.
        TestGame g({.os = "android"}, launch_with());
        int play = instance_find<obj_start>()->logo_sound;
        EXPECT_GT(play, 0);
        EXPECT_TRUE(audio_is_playing(play));
    }
    // Silences the first game's logo, which could otherwise still be playing when the second half
    // checks that the sound is off.
    audio_stop_all();
    {
        // Music stays on and only the sound switch is off, so this switch alone must silence the
        // logo.
        SavedFiles off = {{"setting.json", R"({"lang":"en","music":1,"sound":0,"run":3,"rate":0})"}};
        TestGame g({.os = "android"}, launch_with(off));
        // A negative number means no sound was started, and start-up must cope with having none to
        // follow.
        EXPECT_LT(instance_find<obj_start>()->logo_sound, 0);
        EXPECT_FALSE(audio_is_playing(audio_get_sound("snd_start_logo")));
        g.async(assets_copy);
        EXPECT_TRUE(g.run_until_room(room_id("rm_menu"), 500)); // silent, and start-up goes on
    }
}

// A logo that fails to load has no frames to end on; start-up must not wait on it forever.
TEST(StartUp, MissingLogoStillStarts) {
    // The process id in the name keeps test runs at the same time from sharing, or removing, each
    // other's folder.
    auto empty = std::filesystem::temp_directory_path() / ("core_no_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    TestGame g({.os = "android", .device_lang = "en"},
               [&](const std::filesystem::path&) { assets_root_set(empty.string()); });
    g.async(assets_copy);
    // The limit turns an endless wait into a failure. It has to cover both long waits, 360 frames
    // in all, since this is a first launch.
    EXPECT_TRUE(g.run_until_room(room_id("rm_menu"), 400));
    EXPECT_TRUE(g.debug_has("start: no logo frames"));
    EXPECT_EQ(instance_number<obj_app_services>(), 1);
    std::filesystem::remove_all(empty);
}

// One start-up from saved language, device language and pack answer, with the room it should reach
// and what it should leave behind.
struct RouteCase {
    const char* name;
    std::string lang;   // saved language; "" for a first launch
    std::string device; // device language
    std::string pack;   // the pack check's answer ("" when not asked)
    const char* room;   // where the route goes
    std::string saved;  // "lang" in setting.json afterwards
    bool update_lang;
};

namespace {
// Packs that answer the check with a given text.
struct AnswerPacks : PackService {
    // Returned as it stands, whether or not it is valid JSON, so that a case can feed the route a
    // broken answer.
    std::string text;
    // Keeps the order of the checks, since the test cares about which pack was asked for first.
    std::vector<std::string> checked;
    std::string check(const std::string& pack) override {
        checked.push_back(pack);
        return text;
    }
    std::string download(const std::string&) override { return R"({"r":"start"})"; }
    void cancel() override {}
    std::vector<std::string> offered() const override { return {}; }
};
} // namespace

TEST(StartUp, Routes) {
    // Only an answer of not_ready holds the player back: the route goes to the language screen,
    // update_lang is raised and the saved "fr" is kept. Any other answer here, even one that is
    // not JSON, leads to the menu. English asks for no pack, whether saved or taken from the
    // device.
    const RouteCase cases[] = {
        {"no language, device en", "", "en", "", "rm_menu", "en", false},
        {"no language, device fr", "", "fr", "", "rm_langSel", "XX", false},
        {"english", "en", "fr", "", "rm_menu", "en", false},
        {"pack not ready", "fr", "en", R"({"r":"not_ready"})", "rm_langSel", "fr", true},
        {"pack ready", "fr", "en", R"({"r":"ready"})", "rm_menu", "fr", false},
        {"garbage answer", "fr", "en", "garbage", "rm_menu", "fr", false},
        {"other object", "fr", "en", R"({"r":"maybe"})", "rm_menu", "fr", false},
        {"ready with spaces", "fr", "en", R"({ "r" : "ready" })", "rm_menu", "fr", false},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        SavedFiles files;
        // An empty language leaves setting.json out altogether, which is what makes the case a
        // first launch.
        if (!c.lang.empty())
            files["setting.json"] =
                nlohmann::json({{"lang", c.lang}, {"music", 1}, {"sound", 1}, {"run", 4}}).dump();
        TestGame g({.os = "android", .device_lang = c.device}, launch_with(files));
        AnswerPacks packs;
        packs.text = c.pack;
        // Wraps the game's own platform and replaces its packs, so everything else behaves as in
        // the other tests. It is set before any frame is run here, in time for the pack check.
        PlatformWithPacks plat(g.platform(), packs);
        platform_set(&plat);
        g.async(assets_copy);
        std::vector<std::string> rooms;
        ASSERT_TRUE(g.run_until(
            [&] {
                // The condition doubles as a recorder: it is called as the frames go by and adds a
                // room whenever the name differs from the last one, so a room passed through on
                // the way would show up.
                if (rooms.empty() || rooms.back() != g.current_room_name())
                    rooms.push_back(g.current_room_name());
                return room != room_id("rm_start");
            },
            1000));
        EXPECT_EQ(g.current_room_name(), c.room);
        // Exactly two entries, so the route made a single change of room.
        EXPECT_EQ(rooms, (std::vector<std::string>{"rm_start", c.room})); // directly, no freeing pass
        EXPECT_EQ(read_json(g.save("setting.json"))["lang"], c.saved);
        EXPECT_EQ(global.update_lang, c.update_lang);
        // Start-up checks the chosen language's pack first; the room it opens may check more.
        if (c.pack.empty()) {
            EXPECT_FALSE(g.debug_has("use_rasc rs = "));
        } else {
            // Asserted first because front() on an empty vector is undefined.
            ASSERT_FALSE(packs.checked.empty());
            EXPECT_EQ(packs.checked.front(), c.lang);
            EXPECT_TRUE(g.debug_has("use_rasc rs = " + c.pack));
        }
        // The wrapper and the packs are locals destroyed before the game, so the game gets its own
        // platform back while they still exist.
        platform_set(&g.platform());
    }
}
