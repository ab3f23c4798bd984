// The dinosaur's revival: the flask, arm, pad and stylus, rubbing and its progress pairs, the
// folding screen, coming alive, the hints and the exits, and the faults mended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/runtime/maths.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_hnd.h"
#include "tests/support/looks_or_sound.h"
#include "tests/support/pack_without.h"
#include "tests/support/screen_shot.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/dino/lab_fixture.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/revive/obj_dino_revive_controll.h"
#include "worlds/dino/revive/revive_parts.h"

namespace {
const std::string room_name = "rm_dino_revive";
int sent(Dino& d, const std::string& label) { return puzzle_sent(d, room_name, label); }
obj_dino_revive_controll* ctrl() { return revive_controller(); }
obj_dino_revive* bones() { return instance_find<obj_dino_revive>(); }
obj_revive_pad* pad() { return instance_find<obj_revive_pad>(); }
obj_revive_pen* pen() { return instance_find<obj_revive_pen>(); }
obj_revive_cover* cover() { return instance_find<obj_revive_cover>(); }

struct Revive : Lab {
    using Lab::Lab;
    bool start(int dino = 0, bool tutorial = false) {
        if (!boot()) return false;
        if (!tutorial) global.setting.set_number("tutor_dino_revive", 1);
        return open(dino, dino == 1 ? 8 : 7, room_name);
    }
    // Holds finger 0 at (x, y) for some frames.
    void hold(double x, double y, int frames) {
        g.move(0, x, y);
        g.frames(frames);
    }
    // Drags the resting folding screen by the finger so that its x becomes x.
    void drag_cover_to(double x) {
        auto* c = cover();
        const double grab = c->x + 100;
        g.press(0, grab, c->y);
        g.frames(1);
        g.move(0, grab + (x - c->x), c->y);
        g.frames(1);
    }
};
} // namespace

