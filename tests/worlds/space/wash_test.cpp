// The washing room: the suit's grids, the foam gun and its cone, the brushes' scrub and rinse, the
// hints of both runs, a pause, and the end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/saved_maps.h"
#include "engine/gfx/sprite.h"
#include "engine/physics/liquid.h"
#include "shell/obj_fsnd.h"
#include "tests/support/shots.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/wash/obj_star_wash.h"
#include "worlds/space/wash/obj_wash_controll.h"
#include "worlds/space/wash/obj_wash_ts.h"
#include "worlds/space/wash/wash_help.h"
#include "worlds/space/wash/wash_tools.h"

namespace {
obj_wash_ts* suit() { return instance_find<obj_wash_ts>(); }
obj_gwash_pistol* gun() { return instance_find<obj_gwash_pistol>(); }
obj_shetka* brush() { return instance_find<obj_shetka>(); }
obj_shetka_zad* rear() { return instance_find<obj_shetka_zad>(); }
obj_g2_foamTriangle* cone() { return instance_find<obj_g2_foamTriangle>(); }

bool voice(const std::string& prefix) {
    bool on = false;
    with<obj_fsnd>([&](obj_fsnd& v) { on |= v.name.rfind(prefix, 0) == 0; });
    return on;
}
int marked() {
    int n = 0;
    for (const WashPoint& p : suit()->llist)
        n += p.mark;
    return n;
}

// Opens the washing stage with the tutorial pending or done, and waits for the gun.
bool open_wash(Space& s, bool tutorial_done) {
    if (!s.boot()) return false;
    global.setting.set_number("tutor_wash", tutorial_done ? 1 : 0);
    return s.open(8, "rm_wash") && s.g.run_until([] { return gun() != nullptr; }, 10);
}

// Holds the gun and sweeps the finger row by row over the suit until the brushes are called.
bool foam_the_suit(Space& s) {
    auto* g = gun();
    double fx = g->x, fy = g->y;
    s.g.press(0, fx, fy);
    s.g.frames(1);
    for (double gy = 150; gy <= 520; gy += 50)
        for (int k = 0; k <= 50; ++k) {
            if (brush()) return true;
            const double tx = 440 + (int(gy) / 50 % 2 ? 400 - 8 * k : 8 * k);
            s.g.move(0, tx, gy);
            s.g.frames(1);
        }
    return brush() != nullptr;
}

} // namespace

