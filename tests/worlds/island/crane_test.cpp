#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/motion/path.h"
#include "engine/runtime/globals.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_hnd.h"
#include "tests/support/looks_or_sound.h"
#include "tests/worlds/island/crane_fixture.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/crane/stock_tables.h"

namespace {
int voices_ending(const std::string& stem) {
    return players_ending_with(stem + "1") + players_ending_with(stem + "2");
}
bool gc_stock_end_plays() { return players_named("games/island/sound/game/stock/gc_stock_end") > 0; }
} // namespace

TEST(CraneTables, EachBargeGetsItsRowsAndAnUnknownKeyTheDefaults) {
    struct Case {
        int ship;
        size_t items, piles, ends;
        std::vector<int> stack;
        std::vector<std::string> skins;
        double first_start_dx;
    };
    const Case cases[] = {{0, 3, 0, 3, {}, {"2", "3"}, -342},
                          {1, 3, 0, 3, {1, 0}, {"2", "3"}, -775},
                          {2, 4, 4, 3, {}, {"5", "5"}, -318},
                          {3, 2, 0, 2, {}, {"1", "1"}, -695}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        global.cur_ship = c.ship;
        EXPECT_EQ(get_stock_items().size(), c.items);
        EXPECT_EQ(get_stock_kucha_data().size(), c.piles);
        EXPECT_EQ(get_gruz_start_pos().size(), c.items);
        EXPECT_EQ(get_gruz_end_pos().size(), c.ends)
            << "g21 reads the default slots, which its piles never use";
        EXPECT_EQ(get_gruz_start_pos()[0][0], c.first_start_dx);
        obj_stock_controller ctrl;
        get_stock_stack(ctrl);
        EXPECT_EQ(ctrl.stack, c.stack);
        EXPECT_EQ(get_stock_train_nabor(), c.skins);
    }
    global.cur_ship = 2;
    const std::vector<StockPile> g21 = {{1, 1}, {1, 1}, {1, -1}, {1, -1}};
    EXPECT_EQ(get_stock_kucha_data(), g21);
    global.cur_ship.reset();
    // A key outside the chain's four barges takes every default.
    EXPECT_EQ(get_stock_items("g99"), std::vector<std::string>(3, "spr_rails_1_1.png"));
    EXPECT_TRUE(get_stock_kucha_data("g99").empty());
    EXPECT_EQ(get_gruz_start_pos("g99")[2], (StockPos{-999, -143, 1}));
    EXPECT_EQ(get_gruz_end_pos("g99")[1], (StockPos{295.56, 142.22, 2}));
    EXPECT_TRUE(get_stock_stack("g99").empty());
    EXPECT_EQ(get_stock_train_nabor("g99"), (std::vector<std::string>{"1", "1"}));
}

TEST(CraneTables, FasteningPointsComeFromTheTableOrFromThePicture) {
    Crane t(0);
    ASSERT_TRUE(t.enter());
    Kreplenie k = get_gruz_kreplenie("spr_pilars.png");
    EXPECT_EQ(k.lx, -81);
    EXPECT_EQ(k.ry, 10);
    EXPECT_EQ(k.hang, 34);
    EXPECT_FALSE(t.g.debug_has("ret default!"));

    // The rounded corners of the stand-in picture are clear: the scan climbs until it meets it.
    k = get_gruz_kreplenie("spr_rails_1_1.png");
    EXPECT_TRUE(t.g.debug_has("ret default!"));
    EXPECT_TRUE(t.g.debug_has("auto_set_tross_collision"));
    const int spr = island_resource("spr_item_spr_rails_1_1.png");
    ASSERT_TRUE(sprite_exists(spr));
    EXPECT_EQ(k.hang, 40);
    EXPECT_LT(k.lx, 0);
    EXPECT_GT(k.rx, 0);
    EXPECT_LT(k.ly, 40) << "it moved up from the bottom corner";
    EXPECT_TRUE(sprite_pixel_opaque(spr, 0, static_cast<int>(k.lx + 50), static_cast<int>(k.ly + 40)));
    EXPECT_TRUE(sprite_pixel_opaque(spr, 0, static_cast<int>(k.rx + 50), static_cast<int>(k.ry + 40)));
    EXPECT_FALSE(
        sprite_pixel_opaque(spr, 0, static_cast<int>(k.lx + 50 - 3), static_cast<int>(k.ly + 40 + 3)));
}