TEST(DinoRevive, FromTheMenuTheStylusRubsThePadWithItsProgressPairsAndTheDinosaurLives) {
    Revive d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_dino_revive", 1);
    ASSERT_TRUE(d.tap_tile(0, 7));
    ASSERT_TRUE(d.g.run_until_room(room_id(room_name), 300));
    const double h2 = room_height / 2;
    auto* flask = instance_get(ctrl()->glass);
    ASSERT_NE(flask, nullptr);
    EXPECT_EQ(flask->y, h2 - 548);
    EXPECT_EQ(bones()->x, 469);
    EXPECT_EQ(bones()->y, 296);
    int moves = 0;
    for (int i = 0; i < 100 && ctrl()->lvl_start; ++i) {
        const double was = flask->y;
        d.g.frames(1);
        if (flask->y != was) {
            EXPECT_EQ(flask->y - was, 10);
            ++moves;
        }
    }
    EXPECT_EQ(moves, 55);
    EXPECT_EQ(flask->y, h2 + 2);
    // The pad rides down as long as the arm's animation lasts.
    EXPECT_TRUE(pad()->lvl_start) << looks_or_sound;
    ASSERT_TRUE(d.g.run_until([] { return pen() != nullptr; }, 400));
    auto* p = pen();
    EXPECT_EQ(p->x, pad()->x + 336);
    EXPECT_EQ(p->y, pad()->y + 64);
    EXPECT_GT(p->depth, pad()->depth) << "behind the pad in its box";
    EXPECT_EQ(sent(d, "2_stilus_appeared"), 1);
    EXPECT_TRUE(bones()->contour_on);
    EXPECT_EQ(pad()->alpha, 1) << "the screen does not fade before the rubbing is done";
    // The points lie on the picture's solid pixels.
    EXPECT_GT(bones()->dino_dots_count, 200) << "the stand-in bones on 20-px cells" << looks_or_sound;

    // 100 points in four heaps, swept right to left as the stylus comes from its box.
    auto* b = bones();
    const double heap_x[4] = {850, 650, 450, 250}, heap_y = 150;
    const int heap_n[4] = {30, 30, 30, 10};
    b->grid.list_dot.clear();
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < heap_n[k]; ++i)
            b->grid.list_dot.push_back({heap_x[k], heap_y});
    b->dino_dots_count = 100;
    d.drawing(true);
    // A press on the pad takes the stylus; it stays in its box until the box has arrived.
    d.g.press(0, heap_x[0], heap_y);
    int sliding = 0;
    d.g.frames(1);
    EXPECT_TRUE(p->md);
    EXPECT_EQ(sent(d, "3_stilus_taken"), 1);
    while (!p->free && sliding < 20) {
        EXPECT_EQ(b->grid.left(), 100) << "no rubbing from the box";
        d.g.frames(1);
        ++sliding;
    }
    EXPECT_EQ(sliding, 8) << "nine frames with the press's own";
    EXPECT_EQ(p->base_x, 945);
    EXPECT_LT(p->depth, pad()->depth);
    double px = p->x, py = p->y;
    for (int i = 0; i < 25; ++i) {
        d.g.frames(1);
        EXPECT_LE(std::abs(p->x - px), 40 + 1e-9);
        EXPECT_LE(std::abs(p->y - py), 40 + 1e-9);
        px = p->x;
        py = p->y;
    }
    EXPECT_EQ(b->grid.left(), 70);
    const std::string runs = std::to_string(global.run_count);
    auto pair_sent = [&](const std::string& label, int releases) {
        return d.g.platform().analytics().count("other", {{room_name, {{label, releases}}}}) == 1 &&
               d.g.platform().analytics().count("other", {{room_name, {{label, runs}}}}) == 1;
    };
    EXPECT_TRUE(pair_sent("4_area_cleaned_1", 0));
    EXPECT_EQ(sent(d, "4_area_cleaned_2"), 0);
    const std::string worn = shot("dino_revive_pad_half_worn.png");
    d.g.screenshot(worn);
    ASSERT_TRUE(std::filesystem::exists(worn));
    double tx = 0, ty = 0;
    p->tip(tx, ty);
    const auto* pd = pad();
    const int mx = static_cast<int>(tx - pd->x + 773 / 2.0), my = static_cast<int>(ty - pd->y + 511 / 2.0);
    EXPECT_LT(surface_getpixel_ext(pd->mask_surf, mx, my) >> 24, 40u) << "worn under the tip" << looks_or_sound;
    EXPECT_EQ(surface_getpixel_ext(pd->mask_surf, 100, 450) >> 24, 255u) << "whole elsewhere";
    EXPECT_NE(pixel_at(tx, ty), pixel_at(300, pd->y + 200)) << "the bones show through the worn screen";
    d.drawing(false);

    // A second finger lifted lets go of the stylus: one release.
    d.g.touch(1, 900, 560);
    d.g.frames(2);
    EXPECT_FALSE(p->md);
    EXPECT_EQ(b->slitus_released_count, 1);
    d.g.release(0, heap_x[0], heap_y);
    d.g.frames(20);
    d.g.press(0, heap_x[1], heap_y);
    d.g.frames(40);
    EXPECT_EQ(b->grid.left(), 40);
    EXPECT_TRUE(pair_sent("4_area_cleaned_2", 1));
    d.hold(heap_x[2], heap_y, 40);
    EXPECT_EQ(b->grid.left(), 10);
    EXPECT_TRUE(pair_sent("4_area_cleaned_3", 1));
    EXPECT_FALSE(pad()->clean_stop) << "ends only at no point left";
    d.hold(heap_x[3], heap_y, 40);
    EXPECT_EQ(b->grid.left(), 0);
    // Checked as they stand, so a run with a file missing plays on to its end.
    if (pad()) {
        EXPECT_TRUE(pad()->clean_stop);
    } else {
        ADD_FAILURE() << "the arm carries the pad away only after its move up" << looks_or_sound;
    }
    EXPECT_EQ(ctrl()->stage, 1);
    if (pen()) {
        EXPECT_FALSE(pen()->md);
        EXPECT_FALSE(pen()->mt_enable);
    }
    d.g.release(0, heap_x[3], heap_y);

    ASSERT_TRUE(d.g.run_until([] { return cover() != nullptr; }, 400));
    EXPECT_EQ(pen(), nullptr);
    EXPECT_EQ(pad(), nullptr);
    EXPECT_EQ(cover()->x, -1000) << "where it starts, met as the arm's move up ends" << looks_or_sound;
    EXPECT_EQ(cover()->y, h2);
    ASSERT_TRUE(d.g.run_until([] { return cover()->mt_enable; }, 100));
    d.drag_cover_to(1000);
    if (cover()) {
        EXPECT_EQ(cover()->x, 380) << "held, never right of 380";
    } else {
        ADD_FAILURE() << "the dinosaur's first animation has not ended yet" << looks_or_sound;
    }
    EXPECT_EQ(sent(d, "9_dino_alive"), 1);
    d.g.release(0, 0, 0);
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_lvl"), 600));
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 8);
    EXPECT_EQ(read_json(d.g.save("setting.json"))["tutor_dino_revive"], 1);
    EXPECT_EQ(sent(d, "103_exit_success"), 1);
    EXPECT_EQ(sent(d, "102_exit"), 1);
}

