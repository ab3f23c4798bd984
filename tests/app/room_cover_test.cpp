// Every room fills the screen: at the reference shape, on a long phone and at the widest and the
// tallest views the fitting allows, the four corners of the presented frame show the room's
// pictures, never the clear colour around a background smaller than the view. Every registered
// room is entered directly (as the monkey does); the world stages, whose rooms change their
// pictures by stage, through their chains.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "engine/runtime/room.h"
#include "tests/support/game_boot.h"
#include "tests/support/returning_player.h"
#include "tests/support/shots.h"
#include "tests/support/sibling_app.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/space/chain/space_chain.h"

namespace {

struct Window {
    int w, h;
};
// The reference shape, a long phone, and the widest and the tallest views the fitting allows.
const Window windows[] = {{1024, 576}, {2400, 1080}, {1440, 575}, {1024, 800}};

// The rooms are walked in four shares side by side; the world chains are walks of their own.
constexpr int room_shares = 4;
constexpr int space_walk = room_shares, dino_walk = room_shares + 1, walks = room_shares + 2;

// Rooms that are no screen with a picture of their own: the start room shows the logo before
// anything is fitted, the freeing room passes on to its target within a frame, the ad room only
// holds the interstitial, the age gate is its window alone, and no screen opens the repair's
// vehicle choice.
bool no_picture(const std::string& name) {
    for (const char* n : {"rm_start", "rm_free_res", "rm_universal_inter", "rm_age_input", "rm_g13_action_repair_menu"})
        if (name == n) return true;
    return false;
}

// The world stages' rooms show what their stage gives them: they are walked through the chains.
bool chain_room(int r) {
    for (int stage = 0; stage < space_stage_count; ++stage)
        if (space_stage_room(stage) == r) return true;
    for (int dino = 0; dino < 3; ++dino)
        for (int stage = 0; dino_stage_room(dino, stage) >= 0; ++stage)
            if (dino_stage_room(dino, stage) == r) return true;
    return false;
}

struct Cover : ::testing::TestWithParam<std::tuple<int, int>> {
    const Window win = windows[std::get<0>(GetParam())];
    const int walk = std::get<1>(GetParam());
    TestGame g{{.window_w = win.w, .window_h = win.h, .draw = true},
               returning_player_launch("", true, "en", true)};

    void SetUp() override {
        declare_sibling_installed(g);
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        ASSERT_TRUE(g.run_until_room(room_id("rm_menu"), 1500));
        ASSERT_TRUE(pass_promo(g));
    }
    void TearDown() override { packs_area_set(""); }

    // Runs the change, waits for the room it leads to and its first loads, and checks the corners.
    void check(const std::string& what, const std::function<void()>& go) {
        SCOPED_TRACE(what);
        const long long before = g.frame();
        go();
        ASSERT_TRUE(g.run_until([] { return room_requested() < 0 && room != room_id("rm_free_res"); }, 120));
        g.frames(45); // the cross-fade, and pictures loaded in the first frames
        const std::string name = g.current_room_name();
        const std::string file = std::to_string(win.w) + "x" + std::to_string(win.h) + "_" + what + ".png";
        KeptShot s = keep_shot(g, "cover_" + file);
        ASSERT_TRUE(s.ok());
        ASSERT_EQ(s.img.w, win.w); // the port is the window at both shapes
        ASSERT_EQ(s.img.h, win.h);
        const RoomDef* def = room_def(room);
        ASSERT_NE(def, nullptr);
        const int c = def->background_colour; // blue in the high byte
        const ShotPixel clear{c & 255, (c >> 8) & 255, (c >> 16) & 255, 255};
        const int corners[4][2] = {{0, 0}, {win.w - 1, 0}, {0, win.h - 1}, {win.w - 1, win.h - 1}};
        for (const auto& [x, y] : corners)
            EXPECT_NE(s.at(x, y), clear) << name << " shows its clear colour at (" << x << ", " << y
                                         << "), frame " << g.frame() - before << " after the change";
    }
};

TEST_P(Cover, EveryRoomCoversItsCorners) {
    if (walk < room_shares) {
        int i = 0, checked = 0;
        for (int r : room_all()) {
            const std::string name = room_get_name(r);
            if (no_picture(name) || chain_room(r) || i++ % room_shares != walk) continue;
            check(name, [r] { room_goto_ext(r, -1, true); });
            ++checked;
        }
        EXPECT_GT(checked, 3);
    } else if (walk == space_walk) {
        for (int stage = 0; stage < space_stage_count; ++stage)
            check("space_stage_" + std::to_string(stage), [stage] {
                global.cur_space_stage = stage;
                next_space_game(0);
            });
    } else {
        for (int dino = 0; dino < 3; ++dino)
            for (int stage = 0; dino_stage_room(dino, stage) >= 0; ++stage)
                check("dino_" + std::to_string(dino) + "_stage_" + std::to_string(stage), [dino, stage] {
                    global.cur_dino = dino;
                    global.cur_dino_stage = stage;
                    next_dino_game(0);
                });
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, Cover,
                         ::testing::Combine(::testing::Range(0, int(std::size(windows))), ::testing::Range(0, walks)),
                         [](const auto& info) {
                             const Window w = windows[std::get<0>(info.param)];
                             const int k = std::get<1>(info.param);
                             const std::string what = k < room_shares ? "rooms_" + std::to_string(k + 1)
                                                      : k == space_walk ? std::string("space_stages")
                                                                        : std::string("dino_stages");
                             return std::to_string(w.w) + "x" + std::to_string(w.h) + "_" + what;
                         });

} // namespace
