// Pictures for a person to look at, under the build folder: a level's start with the controls,
// the doc jumping over a shelf, a healer drone at work, the level menu mid check mark, a fight with
// spit and the doc's bubble, and the risen doors with their boosts and the countdown.
#include <gtest/gtest.h>

#include "engine/io/json.h"

#include "core/whole_file.h"
#include "engine/input/input.h"
#include "engine/runtime/maths.h"
#include "games/platformer/obj_fox_menu_controler.h"
#include "games/platformer/obj_healplatf_bullet.h"
#include "games/platformer/obj_healplatf_drone.h"
#include "games/platformer/obj_healplatf_exit.h"
#include "tests/games/platformer/platformer_fixture.h"
#include "tests/support/screen_shot.h"

namespace {
// 0xRRGGBB near the colour.
bool near_colour(int rgb, int r, int g, int b, int tol = 40) {
    return std::abs(((rgb >> 16) & 255) - r) <= tol && std::abs(((rgb >> 8) & 255) - g) <= tol &&
           std::abs((rgb & 255) - b) <= tol;
}
int at(const Shot& s, double x, double y) { return s.at(static_cast<int>(x), static_cast<int>(y)); }
// The share of a room box's pixels near the colour (the box through view 0, clipped to the shot).
double share_near(const Shot& s, double x0, double y0, double x1, double y1, int r, int g, int b) {
    int in = 0, all = 0;
    for (int y = std::max(0, int(y0 - view0().y)); y < std::min(s.h, int(y1 - view0().y)); y += 2)
        for (int x = std::max(0, int(x0 - view0().x)); x < std::min(s.w, int(x1 - view0().x)); x += 2) {
            ++all;
            if (near_colour(s.at(x, y), r, g, b, 30)) ++in;
        }
    return all ? double(in) / all : 0;
}
} // namespace