TEST(DinoRevive, BonesWithNoPointGoStraightToTheScreenWhichComesAliveOnlyPast300) {
    Revive d;
    ASSERT_TRUE(d.start());
    // Bones with no solid pixel: done before the stylus exists, and the stage goes on.
    bones()->grid.list_dot.clear();
    bones()->grid.dots_count = bones()->dino_dots_count = 0;
    d.g.frames(1);
    EXPECT_TRUE(pad()->clean_stop);
    EXPECT_EQ(pad()->alpha, 0.95);
    ASSERT_TRUE(d.g.run_until([] { return cover() != nullptr; }, 400));
    EXPECT_EQ(pen(), nullptr);
    EXPECT_EQ(sent(d, "5_folding_screen_appeared"), 1);
    auto* c = cover();
    double last = c->x;
    ASSERT_TRUE(d.g.run_until(
        [&] {
            EXPECT_LE(c->x - last, 20 + 1e-9);
            last = c->x;
            return c->mt_enable;
        },
        100));
    d.g.frames(30);
    EXPECT_NEAR(c->x, -300, 0.5);
    // The arrow area takes the tap; elsewhere on the screen nothing is sent.
    d.g.touch(0, c->x + 500, c->y + 100);
    d.g.frames(2);
    EXPECT_EQ(sent(d, "6_tap_arrow"), 1);
    d.g.touch(0, c->x + 300, c->y);
    d.g.frames(2);
    EXPECT_EQ(sent(d, "6_tap_arrow"), 1);
    // Held: never left of the rest; 300 is not enough, 301 is.
    d.drag_cover_to(-600); // the finger 100 px right of the screen's x
    EXPECT_EQ(c->x, -300);
    d.g.move(0, 400, c->y);
    d.g.frames(1);
    EXPECT_EQ(c->x, 300);
    EXPECT_EQ(sent(d, "9_dino_alive"), 0);
    EXPECT_EQ(ctrl()->stage, 1);
    d.g.move(0, 401, c->y);
    d.g.frames(1);
    EXPECT_EQ(sent(d, "8_folding_screen_successful"), 1);
    EXPECT_EQ(sent(d, "9_dino_alive"), 1);
    EXPECT_EQ(ctrl()->stage, 2);
    EXPECT_FALSE(ctrl()->glass_on);
    EXPECT_FALSE(c->mt_enable);
    auto* b = bones();
    EXPECT_EQ(b->x, 470);
    EXPECT_EQ(b->y, 290);
    EXPECT_EQ(b->sprite_index, b->spr_anim);
    ASSERT_NE(b->skeleton(), nullptr);
    EXPECT_EQ(b->skeleton()->attachment("glass"), "");
    EXPECT_EQ(b->skeleton()->attachment("glass_2"), "");
    EXPECT_EQ(instance_get(ctrl()->glass)->image_speed, 1);
    d.g.release(0, 0, 0);
    d.g.frames(24);
    EXPECT_EQ(ctrl()->stage, 2);
    d.g.frames(1);
    EXPECT_EQ(ctrl()->stage, 3) << "25 steps later the screen leaves";
    EXPECT_LT(c->xstart, global.view_x);
    EXPECT_EQ(sent(d, "103_exit_success"), 0) << "not before the animation's end";
    // Left during the living animation: the tutorial stays pending.
    ASSERT_TRUE(d.leave_by_back());
    EXPECT_TRUE(d.left_without_success(room_name));
    EXPECT_EQ(dino_stage(), 7) << "the chain did not move on";
}