TEST(SpaceWashing, TheSuitsGridsLayersAndTheConeUnderAStillAndAMovingGun) {
    Space s;
    ASSERT_TRUE(open_wash(s, true));
    EXPECT_TRUE(global.info_wash);
    EXPECT_EQ(global.wash_setting.size(), 4u);
    EXPECT_TRUE(global.wash_setting["show_second_brush"].first);
    auto* ts = suit();
    ASSERT_NE(ts, nullptr);
    // The contour's bottom at 495, then 15 lower: the suit stands at (532, 300).
    EXPECT_EQ(ts->x, 532);
    EXPECT_EQ(ts->y, 300);
    EXPECT_EQ(ts->depth, -10);
    EXPECT_EQ(ts->dirt_x, 1024);
    EXPECT_EQ(ts->soap_xa, 1024);
    EXPECT_EQ(ts->pos, 1024);
    EXPECT_TRUE(sprite_exists(ts->dirt) && sprite_exists(ts->soap));
    // The 360 x 420 suit stood at (532, 285) while sampled: 15 x 17 fine points of the 43 x 43
    // grid, stored 15 px lower; 4 x 6 coarse points of the 13 x 13 grid, not shifted.
    ASSERT_EQ(ts->llist.size(), 15u * 17u);
    EXPECT_EQ(ts->llist.front().x, 360);
    EXPECT_EQ(ts->llist.front().y, 96 + 15);
    EXPECT_EQ(ts->llist.back().x, 696);
    EXPECT_EQ(ts->llist.back().y, 480 + 15);
    ASSERT_EQ(ts->llist_big.size(), 4u * 6u);
    EXPECT_EQ(ts->llist_big.front().x, 400);
    EXPECT_EQ(ts->llist_big.front().y, 80);
    for (const WashPoint& p : ts->llist)
        EXPECT_EQ(p.mark, 0);

    // Held still over the suit, the cone grows by 0.05 a frame from 0.3 to 1.5.
    EXPECT_EQ(gun()->x, 900);
    s.g.press(0, 900, 220);
    s.g.frames(1);
    ASSERT_TRUE(gun()->md);
    s.g.move(0, 620, 320);
    s.g.frames(2);
    ASSERT_NE(cone(), nullptr);
    EXPECT_EQ(cone()->x, gun()->x - 100);
    EXPECT_EQ(cone()->y, gun()->y - 20);
    EXPECT_EQ(cone()->image_angle, 345);
    double prev = cone()->image_xscale;
    for (int i = 0; i < 30; ++i) {
        s.g.frames(1);
        EXPECT_NEAR(cone()->image_xscale, std::min(1.5, prev + 0.05), 1e-9) << i;
        prev = cone()->image_xscale;
    }
    EXPECT_NEAR(prev, 1.5, 1e-9);
    // Every marked point got five bubbles; the marks lie under the cone round (520, 300).
    const int m = marked();
    EXPECT_GT(m, 10);
    EXPECT_EQ(physics_particle_count(), 5 * m);
    for (const WashPoint& p : ts->llist)
        if (p.mark) {
            EXPECT_LT(std::hypot(p.x - 520, p.y - 300), 200);
        }
    // Moving, it shrinks by 0.05 a frame down to 1 and no lower.
    for (int i = 1; i <= 14; ++i) {
        s.g.move(0, 620 - 4 * i, 320);
        s.g.frames(1);
        EXPECT_NEAR(cone()->image_xscale, std::max(1.0, 1.5 - 0.05 * i), 1e-9) << i;
    }
    // Let go: home at 30 px a frame, deaf to presses on the way.
    s.g.release(0, 564, 320);
    s.g.frames(2);
    ASSERT_GE(gun()->path_index, 0);
    const double x0 = gun()->x, y0 = gun()->y;
    s.g.frames(1);
    EXPECT_NEAR(std::hypot(gun()->x - x0, gun()->y - y0), 30, 1e-6);
    s.g.touch(0, gun()->x, gun()->y);
    EXPECT_FALSE(gun()->md);
    ASSERT_TRUE(s.g.run_until([] { return gun()->path_index < 0; }, 30));
    EXPECT_EQ(gun()->x, 900);
    EXPECT_EQ(gun()->y, 220);
}