// The train rolls in along its path, counts its arrivals and wakes the arm once, at the second.
TEST(CraneTrain, ItRollsInAtThePathSpeedsWakesTheArmAtTheSecondArrivalAndPuffs) {
    Crane t(0);
    ASSERT_TRUE(t.enter());
    auto* loco = instance_get_as<obj_stock_train>(t.ctrl()->locomotive);
    ASSERT_NE(loco, nullptr);
    const int p = loco->my_path;
    ASSERT_EQ(path_get_number(p), 4);
    const double speeds[] = {20, 17.5, 10, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(path_get_point_speed(p, i) * 50 / 100, speeds[i]);
    EXPECT_NEAR(path_get_point_x(p, 3), 1024 - obj_stock_train::locomotive_width / 2.3, 1e-9);

    std::vector<double> steps;
    std::vector<long long> puffs;
    std::map<long long, double> anim_speed;
    int woke_at = -1, last_count = 0, wakes = 0;
    bool enabled = false;
    double prev = loco->x, at_500 = 0;
    size_t smokes = 0;
    t.g.run_until(
        [&] {
            steps.push_back(loco->x - prev);
            if (prev < 500 && loco->x >= 500) at_500 = loco->x - prev;
            prev = loco->x;
            if (t.arm()->mt_enable && !enabled) ++wakes;
            enabled = t.arm()->mt_enable;
            anim_speed[t.g.frame()] = loco->image_speed;
            const size_t n = all_of<obj_stock_locom_smoke>().size();
            if (n > smokes) puffs.push_back(t.g.frame());
            smokes = n;
            const int c = t.ctrl()->transport_in_end;
            if (c != last_count) {
                if (last_count < 2 && c >= 2) woke_at = c;
                EXPECT_EQ(t.arm()->mt_enable, c >= 2) << "the touch comes on with the second arrival";
                last_count = c;
            }
            return c == 4;
        },
        400);
    EXPECT_EQ(t.ctrl()->transport_in_end, 4) << "barge, locomotive and two wagons";
    EXPECT_EQ(woke_at, 3) << "the three cars stop in the same step";
    EXPECT_EQ(wakes, 1);
    EXPECT_FALSE(t.arm()->start_lock);
    const double top = *std::max_element(steps.begin(), steps.end());
    EXPECT_NEAR(top, 20, 0.5);
    // The last whole step before the stop crawls at the last point's speed.
    std::vector<double> moving;
    for (double s : steps)
        if (s > 0) moving.push_back(s);
    ASSERT_GE(moving.size(), 2u);
    EXPECT_NEAR(moving[moving.size() - 2], 1, 0.2);
    EXPECT_NEAR(at_500, 17.5, 0.5) << "the second point's speed";
    ASSERT_EQ(instance_number<obj_stock_train>(), 3);
    auto cars = all_of<obj_stock_train>();
    EXPECT_NEAR(cars[1]->x, loco->x - loco->width / 2 - cars[1]->width / 2, 1e-6) << "the wagons butt on";
    EXPECT_NEAR(cars[1]->width, 360 * 0.78, 0.5);

    ASSERT_GE(puffs.size(), 3u);
    for (size_t i = 1; i < puffs.size(); ++i) {
        const double s = anim_speed[puffs[i - 1] - 1];
        EXPECT_EQ(puffs[i] - puffs[i - 1], std::lround(15 * (2 - s))) << i;
    }
    // Standing, the wheel loop is silent.
    t.g.frames(5);
    auto* wheel = instance_get_as<obj_snd>(loco->wheel_snd);
    ASSERT_NE(wheel, nullptr);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(wheel->sound), 0);
}