TEST(DinoRevive, TutorialHintsCarryTheStylusAndTheScreenShortAndNeverDropAHeldScreen) {
    Revive d;
    ASSERT_TRUE(d.start(0, true));
    ASSERT_TRUE(ctrl()->tutorial);
    ASSERT_TRUE(d.g.run_until([] { return pen() != nullptr; }, 400));
    const long long made = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, 60));
    EXPECT_NEAR(static_cast<double>(d.g.frame() - made), 10, 1);
    auto* h = instance_find<obj_hnd>();
    auto* p = pen();
    EXPECT_EQ(h->drug_obj, p->id);
    EXPECT_TRUE(p->amd);
    EXPECT_TRUE(voice_playing("dino/helper/revive/ph_live_stilus_auto_hand"));
    const int before = bones()->grid.left();
    ASSERT_TRUE(d.g.run_until([&] { return !instance_exists<obj_hnd>(); }, 300));
    EXPECT_LT(bones()->grid.left(), before) << "swept along the carried path";
    EXPECT_EQ(sent(d, "3_stilus_taken"), 1) << "the hand's drop counts as a take";
    EXPECT_EQ(bones()->slitus_released_count, 1);

    bones()->grid.list_dot.clear();
    ASSERT_TRUE(d.g.run_until([] { return cover() && cover()->mt_enable; }, 400));
    auto* c = cover();
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, 30));
    EXPECT_EQ(instance_find<obj_hnd>()->drug_obj, c->id);
    EXPECT_TRUE(voice_playing("dino/helper/revive/ph_live_shirma_auto_hand"));
    double furthest = -1000;
    ASSERT_TRUE(d.g.run_until(
        [&] {
            furthest = std::max(furthest, c->x);
            return !instance_exists<obj_hnd>();
        },
        300));
    EXPECT_NEAR(furthest, 200, 2) << "carried only to 200";
    EXPECT_EQ(sent(d, "9_dino_alive"), 0);
    // The next hint: the child takes the screen while the hand is on its way.
    ASSERT_TRUE(d.g.run_until(
        [] { return instance_exists<obj_hnd>() && instance_find<obj_hnd>()->path >= 0; }, 1200));
    d.g.frames(10);
    d.g.press(0, c->x + 100, c->y);
    d.g.frames(1);
    EXPECT_TRUE(c->md);
    bool callback_left = false;
    with<obj_fsnd>([&](obj_fsnd& v) { callback_left |= v.cb_obj != noone; });
    EXPECT_FALSE(callback_left) << "no voice calls back after the child acts";
    d.g.frames(120);
    EXPECT_FALSE(instance_exists<obj_hnd>());
    EXPECT_TRUE(c->md) << "the hand never drops what the child holds";
    d.g.release(0, c->x + 100, c->y);
}

TEST(DinoRevive, TricShowsTheEggABrokenArmStillServesAndTheBackButtonSendsOnlyTheExit) {
    Revive d;
    ASSERT_TRUE(d.boot());
    const int surfaces = surface_count();
    global.setting.set_number("tutor_dino_revive", 1);
    ASSERT_TRUE(d.open(1, 8, room_name));
    EXPECT_EQ(bones()->x, 495);
    EXPECT_EQ(bones()->y, 266);
    EXPECT_EQ(ctrl()->depth, 1) << "the egg behind the bones";
    EXPECT_EQ(ctrl()->spr_egg, named_sprite("spr_egg"));
    EXPECT_EQ(get_dino_revive_pos("other"), (std::pair<double, double>{400, 300}));
    // An arm whose skeleton cannot play still brings the pad and the stylus.
    instance_find<obj_robo_hand>()->sprite_index = skeleton_fake;
    d.g.frames(60);
    EXPECT_EQ(sent(d, "1_enter"), 1) << "a second after the start";
    ASSERT_TRUE(d.g.run_until([] { return pen() != nullptr; }, 60));
    d.drawing(true);
    d.g.frames(2);
    EXPECT_TRUE(surface_exists(pad()->mask_surf));
    ASSERT_TRUE(d.leave_by_back());
    EXPECT_TRUE(d.left_without_success(room_name));
    EXPECT_EQ(surface_count(), surfaces) << "the pad's mask goes with it";
}