TEST(SpaceWashing, FoamToNinetyPercentThenScrubLeftRinseRightAndOnToStageNine) {
    Space s;
    ASSERT_TRUE(open_wash(s, true));
    const double total = suit()->llist.size();
    // The brushes come in the frame after the one that marked the ninth tenth.
    auto* g = gun();
    s.g.press(0, g->x, g->y);
    s.g.frames(1);
    bool reached = false;
    for (double gy = 150; gy <= 520 && !reached; gy += 50)
        for (int k = 0; k <= 50 && !reached; ++k) {
            s.g.move(0, 440 + (int(gy) / 50 % 2 ? 400 - 8 * k : 8 * k), gy);
            s.g.frames(1);
            reached = marked() >= 0.9 * total;
        }
    ASSERT_TRUE(reached);
    EXPECT_EQ(brush(), nullptr);
    s.g.frames(1);
    ASSERT_NE(brush(), nullptr);
    ASSERT_NE(rear(), nullptr);
    EXPECT_EQ(instance_find<obj_wash_controll>()->mode, 2);
    // The gun leaves the finger and flies up and right at 60 px a frame; its cone is gone.
    EXPECT_FALSE(g->md);
    EXPECT_FALSE(g->mt_enable);
    EXPECT_EQ(cone(), nullptr);
    EXPECT_FALSE(effect_playing("gc_wash_soapspray"));
    const double gx = g->x;
    s.g.frames(1);
    EXPECT_NEAR(g->x - gx, 60 * std::cos(std::atan2(100, 2000)), 0.01);
    // The brushes roll in at 17 px a frame: main (1224, 285) to 814, rear (1224, 255) to 784, then 765.
    EXPECT_EQ(brush()->y, 285);
    EXPECT_EQ(rear()->y, 255);
    EXPECT_NEAR(brush()->x, 1224 - 17, 1e-6);
    EXPECT_NEAR(rear()->x, 1224 - 17, 1e-6);
    ASSERT_TRUE(s.g.run_until([] { return rear()->path_index < 0; }, 40));
    EXPECT_EQ(brush()->x, 814);
    s.g.frames(1);
    EXPECT_EQ(rear()->x, 765);
    s.g.release(0, 840, 500);
    s.g.frames(1);

    // Scrubbing left: the dirt shows only left of the brush, soap from 70 px left of it.
    auto* b = brush();
    s.g.press(0, b->x, b->y);
    s.g.frames(1);
    ASSERT_TRUE(b->md);
    double fx = stroke(s, b->x, b->y, -10, 20);
    EXPECT_NEAR(suit()->dirt_x, b->x, 1e-9);
    EXPECT_NEAR(suit()->soap_xa, b->x - 70, 1e-9);
    EXPECT_EQ(b->stage, 1);
    // Back right during the first sweep changes nothing (once the lagging brush turns).
    double last = b->x;
    for (int i = 0; i < 30 && b->x <= last; ++i) {
        last = b->x;
        fx = stroke(s, fx, b->y, 10, 1);
    }
    ASSERT_GT(b->x, last);
    const double dirt_edge = suit()->dirt_x, soap_edge = suit()->soap_xa;
    fx = stroke(s, fx, b->y, 10, 10);
    EXPECT_EQ(suit()->dirt_x, dirt_edge);
    EXPECT_EQ(suit()->soap_xa, soap_edge);
    // Let go midway it stays.
    s.g.release(0, fx, b->y);
    s.g.frames(5);
    const double rest = b->x;
    s.g.frames(5);
    EXPECT_EQ(b->x, rest);
    s.g.press(0, b->x, b->y);
    s.g.frames(1);
    // At x 400 the rest of the dirt and every bubble go at once; rinsing starts.
    ASSERT_GT(physics_particle_count(), 0);
    fx = b->x;
    while (!b->kastil && fx > 150)
        fx = stroke(s, fx, b->y, -10, 1);
    ASSERT_TRUE(b->kastil);
    EXPECT_LE(b->x, 400);
    EXPECT_EQ(b->stage, 2);
    EXPECT_EQ(suit()->dirt_x, 0);
    EXPECT_EQ(suit()->soap_xa, 0);
    // Only drips that fell below the room long ago are left.
    for (int i = 0; i < physics_particle_count(); ++i) {
        double px, py;
        ASSERT_TRUE(physics_particle_position(i, px, py));
        EXPECT_GT(py, 835) << i;
    }
    EXPECT_EQ(rear()->skeleton()->animation(), "brush_action_2");
    // Rinsing right: the soap goes left of the brush; past 724 both roll off at 15 px a frame.
    fx = stroke(s, fx, b->y, 10, 10);
    EXPECT_NEAR(suit()->soap_xa, b->x, 1e-9);
    EXPECT_EQ(b->skeleton()->animation(), "brush_action_1");
    while (!b->busy && fx < 1000)
        fx = stroke(s, fx, b->y, 10, 1);
    ASSERT_TRUE(b->busy);
    EXPECT_GT(b->x, 724);
    EXPECT_FALSE(b->md);
    EXPECT_TRUE(b->finish_brush);
    const double bx = b->x;
    s.g.frames(1);
    EXPECT_NEAR(b->x - bx, 15, 1e-6);
    s.g.release(0, fx, b->y);
    ASSERT_TRUE(s.g.run_until([] { return brush() == nullptr; }, 60));
    // The finish: saved flag, praise, stars at coarse points, "action" 40 frames on, then stage 9.
    const long long finished = s.g.frame();
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_wash"], 1);
    EXPECT_TRUE(voice("space/gc_inspiration_"));
    with<obj_star_wash>([](obj_star_wash& st) {
        bool at_point = false;
        for (const WashPoint& p : suit()->llist_big)
            at_point |= st.x >= p.x && st.x <= p.x + 10 && st.y >= p.y && st.y <= p.y + 10;
        EXPECT_TRUE(at_point) << st.x << "," << st.y;
    });
    ASSERT_TRUE(s.g.run_until([] { return suit()->skeleton()->animation() == "action"; }, 60));
    EXPECT_NEAR(s.g.frame() - finished, 40, 1);
    EXPECT_GE(rear()->x, 1300 - 1e-6) << "the rear brush stays off screen";
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_movie"), 300));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 9);
}