// The red barge loaded by drags: the hints' timing and voices, three pieces hooked and let go,
// the finish and the chain moving on to the cabin.
TEST(CraneStage, TheRedBargeIsLoadedByDragsAndTheChainMovesOnToTheCabin) {
    Crane t(0);
    ASSERT_TRUE(t.enter());
    EXPECT_EQ(global.stock_gruz_num_all, 3);
    EXPECT_FALSE(t.ctrl()->is_kovsh);
    EXPECT_EQ(players_ending_with("games/island/sound/dock_in/g4_dock_in"), 1) << looks_or_sound;
    EXPECT_EQ(voices_ending("island/sound/ph_stock_lets_"), 1) << looks_or_sound;
    EXPECT_EQ(t.arm()->x, global.view_x_2 + 140) << "parked off screen";
    EXPECT_TRUE(t.g.run_until([] { return players_named("island/sound/boat/g4_red_barge") == 1; }, 300))
        << "the barge's name after the intro" << looks_or_sound;

    // The first hint: 10 steps after the arm first reaches home, silent.
    ASSERT_TRUE(t.g.run_until([&] { return !t.arm()->first_arrival; }, 400));
    const long long home = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 60));
    EXPECT_NEAR(t.g.frame() - home, 10, 1);
    auto* hand = instance_find<obj_hnd>();
    EXPECT_EQ(hand->type, "drug");
    ASSERT_TRUE(hand->end_point.has_value());
    EXPECT_EQ(hand->end_point->first, t.piece(0)->x) << "toward the first piece not placed";
    EXPECT_EQ(voices_ending("island/sound/ph_shopment_hook_help_"), 0) << looks_or_sound;
    // The second, 5 s after the first hand has finished, speaks.
    ASSERT_TRUE(t.g.run_until([] { return !instance_exists<obj_hnd>(); }, 200));
    const long long gone = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 400));
    EXPECT_NEAR(t.g.frame() - gone, 300, 12);
    EXPECT_EQ(voices_ending("island/sound/ph_shopment_hook_help_"), 1) << looks_or_sound;
    // A press removes the hand; the voice goes on.
    t.g.frames(5);
    t.g.press(0, t.arm()->x, t.arm()->y);
    t.g.frames(3);
    EXPECT_FALSE(instance_exists<obj_hnd>());
    EXPECT_EQ(voices_ending("island/sound/ph_shopment_hook_help_"), 1) << looks_or_sound;
    EXPECT_TRUE(t.arm()->md);
    t.g.release(0, t.arm()->x, t.arm()->y);

    // A piece is gripped within 100 px of the grip point and flies in when let go anywhere.
    ASSERT_TRUE(t.arm_at_home());
    obj_stock_item* p0 = t.piece(0);
    t.hold_arm_to(p0->x - 150, p0->y - 100);
    t.g.frames(10);
    EXPECT_EQ(t.arm()->item_in_zahvat, noone) << "150 px off: out of reach";
    t.hold_arm_to(p0->x - 60, p0->y - 100);
    t.g.frames(2);
    EXPECT_EQ(t.arm()->item_in_zahvat, p0->id);
    EXPECT_TRUE(p0->zahvachen);
    EXPECT_GT(players_named("games/island/sound/game/stock/gc_stock_start"), 0) << looks_or_sound;
    t.g.frames(20);
    EXPECT_DOUBLE_EQ(p0->image_xscale, t.arm()->scale) << "a hanging piece takes the arm's scale";
    t.g.release(0, t.arm()->x, t.arm()->y);
    t.g.frames(1);
    EXPECT_TRUE(p0->flying);
    EXPECT_TRUE(t.arm()->busy);
    ASSERT_TRUE(t.g.run_until([&] { return p0->landed; }, 200));
    EXPECT_TRUE(gc_stock_end_plays()) << looks_or_sound;
    EXPECT_EQ(global.stock_gruz_num_placed, 1);
    EXPECT_TRUE(p0->placed);
    // Baked into the barge's picture; a barge without its skeleton has nowhere to show it.
    EXPECT_FALSE(p0->drawn) << looks_or_sound;
    EXPECT_DOUBLE_EQ(p0->image_xscale, 0.8);
    EXPECT_DOUBLE_EQ(p0->x, t.boat()->x + 145.22);
    EXPECT_FALSE(t.arm()->busy);
    EXPECT_TRUE(sprite_exists(global.stock_surf_spr));
    EXPECT_EQ(t.boat()->skeleton()->attachment("items"), "spr_gruz1") << looks_or_sound;

    ASSERT_TRUE(t.place(1));
    ASSERT_TRUE(t.place(2));
    // The sail-out lasts the barge's "stock_out": a barge without its skeleton has left already.
    EXPECT_NE(t.ctrl(), nullptr) << looks_or_sound;
    if (t.ctrl()) {
        {
            LOOKS_OR_SOUND();
            EXPECT_EQ(t.boat()->skeleton()->attachment("items"), "spr_gruz3");
            EXPECT_EQ(t.boat()->skeleton()->animation(), "stock_out");
        }
        EXPECT_TRUE(t.arm()->start_lock);
        EXPECT_FALSE(t.arm()->mt_enable);
        for (auto* car : all_of<obj_stock_train>())
            EXPECT_GT(car->move_out, 0);
        EXPECT_EQ(players_ending_with("games/island/sound/dock_out/g4_dock_out"), 1) << looks_or_sound;
    }
    const int snapshot = global.stock_surf_spr;
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_g5_cabine"); }, 400));
    EXPECT_EQ(t.progress("cur_ship_stage"), 2);
    EXPECT_EQ(t.progress("cur_ship"), 0);
    EXPECT_TRUE(sprite_exists(snapshot)) << "a finished stage's cargo picture stays";
}