// Without its picture the folding screen keeps the picture's reach: at rest its right part is
// where a finger finds it, and dragging it across brings the dinosaur to life.
TEST(DinoRevive, WithoutItsPictureTheFoldingScreenIsStillDraggedAcross) {
    PackWithout p{"packs/games/dino/game_revive/revive_cover.png"};
    Revive d({.draw = false}, &p);
    ASSERT_TRUE(d.start());
    bones()->grid.list_dot.clear();
    bones()->grid.dots_count = bones()->dino_dots_count = 0;
    ASSERT_TRUE(d.g.run_until([] { return cover() && cover()->mt_enable; }, 500));
    auto* c = cover();
    EXPECT_EQ(c->sprite_index, spr_gear);
    EXPECT_TRUE(d.g.debug_has("games/dino/game_revive/revive_cover.png"));
    d.g.frames(30);
    EXPECT_NEAR(c->x, -300, 0.5);
    d.g.press(0, 200, c->y);
    d.g.frames(1);
    d.g.move(0, 560, c->y);
    d.g.frames(1);
    EXPECT_NEAR(c->x, 60, 0.5);
    d.g.move(0, 802, c->y);
    d.g.frames(1);
    EXPECT_EQ(sent(d, "8_folding_screen_successful"), 1);
    d.g.release(0, 802, c->y);
    d.g.frames(26);
    EXPECT_EQ(ctrl()->stage, 3);
    EXPECT_NEAR(c->xstart, global.view_x - 0.7 * 1200, 1e-9) << "it leaves by the picture's width";
}