TEST(SpaceWashing, AFreshRunDemonstratesTheGunAndLaterTheBrush) {
    Space s;
    ASSERT_TRUE(open_wash(s, false));
    auto* c = instance_find<obj_wash_controll>();
    ASSERT_TRUE(c->active);
    ASSERT_TRUE(voice("space/ph_lets_wash_"));
    EXPECT_FALSE(voice("space/ph_lets_wash_moon5")) << "only the intro on a tutorial run";
    ASSERT_TRUE(s.g.run_until([] { return !voice("space/ph_lets_wash_"); }, 300));
    const long long intro_end = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return voice("space/ph_light_tutor_auto_1_wash"); }, 40));
    EXPECT_NEAR(s.g.frame() - intro_end, 20, 1);
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<wash_help>(); }, 300));
    auto* h = instance_find<wash_help>();
    EXPECT_EQ(h->mode, 1);
    EXPECT_EQ(h->tar_x, gun()->x - 100);
    EXPECT_FALSE(c->active);
    // The hand takes the gun 100 px left and really sprays: points are marked on the way.
    const double start_x = gun()->x;
    ASSERT_TRUE(s.g.run_until([] { return gun()->md; }, 20));
    ASSERT_TRUE(s.g.run_until([] { return instance_find<wash_help>()->path_index < 0; }, 30));
    s.g.frames(5); // the gun follows the hand a step or two behind
    EXPECT_NEAR(gun()->x, start_x - 100, 1e-6);
    EXPECT_GT(marked(), 0);
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<wash_help>(); }, 30));
    EXPECT_FALSE(gun()->md);
    EXPECT_TRUE(gun()->mt_enable);
    ASSERT_TRUE(s.g.run_until([] { return gun()->path_index < 0; }, 30));
    EXPECT_EQ(gun()->x, start_x) << "taken back where it stood";

    // The brushes come; presses on the main brush do nothing until its demonstration hand.
    ASSERT_TRUE(foam_the_suit(s));
    s.g.release(0, 500, 500);
    ASSERT_TRUE(s.g.run_until([] { return brush()->path_index < 0; }, 40));
    EXPECT_FALSE(brush()->init);
    s.g.press(0, brush()->x, brush()->y);
    s.g.frames(1);
    EXPECT_FALSE(brush()->md);
    s.g.release(0, brush()->x, brush()->y);
    ASSERT_TRUE(s.g.run_until([] { return voice("space/ph_light_tutor_auto_2_wash"); }, 60));
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<wash_help>(); }, 300));
    EXPECT_TRUE(brush()->init);
    EXPECT_EQ(instance_find<wash_help>()->mode, 1);
    EXPECT_EQ(instance_find<wash_help>()->tar_x, 814 - 200);
    // The demonstration scrubs: what it cleaned stays clean when the brush is taken back.
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<wash_help>(); }, 120));
    EXPECT_LT(suit()->dirt_x, 700);
    const double cleaned = suit()->dirt_x;
    ASSERT_TRUE(s.g.run_until([] { return brush()->path_index < 0; }, 40));
    EXPECT_EQ(brush()->x, 814);
    EXPECT_EQ(suit()->dirt_x, cleaned);
    EXPECT_EQ(read_json(s.g.save("setting.json")).value("tutor_wash", 0), 0) << "written only at the finish";
}