TEST(CraneStage, TheBackButtonBeforeTheEndDeletesTheCargoPicture) {
    Crane t(0);
    ASSERT_TRUE(t.enter());
    ASSERT_TRUE(t.place(0));
    const int snapshot = global.stock_surf_spr;
    ASSERT_TRUE(sprite_exists(snapshot));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    t.g.touch(0, back->x, back->y);
    ASSERT_TRUE(t.g.run_until_room(room_id("rm_menu"), 600));
    EXPECT_FALSE(sprite_exists(snapshot));
    EXPECT_EQ(t.progress("cur_ship_stage"), 1);
}

namespace {
// The snapshot's pixel under a room point, the bone "items" standing at the picture's centre.
bool baked_at(Crane& t, double rx, double ry) {
    BoneState b;
    Instance* boat = t.boat();
    t.boat()->skeleton()->bone_room("items", {boat->x, boat->y, boat->image_xscale, boat->image_yscale, 0},
                                    b);
    return sprite_pixel_opaque(global.stock_surf_spr, 0, static_cast<int>(rx - b.world_x + 350),
                               static_cast<int>(ry - b.world_y + 350));
}
} // namespace

TEST(CraneStage, TheYellowBargesStackShowsPieceZeroInPieceOnesSlotUntilPieceOneIsAboard) {
    Crane t(1);
    ASSERT_TRUE(t.enter());
    EXPECT_EQ(t.ctrl()->stack, (std::vector<int>{1, 0}));
    const double bx = t.boat()->x, by = t.boat()->y;
    const double s0x = bx + 141.44, s0y = by + 78.89, s1x = bx + 14.67, s1y = by + 100.33;
    ASSERT_TRUE(t.place(0));
    EXPECT_DOUBLE_EQ(t.piece(0)->x, s1x);
    EXPECT_DOUBLE_EQ(t.piece(0)->y, s1y);
    EXPECT_TRUE(baked_at(t, s1x, s1y));
    EXPECT_FALSE(baked_at(t, s0x, s0y));
    ASSERT_TRUE(t.place(1));
    EXPECT_DOUBLE_EQ(t.piece(0)->x, s0x);
    EXPECT_DOUBLE_EQ(t.piece(1)->x, s1x);
    EXPECT_TRUE(baked_at(t, s0x, s0y));
    EXPECT_TRUE(baked_at(t, s1x, s1y));
}

namespace {
// Brings the empty bucket's scoop point onto the pile; the finger stays down.
void scoop(Crane& t, obj_stock_item_kucha* k) {
    ASSERT_TRUE(t.arm_at_home());
    t.hold_arm_to(k->x, k->y - 75);
    t.g.frames(3);
}
} // namespace