TEST(DinoRevive, OutsideTheTutorialHandsCarryNothingAndTheIdleScreenNudgesOnlyWhenLeftAlone) {
    Revive d;
    ASSERT_TRUE(d.start());
    ASSERT_FALSE(ctrl()->tutorial);
    const int wait = dino_seconds(global.help_timer);
    ASSERT_TRUE(d.g.run_until([] { return pen() != nullptr; }, 400));
    long long armed = d.g.frame();
    auto* p = pen();
    const int dots = bones()->grid.left();
    // Stage 0 twice: the first hint is no tutorial one either, and the next comes a wait after
    // the voice.
    for (int hint = 0; hint < 2; ++hint) {
        SCOPED_TRACE(hint);
        ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, wait + 10));
        EXPECT_EQ(d.g.frame() - armed, wait);
        auto* h = instance_find<obj_hnd>();
        EXPECT_EQ(h->type, "drug");
        EXPECT_EQ(h->end_point, (obj_hnd::Point{512, 288}));
        EXPECT_EQ(h->drug_obj, noone);
        EXPECT_FALSE(p->amd);
        EXPECT_TRUE(voice_playing("dino/helper/revive/ph_live_stilus_help_"));
        EXPECT_FALSE(voice_playing("dino/helper/revive/ph_live_stilus_auto_hand"));
        ASSERT_TRUE(d.g.run_until([] { return !voice_playing("dino/helper/revive/"); }, 600));
        armed = d.g.frame();
        EXPECT_EQ(ctrl()->alarm[0], wait) << "re-armed by the voice's end";
    }
    ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_hnd>(); }, 300));
    EXPECT_EQ(bones()->grid.left(), dots) << "the stylus stayed in its box";
    EXPECT_EQ(sent(d, "3_stilus_taken"), 0);
    EXPECT_EQ(bones()->slitus_released_count, 0);

    // Stage 1: the first hint of the screen also waits and carries nothing.
    bones()->grid.list_dot.clear();
    ASSERT_TRUE(d.g.run_until([] { return cover() && cover()->mt_enable; }, 400));
    auto* c = cover();
    const long long rest = d.g.frame();
    // The nudge: two seconds after the screen rests, drawn 100 px right at its peak.
    auto edge = [c] { return c->x - sprite_get_xoffset(c->sprite_index) + sprite_get_width(c->sprite_index); };
    // Read against each other: the screen's own colour left of its edge, the room's right of it.
    auto shown = [&](const Shot& sh, double dx) { return sh.at(static_cast<int>(edge() + dx), 100); };
    // Drawn from here on to the peak: the room's fade-in advances only in drawn frames.
    d.drawing(true);
    d.g.frames(100);
    ASSERT_FALSE(c->tick);
    const Shot resting = screen_shot(d.g, "dino_revive_screen_resting.png");
    ASSERT_GT(resting.w, 0);
    EXPECT_NE(shown(resting, -50), shown(resting, 150));
    EXPECT_EQ(shown(resting, 50), shown(resting, 150)) << "no shift outside a nudge";
    ASSERT_TRUE(d.g.run_until([&] { return c->tick; }, 200));
    EXPECT_EQ(d.g.frame() - rest, dino_seconds(2));
    ASSERT_TRUE(d.g.run_until([&] { return c->nudge >= 0.185; }, 30));
    const Shot peak = screen_shot(d.g, "dino_revive_screen_nudged.png");
    d.drawing(false);
    ASSERT_GT(peak.w, 0);
    EXPECT_NEAR(c->nudge, 0.2, 1e-6);
    EXPECT_EQ(shown(peak, 50), shown(peak, -50)) << "drawn 100 px right at the peak";
    EXPECT_NE(shown(peak, 50), shown(peak, 150));
    // Held, it pauses where it is; let go, it runs on.
    d.g.press(0, c->x + 300, c->y);
    d.g.frames(10);
    EXPECT_TRUE(c->md);
    EXPECT_TRUE(c->tick);
    EXPECT_NEAR(c->nudge, 0.2, 1e-6);
    d.g.release(0, c->x + 300, c->y);
    d.g.frames(1);
    EXPECT_NEAR(c->nudge, 0.21, 1e-6);
    // A tap near its end arms the hint; the nudge's end arms the next nudge a few frames later,
    // so that it falls due while the hint's hand is showing the way.
    ASSERT_TRUE(d.g.run_until([&] { return c->nudge >= 0.9; }, 100));
    d.g.press(0, c->x + 300, c->y);
    d.g.frames(1);
    const long long released = d.g.frame();
    d.g.release(0, c->x + 300, c->y);
    d.g.frames(1);
    EXPECT_EQ(ctrl()->alarm[0], wait - 1);
    ASSERT_TRUE(d.g.run_until([&] { return !c->tick; }, 30));
    EXPECT_EQ(c->alarm[0], wait);
    EXPECT_EQ(c->nudge, 0);
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, wait + 10));
    EXPECT_EQ(d.g.frame() - released, wait);
    auto* h = instance_find<obj_hnd>();
    EXPECT_EQ(h->xstart, 226);
    EXPECT_EQ(h->ystart, c->y);
    EXPECT_EQ(h->end_point, (obj_hnd::Point{726, c->y}));
    EXPECT_EQ(h->drug_obj, noone);
    EXPECT_TRUE(voice_playing("dino/helper/revive/ph_live_shirma_help_"));
    EXPECT_FALSE(voice_playing("dino/helper/revive/ph_live_shirma_auto_hand"));
    // The next nudge comes while the hand shows the way: it waits at its start for the hand.
    ASSERT_TRUE(d.g.run_until([&] { return c->tick; }, wait));
    ASSERT_TRUE(instance_exists<obj_hnd>());
    d.g.frames(5);
    EXPECT_EQ(c->nudge, 0);
    ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_hnd>(); }, 300));
    d.g.frames(2);
    EXPECT_GT(c->nudge, 0);
    EXPECT_NEAR(c->x, -300, 0.5) << "nothing carried the screen";
    EXPECT_EQ(sent(d, "9_dino_alive"), 0);
}

// Without its frame picture the pad shows the placeholder but keeps the frame's touch box: a press
// on the pad still takes the stylus.
TEST(DinoRevive, WithoutThePadFrameAPressOnThePadStillTakesTheStylus) {
    PackWithout pack{"packs/games/dino/game_revive/pad_frame.png"};
    Revive d({.draw = false}, &pack);
    ASSERT_TRUE(d.start());
    EXPECT_TRUE(d.g.debug_has("pad_frame.png"));
    ASSERT_TRUE(d.g.run_until([] { return pen() != nullptr; }, 400));
    d.drawing(true);
    d.g.press(0, 850, 150);
    EXPECT_TRUE(d.g.run_until([] { return pen()->md; }, 60));
}