TEST(SpaceWashing, TakingTheGunDuringTheIntroSkipsTheDemonstration) {
    Space s;
    ASSERT_TRUE(open_wash(s, false));
    s.g.touch(0, gun()->x, gun()->y);
    s.g.frames(1);
    EXPECT_TRUE(instance_find<obj_wash_controll>()->skip_tutor);
    ASSERT_TRUE(s.g.run_until([] { return gun()->path_index < 0; }, 30));
    // The gun at rest re-arms the timer; its voice is still the demonstration's, but no hand follows.
    ASSERT_TRUE(s.g.run_until([] { return voice("space/ph_light_tutor_auto_1_wash"); }, 600));
    ASSERT_TRUE(s.g.run_until([] { return !voice("space/ph_light_tutor_auto_1_wash"); }, 200));
    s.g.frames(2);
    EXPECT_FALSE(instance_exists<wash_help>());
    EXPECT_FALSE(instance_find<obj_wash_controll>()->active);
    // The next hint comes a help time later and only shows, with a voice of the pending row.
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_fsnd>(); }, 600));
    bool pending_row = false;
    with<obj_fsnd>([&](obj_fsnd& v) {
        pending_row |= v.name.rfind("space/ph_light_tutor_1_wash_", 0) == 0 ||
                       v.name.rfind("space/ph_continue_", 0) == 0;
    });
    EXPECT_TRUE(pending_row);
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<wash_help>(); }, 200));
    EXPECT_EQ(instance_find<wash_help>()->mode, 0);
}

TEST(SpaceWashing, ADoneRunStartsBothIntroVoicesAndShowsWithoutWashing) {
    Space s;
    ASSERT_TRUE(open_wash(s, true));
    const long long came = s.g.frame();
    EXPECT_TRUE(voice("space/ph_lets_wash_moon5"));
    int intros = 0;
    with<obj_fsnd>([&](obj_fsnd& v) { intros += v.name.rfind("space/ph_lets_wash_", 0) == 0; });
    EXPECT_EQ(intros, 2);
    ASSERT_TRUE(s.g.run_until([] { return voice("space/ph_light_tutor_1_wash_"); }, 520));
    EXPECT_NEAR(s.g.frame() - came, 480, 1);
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<wash_help>(); }, 300));
    EXPECT_EQ(instance_find<wash_help>()->mode, 0);
    // Showing: the gun is carried, never held, and nothing is marked.
    ASSERT_TRUE(s.g.run_until([] { return instance_find<wash_help>()->drag_item; }, 20));
    s.g.frames(5);
    EXPECT_FALSE(gun()->md);
    EXPECT_EQ(gun()->depth, -110);
    EXPECT_LT(gun()->x, 900);
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<wash_help>(); }, 60));
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(suit()->dirt_x, 1024);
}

namespace {
// A copy of the stand-in packs whose suit is no skeleton: its silhouette covers no point.
struct BrokenSuit {
    std::filesystem::path dir;
    BrokenSuit() {
        dir =
            std::filesystem::temp_directory_path() / ("space_wash_broken_suit_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy(std::string(GAME_STANDIN_DIR) + "/packs/games", dir / "games",
                              std::filesystem::copy_options::recursive);
        std::ofstream(dir / "games/space/garage/wash_spacesuit.json") << "not a skeleton";
    }
    ~BrokenSuit() { std::filesystem::remove_all(dir); }
};
} // namespace

TEST(SpaceWashing, ASuitWithoutFinePointsIsFoamedAtTheFirstHeldStepAndStillEnds) {
    BrokenSuit packs;
    Space s(TestGameOptions{.draw = false}, packs.dir.string());
    ASSERT_TRUE(open_wash(s, true));
    ASSERT_TRUE(suit()->llist.empty());
    s.g.press(0, gun()->x, gun()->y);
    s.g.frames(1);
    EXPECT_EQ(brush(), nullptr);
    s.g.frames(2);
    ASSERT_NE(brush(), nullptr) << "the brushes came at the first held step";
    EXPECT_TRUE(gun()->finish);
    EXPECT_TRUE(gun()->busy) << "and the gun leaves for good";
    s.g.release(0, 900, 220);
    ASSERT_TRUE(s.g.run_until([] { return gun() == nullptr; }, 60));
    EXPECT_EQ(instance_number<obj_hose_wash>(), 0);
    // Scrubbed and rinsed, the suit without its animation hands on to the next stage.
    ASSERT_TRUE(s.g.run_until([] { return brush()->path_index < 0; }, 40));
    auto* b = brush();
    s.g.press(0, b->x, b->y);
    s.g.frames(1);
    double fx = stroke(s, b->x, b->y, -20, 30);
    ASSERT_TRUE(b->kastil);
    while (!b->busy && fx < 1000)
        fx = stroke(s, fx, b->y, 20, 1);
    s.g.release(0, fx, 285);
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_movie"), 300));
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 9);
}