// The split barge by the bucket: scoops within 50 px, pours onto the nearer destination pile
// first, and the whole load counts as one placement.
TEST(CraneStage, TheSplitBargeIsLoadedByTheBucketInOnePlacement) {
    Crane t(2);
    ASSERT_TRUE(t.enter());
    EXPECT_TRUE(t.ctrl()->is_kovsh);
    EXPECT_EQ(global.stock_gruz_num_all, 1);
    EXPECT_EQ(t.arm()->min_depth, -10);
    ASSERT_TRUE(t.arm_at_home());
    obj_stock_item_kucha *src0 = t.pile(0), *src1 = t.pile(1), *dst2 = t.pile(2), *dst3 = t.pile(3);
    EXPECT_EQ(dst2->kucha_type, "in");
    EXPECT_FALSE(dst2->as_quad) << "a destination pile is not drawn before its first load";
    EXPECT_NEAR(dst2->x, dst3->x, 1e-9) << "the two destination piles stand at the same x";

    t.hold_arm_to(src0->x, src0->y - 75 - 55);
    t.g.frames(3);
    EXPECT_EQ(t.arm()->gruz_index, -1) << "55 px off: no scoop";
    t.g.drag(0, t.arm()->x, t.arm()->y, src0->x, src0->y - 75, 4, false);
    t.g.frames(3);
    EXPECT_EQ(t.arm()->gruz_index, 1);
    EXPECT_EQ(src0->kucha_have, 0);
    EXPECT_EQ(t.arm()->skeleton()->animation(), "action_close");
    ASSERT_TRUE(t.g.run_until([&] { return !src0->changing; }, 120));
    EXPECT_NEAR(src0->quad[0][1], src0->quad[3][1], 1e-9) << "one load: shrunk to nothing";

    // Let go far from the barge: the pour goes to the highest-numbered pile still needing loads.
    t.g.drag(0, t.arm()->x, t.arm()->y, global.view_x + 150, t.arm()->y, 6, false);
    t.g.release(0, global.view_x + 150, t.arm()->y);
    t.g.frames(1);
    EXPECT_TRUE(t.arm()->busy);
    ASSERT_TRUE(t.g.run_until([&] { return dst3->kucha_need == 0; }, 200));
    EXPECT_EQ(dst2->kucha_need, 1);
    ASSERT_TRUE(t.g.run_until([&] { return !dst3->changing; }, 120));
    EXPECT_NEAR(dst3->quad[0][1], dst3->quad[3][1] - sprite_get_height(dst3->sprite_index), 1e-9)
        << "one load: grown to its whole picture";
    EXPECT_EQ(global.stock_gruz_num_placed, 0);

    // Over the band at the right height a full bucket pours without letting go.
    scoop(t, src1);
    EXPECT_EQ(t.arm()->gruz_index, 1);
    t.g.drag(0, t.arm()->x, t.arm()->y, dst2->x, t.arm()->home_y, 12, false);
    ASSERT_TRUE(t.g.run_until([&] { return t.arm()->busy; }, 30));
    EXPECT_FALSE(t.arm()->md);
    ASSERT_TRUE(t.g.run_until([&] { return global.stock_gruz_num_placed > 0; }, 300));
    t.g.release(0, t.arm()->x, t.arm()->y);
    EXPECT_EQ(dst2->kucha_need, 0);
    EXPECT_EQ(global.stock_gruz_num_placed, 1);
    EXPECT_TRUE(baked_at(t, dst2->x, dst2->y)) << "the full piles ride on the barge's picture";
    EXPECT_EQ(t.boat()->skeleton()->animation(), "stock_out");
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_g5_cabine"); }, 400));
    EXPECT_EQ(global.stock_gruz_num_placed, 1);
}

TEST(CraneStage, APlaceholderPourStillFillsItsPileAndTheStageEnds) {
    Crane t(2);
    ASSERT_TRUE(t.enter());
    variable_global_set("spr_anm_sip_kuski", skeleton_fake);
    for (int src : {0, 1}) {
        SCOPED_TRACE(src);
        scoop(t, t.pile(src));
        ASSERT_EQ(t.arm()->gruz_index, 1);
        t.g.release(0, t.arm()->x, t.arm()->y);
        obj_stock_item_kucha* dst = t.pile(3 - src);
        ASSERT_TRUE(t.g.run_until([&] { return dst->kucha_need == 0; }, 200));
        t.g.frames(2);
        EXPECT_FALSE(dst->changing) << "filled at once";
        for (auto* e : all_of<obj_stock_one_anim>())
            EXPECT_NE(e->sprite_index, skeleton_fake) << "the empty pour went at once";
    }
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_g5_cabine"); }, 400));
    EXPECT_EQ(t.progress("cur_ship_stage"), 2);
}

// A barge skeleton that did not load (the loaders' stand-in kept under its name): the stand-in
// barge docks at once and is loaded by the bucket, then sails out at once and the chain moves on
// to the cabin.
TEST(CraneStage, ABargeSkeletonThatDidNotLoadIsStillLoadedAndMovesTheChainOnToTheCabin) {
    Crane t(2);
    ASSERT_TRUE(t.to_menu());
    next_island_game(0);
    variable_global_set("spr_stock_boat", skeleton_fake);
    ASSERT_TRUE(t.g.run_until([&] { return instance_exists<obj_stock_controller>(); }, 200));
    EXPECT_TRUE(t.g.debug_has("crane stage: no barge skeleton for g21, the stand-in barge is loaded"));
    EXPECT_EQ(t.boat()->sprite_index, skeleton_fake);
    for (int src : {0, 1}) {
        SCOPED_TRACE(src);
        scoop(t, t.pile(src));
        ASSERT_EQ(t.arm()->gruz_index, 1);
        t.g.release(0, t.arm()->x, t.arm()->y);
        ASSERT_TRUE(t.g.run_until([&] { return t.pile(3 - src)->kucha_need == 0; }, 200));
    }
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_g5_cabine"); }, 400));
    EXPECT_EQ(t.progress("cur_ship"), 2);
    EXPECT_EQ(t.progress("cur_ship_stage"), 2);
}