TEST(PlatformerScreens, ALevelStartWithTheControls) {
    Platf p("", TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(p.enter());
    p.g.frames(40); // the fade-in of the room
    const Shot s = screen_shot(p.g, "platformer_level_start.png");
    ASSERT_EQ(s.w, 1024);
    // The floor's tiles under the doc, the background above, the jump button's blue at 70 %.
    EXPECT_TRUE(near_colour(at(s, 300, 566), 0x6a, 0x4a, 0x2a, 60) ||
                near_colour(at(s, 300, 566), 0x3a, 0x9a, 0x3a, 60))
        << std::hex << at(s, 300, 566);
    const int jump = at(s, 1024 - 160 + 80, 575 - 160 + 90);
    EXPECT_GT(jump & 255, ((jump >> 16) & 255) + 40) << std::hex << jump;
    const int doc = at(s, 112 - 28 - view0().x, p.doc()->y - 30 - view0().y);
    EXPECT_TRUE(near_colour(doc, 0xe0, 0x78, 0x28)) << std::hex << doc;
}

TEST(PlatformerScreens, TheDocJumpingOverAShelf) {
    Platf p("", TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(p.enter());
    p.g.frames(30);
    const auto blocks = healplatf_blocks();
    for (size_t i = 3; i < blocks.size(); ++i)
        instance_destroy(blocks[i]);
    auto* shelf = instance_create<obj_healplatf_ground>(480, 384, -2);
    shelf->init(5, 1, true);
    auto* d = doc_on_floor(p, 300);
    // Run right and jump: over the shelf at the top of the jump.
    p.g.press(1, view0().x + 190, view0().y + 500);
    p.g.frames(1);
    p.g.move(1, view0().x + 190 + 108, view0().y + 500);
    p.g.frames(1);
    input_push_key(vk_up, true);
    p.g.frames(1);
    input_push_key(vk_up, false);
    ASSERT_TRUE(p.g.run_until([&] { return d->y_speed >= 0 || d->on_ground; }, 60));
    EXPECT_LT(d->bb_bottom, shelf->top()) << "above the shelf";
    const Shot s = screen_shot(p.g, "platformer_doc_jumping.png");
    ASSERT_EQ(s.w, 1024);
    const int doc = at(s, d->x - 28 - view0().x, d->y - 30 - view0().y);
    EXPECT_TRUE(near_colour(doc, 0xe0, 0x78, 0x28)) << std::hex << doc;
    const int sh = at(s, shelf->mid_x() - view0().x, shelf->top() + 20 - view0().y);
    EXPECT_TRUE(near_colour(sh, 0xc8, 0xa0, 0x60)) << std::hex << sh;
    p.g.release(1, 0, 0);
}

TEST(PlatformerScreens, TheLevelMenuMidCheckMark) {
    Platf p(R"({"stg":4,"stgmenu":4})", TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(p.boot());
    p.g.touch(0, 420, 110);
    ASSERT_TRUE(p.g.run_until_room(room_id("rm_menu_platformer"), 300));
    p.g.frames(40); // the fade-in of the room
    // Stage 4 finished, as the last door writes it; the menu made again finds it.
    write_file(platf_save_file, nlohmann::json(R"({"stg":5,"stgmenu":4})"));
    room_restart();
    ASSERT_TRUE(p.g.run_until([] { return instance_exists<obj_fox_menu_controler>(); }, 10));
    p.g.frames(8); // the stroke half way, the column on its way down
    const Shot s = screen_shot(p.g, "platformer_level_menu_check_mark.png");
    ASSERT_EQ(s.w, 1024);
    auto* m = instance_find<obj_fox_menu_controler>();
    ASSERT_GT(m->counter, 0.3);
    ASSERT_LT(m->counter, 0.6);
    const double vx = view0().x, vy = view0().y;
    const double cy4 = m->scroll_val_y + 180 + 160 * 4, cy3 = cy4 - 160;
    auto px = [&](double x, double y) { return at(s, x - vx, y - vy); };
    // The stroke's start shows the mark's green; its end not yet.
    EXPECT_TRUE(near_colour(px(811 + 14, cy4 - 59 + 56), 0x30, 0xc0, 0x30)) << std::hex << px(825, cy4 - 3);
    EXPECT_FALSE(near_colour(px(811 + 90, cy4 - 59 + 16), 0x30, 0xc0, 0x30)) << std::hex;
    // The frame on the panel just finished, the done mark on the one before (inside the clip).
    EXPECT_TRUE(near_colour(px(451 - 70 + 4, cy4), 0xf0, 0xd0, 0x20)) << std::hex << px(385, cy4);
    ASSERT_GT(cy3 + 40, 88);
    EXPECT_TRUE(near_colour(px(866, std::max(cy3, 95.0) + 20), 0x30, 0xc0, 0x30)) << std::hex;
    EXPECT_FALSE(near_colour(px(866, 80), 0x30, 0xc0, 0x30)) << "clipped above the window";
    // The fox beside the tablet.
    EXPECT_TRUE(near_colour(px(212, global.view_y2 - 100), 0xe0, 0x78, 0x28)) << std::hex;
}

TEST(PlatformerScreens, AHealerDroneHealingTheDoc) {
    Platf p(R"({"std":[1,100,5]})", TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 400);
    d->hp = 30;
    auto* dr = instance_find<obj_healplatf_drone>();
    ASSERT_TRUE(p.g.run_until([&] { return dr->draw_activity; }, 200));
    p.g.frames(40);
    const Shot s = screen_shot(p.g, "platformer_healer_drone.png");
    ASSERT_EQ(s.w, 1024);
    ASSERT_TRUE(dr->draw_activity);
    auto px = [&](double x, double y) { return at(s, x - view0().x, y - view0().y); };
    EXPECT_TRUE(near_colour(px(dr->x - 22, dr->y + 12), 0x40, 0xc0, 0x80))
        << std::hex << px(dr->x - 22, dr->y + 12);
    // The glow beside it, toward the doc.
    const double f = dr->image_xscale < 0 ? -1 : 1;
    const int glow = px(dr->x + 60 * f + 10 * f, dr->y + 36 - 10);
    EXPECT_GT((glow >> 8) & 255, 200) << std::hex << glow;
    // The battery's charge, most of it left.
    const double q = dr->revive_max_hp / dr->revive_max_hp_static;
    EXPECT_GT(q, 0.5);
    EXPECT_TRUE(near_colour(px(dr->x - 15 + (q + 0.2) * 11, dr->y - 22), 0x40, 0xe0, 0x40)) << std::hex;
}

TEST(PlatformerScreens, AFightWithSpitAndABubble) {
    Platf p("", TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 300);
    // A shield pickup where the doc stands: taking it gives the bubble.
    auto* pick = instance_create<obj_healplatf_bullet>(d->x, 480, -4);
    pick->b_init(5, 0, 0, 0, 0);
    pick->target_enemy_id = d->id;
    ASSERT_TRUE(p.g.run_until([&] { return instance_exists(d->hat); }, 30));
    auto* spitter = enemy_at(d->x + 200, 480, 3); // clear of the buttons on the right
    ASSERT_TRUE(p.g.run_until([&] { return spitter->on_ground; }, 60));
    // Wait for a spit half way from the spitter to the bubble.
    obj_healplatf_bullet* spit = nullptr;
    ASSERT_TRUE(p.g.run_until(
        [&] {
            spit = nullptr;
            with<obj_healplatf_bullet>([&](obj_healplatf_bullet& b) {
                if (b.b_type == 1 && b.x < spitter->x - 60 && b.x > d->x + 80) spit = &b;
            });
            return spit != nullptr;
        },
        200));
    const double hp = d->hp;
    const Shot s = screen_shot(p.g, "platformer_fight_spit_bubble.png");
    ASSERT_EQ(s.w, 1024);
    ASSERT_TRUE(instance_exists(d->hat));
    const Instance* bubble = instance_get(d->hat);
    const double bx = bubble->x, by = bubble->y;
    // The bubble's blue round the doc, hiding it; nothing of it beyond its 60 px.
    EXPECT_GT(share_near(s, bx - 40, by - 40, bx + 40, by + 40, 0x60, 0xc0, 0xf0), 0.7);
    EXPECT_LT(share_near(s, bx - 40, by - 40, bx + 40, by + 40, 0xe0, 0x78, 0x28), 0.01) << "the doc inside";
    EXPECT_LT(share_near(s, bx + 64, by - 20, bx + 80, by + 20, 0x60, 0xc0, 0xf0), 0.01) << "a round bubble";
    // The yellow spit in flight between them, small.
    const double sx = spit->x, sy = spit->y;
    EXPECT_GT(share_near(s, sx - 6, sy - 4, sx + 6, sy + 4, 0xe0, 0xd0, 0x40), 0.5);
    EXPECT_LT(share_near(s, sx - 6, sy - 40, sx + 6, sy - 20, 0xe0, 0xd0, 0x40), 0.01);
    // The spitter's body and the red of its HP bar above it.
    const double ex = spitter->x;
    EXPECT_GT(share_near(s, ex - 35, spitter->bb_top, ex + 35, spitter->bb_bottom, 0xd0, 0xc0, 0x40), 0.4);
    EXPECT_GT(share_near(s, ex - 20, spitter->bb_top - 20, ex + 20, spitter->bb_top - 10, 0xd0, 0x30, 0x30),
              0.05);
    // The spit stops at the bubble: no HP lost.
    p.g.frames(40);
    EXPECT_DOUBLE_EQ(d->hp, hp);
}

TEST(PlatformerScreens, TheRisenDoorsWithBoostsAndTheCountdown) {
    Platf p(R"({"lvl":3})", TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(p.enter());
    instance_destroy_all<obj_healplatf_enemy>(); // the level clear: the boosts, then the rise
    p.g.frames(1);
    std::vector<obj_healplatf_exit*> doors;
    with<obj_healplatf_exit>([&](obj_healplatf_exit& e) { doors.push_back(&e); });
    ASSERT_EQ(doors.size(), 2u);
    p.g.frames(160);
    doc_on_floor(p, doors[0]->x - 45); // within 80 px, beside the boost
    // Standing still: the countdown's middle picture from the 10th frame.
    ASSERT_TRUE(p.g.run_until([&] { return doors[0]->go_counter >= 15; }, 30));
    const Shot s = screen_shot(p.g, "platformer_doors_boosts_countdown.png");
    ASSERT_EQ(s.w, 1024);
    ASSERT_LT(doors[0]->go_counter, 30);
    EXPECT_EQ(doors[1]->go_counter, 0);
    for (auto* door : doors) {
        const double x = door->x, y = door->y;
        EXPECT_NEAR(y, 460, 1);
        // Risen: the door's brown from its top down (right of the boost), the boost's green on it.
        // (the picture's name across its middle)
        EXPECT_GT(share_near(s, x + 36, y - 80, x + 52, y - 30, 0x7a, 0x50, 0x30), 0.8) << x;
        // Below it, clear of the doc on the left and of the sit button on the right.
        const double lo = door == doors[0] ? x + 36 : x - 52;
        EXPECT_GT(share_near(s, lo, y + 30, lo + 16, y + 80, 0x7a, 0x50, 0x30), 0.8) << x;
        EXPECT_LT(share_near(s, x - 50, y - 100, x + 50, y - 88, 0x7a, 0x50, 0x30), 0.01) << "not higher";
        EXPECT_GT(share_near(s, x, y + 10, x + 28, y + 28, 0x50, 0xd0, 0xa0), 0.8) << x; // right of the doc
    }
    // The countdown over the door the doc stands at, none over the other.
    const double cx0 = doors[0]->x, cx1 = doors[1]->x, cy = doors[0]->y - 140;
    EXPECT_GT(share_near(s, cx0 - 20, cy - 26, cx0 + 20, cy - 10, 0xf0, 0xf0, 0x40), 0.8);
    EXPECT_LT(share_near(s, cx1 - 20, cy - 26, cx1 + 20, cy + 26, 0xf0, 0xf0, 0x40), 0.01);
}