TEST(SpaceWashing, APauseDropsTheGunFromTheFinger) {
    Space s;
    ASSERT_TRUE(open_wash(s, true));
    s.g.press(0, gun()->x, gun()->y);
    s.g.frames(1);
    s.g.move(0, 700, 300);
    s.g.frames(3);
    ASSERT_TRUE(gun()->md);
    ASSERT_TRUE(effect_playing("gc_wash_soapspray"));
    s.g.platform().device().report_paused(true);
    s.g.frames(1);
    EXPECT_FALSE(gun()->md);
    EXPECT_GE(gun()->path_index, 0) << "on its way home";
    EXPECT_FALSE(effect_playing("gc_wash_soapspray"));
    s.g.platform().device().report_paused(false);
    s.g.release(0, 700, 300);
    ASSERT_TRUE(s.g.run_until([] { return gun()->path_index < 0; }, 40));
    EXPECT_EQ(gun()->x, 900);
}

namespace {
// Near-white pixels in a box of the kept picture, every 2 px.
int whites(const KeptShot& k, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const ShotPixel p = k.at(x, y);
            n += p.r > 235 && p.g > 235 && p.b > 235;
        }
    return n;
}
} // namespace

TEST(SpaceWashingScreens, MidFoamTheSprayRaisesBubblesOnTheSuit) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(open_wash(s, true));
    s.g.frames(12); // the fade-in
    const KeptShot before = keep_shot(s.g, "space_wash_dirty.png");
    ASSERT_TRUE(before.ok());
    s.g.press(0, gun()->x, gun()->y);
    s.g.frames(1);
    stroke(s, gun()->x, gun()->y, -10, 30); // to (600, 220): the cone over the suit's chest
    s.g.frames(20);
    const KeptShot k = keep_shot(s.g, "space_wash_mid_foam.png");
    ASSERT_TRUE(k.ok());
    EXPECT_GT(marked(), 20);
    EXPECT_GT(whites(k, 400, 120, 560, 300), whites(before, 400, 120, 560, 300) + 100) << "white bubbles";
    const ShotPixel splat = pixel_at_room(before, 400, 415); // a splat below the foam
    EXPECT_LT(splat.r, 110) << splat;
    EXPECT_EQ(pixel_at_room(k, 400, 415), splat) << "the lower suit still dirty";
    const ShotPixel gun_px = pixel_at_room(k, gun()->x - 60, gun()->y + 40);
    EXPECT_EQ(gun_px.b, 0xe0) << "the gun drawn over it all";
    s.g.release(0, 600, 220);
    s.g.frames(1);
}

TEST(SpaceWashingScreens, MidScrubDirtLeftOfTheBrushSoapRightOfIt) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(open_wash(s, true));
    engine_set_draw(false); // the foaming is not what this picture shows
    ASSERT_TRUE(foam_the_suit(s));
    s.g.release(0, 500, 500);
    ASSERT_TRUE(s.g.run_until([] { return brush()->path_index < 0 && rear()->path_index < 0; }, 40));
    engine_set_draw(true);
    auto* b = brush();
    s.g.press(0, b->x, b->y);
    s.g.frames(1);
    const double fx = stroke(s, b->x, b->y, -8, 30);
    s.g.frames(15);
    ASSERT_GT(b->x, 500);
    ASSERT_LT(b->x, 600);
    const KeptShot k = keep_shot(s.g, "space_wash_mid_scrub.png");
    ASSERT_TRUE(k.ok());
    const ShotPixel dirty = pixel_at_room(k, 400, 255); // a splat left of the brush
    EXPECT_LT(dirty.r, 120) << dirty;
    const ShotPixel soaped = pixel_at_room(k, 690, 255); // scrubbed, under the soap
    EXPECT_GT(soaped.r, 215) << soaped;
    EXPECT_GT(soaped.b, 225) << soaped;
    const ShotPixel front = pixel_at_room(k, b->x, 420); // the main brush in front of the suit
    EXPECT_EQ(front.r, 0x20) << front;
    EXPECT_EQ(front.b, 0xff) << front;
    s.g.release(0, fx, b->y);
    s.g.frames(1);
}