// Where the arm may go: 100 px inside the view's edges, no higher than under the trolley, no
// lower than 200 px above the view's bottom; back home at no more than 25 px a step; with ads
// off the rail and home sit 80 px higher.
TEST(CraneArm, ItStaysWithinItsLimitsReturnsAtMost25PxAStepAndRisesWithAdsOff) {
    for (double ad : {1.0, 0.0}) {
        SCOPED_TRACE(ad);
        Crane t(0);
        ASSERT_TRUE(t.to_menu());
        global.ad = ad;
        ASSERT_TRUE(t.ship_tile());
        ASSERT_TRUE(t.arm_at_home());
        obj_stock_arm* a = t.arm();
        const double k = ad > 0 ? 0 : -80;
        EXPECT_DOUBLE_EQ(a->katalka_min_pos, 140 + global.view_y + k);
        EXPECT_DOUBLE_EQ(a->home_y, 210 + global.view_y + k);
        EXPECT_DOUBLE_EQ(a->ceiling, 180 + global.view_y + k + 56);
        if (ad == 0) continue;
        // Clear of the cargo on the wagons, so nothing is hooked on the way.
        t.hold_arm_to(global.view_x_2 - 10, global.view_y_2 - 20, 8);
        t.g.frames(20);
        EXPECT_DOUBLE_EQ(a->x, global.view_x_2 - 100);
        EXPECT_DOUBLE_EQ(a->y, global.view_y_2 - 200);
        t.g.drag(0, a->x, a->y, global.view_x + 10, global.view_y, 8, false);
        t.g.frames(20);
        EXPECT_DOUBLE_EQ(a->x, global.view_x + 100);
        EXPECT_NEAR(a->y, a->katalka_ypos + 70 * a->scale, 0.5);
        EXPECT_EQ(a->item_in_zahvat, noone);
        t.g.drag(0, a->x, a->y, 850, global.view_y, 8);
        double px = a->x, py = a->y, most = 0;
        t.g.run_until(
            [&] {
                most = std::max({most, std::abs(a->x - px), std::abs(a->y - py)});
                px = a->x;
                py = a->y;
                return std::hypot(a->x - a->home_x, a->y - a->home_y) < 0.5;
            },
            200);
        EXPECT_NEAR(most, 25, 1e-9) << "the cap holds far from home";
        EXPECT_TRUE(instance_exists<obj_stock_controller>());
        EXPECT_GT(t.ctrl()->alarm[0], 0) << "an empty hook let go away from home re-arms the hint";
    }
}

// Leaving by the back button and playing again leaves nothing of the stage behind.
TEST(CraneStage, AVisitLeftByTheBackButtonLeavesNoPicturesPathsOrSurfacesBehind) {
    Crane t(0);
    ASSERT_TRUE(t.to_menu());
    int sprites = 0, paths = 0, surfaces = 0;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(t.ship_tile());
        ASSERT_TRUE(t.g.run_until([&] { return t.ctrl() != nullptr; }, 60));
        ASSERT_TRUE(t.place(0));
        auto* back = instance_find<obj_btnBack>();
        ASSERT_NE(back, nullptr);
        t.g.touch(0, back->x, back->y);
        ASSERT_TRUE(t.g.run_until_room(room_id("rm_menu"), 600));
        t.g.frames(30);
        EXPECT_EQ(instance_number<obj_snd>(), 0) << "the loops stopped with the room";
        // The first visit fills the island loader's cache; later ones add nothing.
        if (visit > 0) {
            EXPECT_EQ(sprite_count(), sprites);
            EXPECT_EQ(path_count(), paths);
            EXPECT_EQ(surface_count(), surfaces);
        }
        sprites = sprite_count();
        paths = path_count();
        surfaces = surface_count();
    }
}
