// The puzzle room's tables and the part puzzle of stages 0 and 5: layout, drags, hints and end.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <fstream>

#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "shell/obj_bg.h"
#include "shell/obj_btnBack.h"
#include "services/banner_keepout.h"
#include "shell/obj_fsnd.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/puzzle/obj_help_drag.h"
#include "worlds/space/puzzle/obj_space_puzle_control.h"
#include "worlds/space/puzzle/puzzle_tables.h"

namespace {
obj_space_puzle_control* ctrl() { return instance_find<obj_space_puzle_control>(); }
// Finds a part by its picture, not by its outline index, because two parts can share an index:
// both rover wheels have 0. Returns null when no part has that picture.
obj_puzle_space_part* part(int k) {
    obj_puzle_space_part* found = nullptr;
    with<obj_puzle_space_part>([&](obj_puzle_space_part& p) {
        if (p.spr == named_sprite("spr_part_" + std::to_string(k))) found = &p;
    });
    return found;
}
// Finds an outline by index. It returns null once the outline has gone, which happens when its
// part arrives, so look it up before placing the part.
obj_puzle_space_el* slot(int ind) {
    obj_puzle_space_el* found = nullptr;
    with<obj_puzle_space_el>([&](obj_puzle_space_el& s) {
        if (s.ind == ind) found = &s;
    });
    return found;
}
// True when some playing voice has a name that begins with the prefix. A short prefix catches
// longer names too: "space/gc_inspiration_1" also matches "space/gc_inspiration_10".
bool voice_playing(const std::string& prefix) {
    bool on = false;
    with<obj_fsnd>([&](obj_fsnd& v) { on |= v.name.rfind(prefix, 0) == 0; });
    return on;
}
// A hint may come from either of two families of voice lines, so tests wait on both and don't
// depend on which was picked.
bool hint_voice() {
    return voice_playing("space/ph_light_tutor_puzzle_") || voice_playing("space/ph_continue_");
}
bool intro_playing() { return voice_playing("space/ph_lets_assemble_moon"); }

// Drags part k from its cell to (x, y) in a few moves and lets go unless told otherwise.
void drag_part(Space& s, int k, double x, double y, bool lift = true) {
    auto* p = part(k);
    // A failed ASSERT leaves only this helper. The calling test runs on, with the failure
    // recorded.
    ASSERT_NE(p, nullptr);
    s.g.drag(0, p->x, p->y, x, y, 6, lift);
}
// A part dropped onto its own outline, waited for until it rests.
void place(Space& s, int k) {
    auto* p = part(k);
    ASSERT_NE(p, nullptr);
    // A gliding part refuses a press, and placing one part sets the others gliding. Without this
    // wait the drag would start on a part that can't be taken.
    ASSERT_TRUE(s.g.run_until([p] { return !p->gliding(); }, 60));
    auto* sl = slot(p->ind);
    ASSERT_NE(sl, nullptr);
    drag_part(s, k, sl->x, sl->y);
    ASSERT_TRUE(s.g.run_until([p] { return p->arrived; }, 120)) << k;
}
} // namespace

TEST(SpacePuzzleTables, RowsCountsStandAndNames) {
    Space s;
    ASSERT_TRUE(s.boot());
    struct Row {
        const char* name;
        int n;
        PuzzlePackRow part0, last;
    };
    // For each puzzle: its name, its number of parts, then the rows of part 0 and of the last part
    // as index, x offset, y offset and depth.
    const Row table[] = {
        {"telescope", 5, {0, 127, -32, -221}, {4, 36, 15, -309}},
        {"space_suit", 5, {0, 122, 63, -265}, {4, 110, 31, -353}},
        {"r4_rocket_saturn", 6, {0, 239, -27, -45}, {5, 281, -23, -46}},
        {"r5_lunar_rover", 6, {0, 109, 109, -90}, {5, 87, -46, -88}},
    };
    for (const Row& r : table) {
        const auto rows = get_space_puzzle_pack(r.name);
        ASSERT_TRUE(rows) << r.name;
        EXPECT_EQ(get_parts_num(r.name), r.n);
        // The rows are stored back to front. With the telescope's 5 parts, part 0 is in row 4 and
        // part 4 in row 0.
        const PuzzlePackRow& p0 = (*rows)[r.n - 1]; // part k at place n - 1 - k
        const PuzzlePackRow& pl = (*rows)[0];
        EXPECT_EQ(p0.index, r.part0.index) << r.name;
        EXPECT_EQ(p0.dx, r.part0.dx) << r.name;
        EXPECT_EQ(p0.dy, r.part0.dy) << r.name;
        EXPECT_EQ(p0.depth, r.part0.depth) << r.name;
        EXPECT_EQ(pl.index, r.last.index) << r.name;
        EXPECT_EQ(pl.dx, r.last.dx) << r.name;
    }
    const auto rover = *get_space_puzzle_pack("r5_lunar_rover");
    EXPECT_EQ(rover[5].index, 0);
    EXPECT_EQ(rover[4].index, 0) << "both wheels fit either outline";
    EXPECT_EQ(rover[4].dx, -126);
    // An unknown name gives an empty result and a count of 0, not an error.
    EXPECT_FALSE(get_space_puzzle_pack("g4"));
    EXPECT_EQ(get_parts_num("g4"), 0);

    // The odd place {1, 2} is a marker. A puzzle without a rocket stand must leave it alone, and
    // the rocket asked for afterwards must overwrite it with (567, 373), so the rover has to come
    // first.
    space_puzzle_globals().rocket_stand_pos = {1, 2};
    EXPECT_EQ(get_rocket_stand("r5_lunar_rover"), "no_rocket");
    EXPECT_EQ(space_puzzle_globals().rocket_stand_pos[0], 1);
    EXPECT_EQ(space_puzzle_globals().rocket_stand_pos[1], 2);
    EXPECT_EQ(get_rocket_stand("r4_rocket_saturn"), "r4_rocket_saturn");
    EXPECT_EQ(space_puzzle_globals().rocket_stand_pos[0], 567);
    EXPECT_EQ(space_puzzle_globals().rocket_stand_pos[1], 373);
    EXPECT_EQ(scr_contour_offset("r4_rocket_saturn")[0], 0);

    // At stage 5 the name is the same whether 3 or 0 is passed. Stage 10 holds no part puzzle and
    // falls back to "def", an empty part name and false.
    global.cur_space_stage = 5;
    EXPECT_EQ(get_space_puzzle_name(3), "space_suit");
    EXPECT_EQ(get_space_puzzle_name(0), "space_suit");
    EXPECT_TRUE(get_puzzle_type());
    global.cur_space_stage = 10;
    EXPECT_EQ(get_space_puzzle_name(3), "def");
    EXPECT_EQ(get_name_puzzle_part(), "");
    EXPECT_FALSE(get_puzzle_type());
}

TEST(SpacePuzzleTables, ThePoseBoxOfATwoBoneFixture) {
    Space s;
    ASSERT_TRUE(s.boot());
    // Two bones: the second 100 px right of the root; one 40 x 20 box on each.
    const char* json = R"({"skeleton":{"width":200,"height":40},
      "bones":[{"name":"root"},{"name":"arm","parent":"root","x":100}],
      "slots":[{"name":"a","bone":"root","attachment":"a"},{"name":"b","bone":"arm","attachment":"b"}],
      "skins":[{"name":"default","attachments":{"a":{"a":{"width":40,"height":20}},"b":{"b":{"width":40,"height":20}}}}],
      "animations":{"action":{"bones":{"arm":{"translate":[{"time":0,"x":0,"y":0},{"time":1,"x":0,"y":60}]}}}}})";
    const auto dir = s.g.save_dir() / "pose";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the skeleton is loaded from it.
    std::ofstream(dir / "two.json") << json;
    // The pictures are only 2 x 2 px, while the skeleton declares boxes of 40 x 20. The expected
    // half sizes of 20 and 10 therefore come from the declared boxes, not from the pictures.
    for (const char* n : {"a.png", "b.png"}) {
        SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(px, nullptr, 0xFFFFFFFF);
        IMG_SavePNG(px, (dir / n).string().c_str());
        SDL_FreeSurface(px);
    }
    bool ok = false;
    const int spr = sprite_add_skeleton((dir / "two.json").string(), &ok);
    ASSERT_TRUE(ok);
    const auto box = get_anim_tran_pos(spr);
    // At frame 1 the arm has risen 1 px (60 px over 60 frames): its box tops the pose.
    EXPECT_NEAR(box[0], 512 - 20, 1);
    // The pose is centred at (512, 288). Up is positive in the skeleton but negative on screen, so
    // the arm's box top is 288 - 10 for half its height and - 1 for the rise, giving 277.
    EXPECT_NEAR(box[1], 288 - 10 - 1, 1);
    EXPECT_EQ(box[2], 1024);
    EXPECT_EQ(box[3], 1024);
    std::filesystem::remove_all(dir);
}

TEST(SpacePartPuzzle, StageZeroLaysOutOutlinesBarContourAndHiddenShadow) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(0, "rm_puzzle"));
    ASSERT_NE(ctrl(), nullptr);
    EXPECT_EQ(ctrl()->puzzl_name, "telescope");
    EXPECT_EQ(instance_find<obj_bg>()->sprite_index, named_sprite("spr_puzzle_bg"));
    struct Slot {
        int k;
        double x, y, depth;
    };
    // Outlines stand at (400, 200) plus their row's offset, with 45 taken from the depth. Part 0
    // has the row (127, -32, -221): 400 + 127 = 527, 200 - 32 = 168, -221 - 45 = -266. Part 4 with
    // (36, 15, -309) gives 436, 215 and -354.
    for (const Slot& e : {Slot{0, 527, 168, -266}, Slot{4, 436, 215, -354}, Slot{1, 539, 414, -342}}) {
        auto* sl = slot(e.k);
        ASSERT_NE(sl, nullptr) << e.k;
        EXPECT_EQ(sl->x, e.x) << e.k;
        EXPECT_EQ(sl->y, e.y) << e.k;
        EXPECT_EQ(sl->depth, e.depth) << e.k;
        EXPECT_EQ(sl->sprite_index, named_sprite("spr_partC_" + std::to_string(e.k)));
    }
    for (int k = 0; k < 5; ++k) {
        auto* p = part(k);
        ASSERT_NE(p, nullptr) << k;
        EXPECT_EQ(p->x, global.view_x + 85) << k;
        // The cells are 250 px apart: 170, 420, 670, 920 and 1170. Later parts wait further down
        // and climb a cell when an earlier one is placed.
        EXPECT_EQ(p->y, 170 + 250 * k) << k;
        EXPECT_EQ(p->depth, -100);
        // A lower depth is drawn in front, so a placed part covers its outline. For part 0 the
        // depth to reach is -266 - 10 = -276.
        EXPECT_EQ(p->tar_depth, slot(p->ind)->depth - 10);
        EXPECT_LT(p->bar_scale, 1) << "the stand-in parts are larger than the bar box";
        // Parts are shrunk to fit a box of 162 x 132 px, both ways at once. The 1e-9 only allows
        // for rounding in the product.
        EXPECT_LE(sprite_get_width(p->spr) * p->bar_scale, 162 + 1e-9);
        EXPECT_LE(sprite_get_height(p->spr) * p->bar_scale, 132 + 1e-9);
    }
    const auto& g = space_puzzle_globals();
    EXPECT_EQ(g.spr_kontur_x, 512);
    EXPECT_EQ(g.spr_kontur_y, 337);
    ASSERT_EQ(g.spr_additional.size(), 1u);
    EXPECT_EQ(g.spr_additional[0].x, 537);
    EXPECT_EQ(g.spr_additional[0].y, 537);
    // The extra picture is laid out at the start but stays hidden until the last part is in place.
    EXPECT_FALSE(g.spr_additional[0].shown);
    EXPECT_TRUE(intro_playing());
}

TEST(SpacePartPuzzle, DragsSnapFlyReturnAndRefuse) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(0, "rm_puzzle"));
    // Effects are gathered by sample(), so it is called after the frames in which one may start.
    // The order in heard is the order in which they were noticed.
    EffectLog fx({"gc_drag_start", "gc_drag_success", "gc_drag_fail"});
    // A tap without a move: start, then fail; the part stays home.
    auto* p0 = part(0);
    s.g.press(0, p0->x, p0->y);
    for (int i = 0; i < 3; ++i) {
        s.g.frames(1);
        fx.sample();
    }
    // While held, the part is drawn far in front of the others, which lie at -100.
    EXPECT_EQ(p0->depth, -1000);
    s.g.release(0, p0->x, p0->y);
    for (int i = 0; i < 20; ++i) {
        s.g.frames(1);
        fx.sample();
    }
    EXPECT_EQ(fx.heard, (std::vector<std::string>{"gc_drag_start", "gc_drag_fail"}));
    EXPECT_NEAR(p0->x, p0->xstart, 1e-9);
    EXPECT_NEAR(p0->y, p0->ystart, 1e-9);
    // A part that has come home rests at -10, not at the -100 it was laid out with.
    EXPECT_EQ(p0->depth, -10);
    // Let go far away: it glides home at 20 + 0.07 d a frame.
    drag_part(s, 0, 385, 470, true);
    const double d0 = std::hypot(p0->x - p0->xstart, p0->y - p0->ystart);
    s.g.frames(1);
    // The distance at release was d0 plus the step already taken, so the step s solves s = 20 +
    // 0.07 (d0 + s). For d0 = 200 that is 34 / 0.93, about 36.6 px.
    const double d1 = std::hypot(p0->x - p0->xstart, p0->y - p0->ystart);
    EXPECT_GT(d0, 200);
    // The first step was taken in the release frame: the speed is 20 + 0.07 x (d0 + step).
    EXPECT_NEAR(d0 - d1, 20 + 0.07 * (d0 + (d0 - d1)), 1e-6);
    // A press on the gliding part and on a second part while one is held: refused.
    auto* p1 = part(1);
    s.g.press(1, p0->x, p0->y);
    s.g.frames(1);
    EXPECT_FALSE(p0->md);
    s.g.release(1, p0->x, p0->y);
    // The glide must be over before part 0 can be taken again for the second half of this check.
    ASSERT_TRUE(s.g.run_until([&] { return !p0->gliding(); }, 40));
    s.g.press(0, p0->x, p0->y);
    s.g.frames(1);
    s.g.press(1, p1->x, p1->y);
    s.g.frames(1);
    EXPECT_TRUE(p0->md);
    EXPECT_FALSE(p1->md);
    // Brought to 100 px of its outline (527, 168): it snaps while held and flies 14 px a frame.
    fx.sample();
    // Sampling before the clear takes in the effect of the second drag's start, so that only the
    // snap's own effect is left to compare.
    fx.heard.clear();
    s.g.move(0, 627, 168);
    s.g.frames(1);
    fx.sample();
    EXPECT_TRUE(p0->busy);
    // The snap ends the drag although the finger is still down. From here the part flies by
    // itself, and the releases below don't disturb it.
    EXPECT_FALSE(p0->md);
    EXPECT_EQ(fx.heard, std::vector<std::string>{"gc_drag_success"});
    const double f0 = std::hypot(p0->x - 527, p0->y - 168);
    s.g.frames(1);
    EXPECT_NEAR(f0 - std::hypot(p0->x - 527, p0->y - 168), 14, 1e-6);
    s.g.release(0, 627, 168);
    s.g.release(1, p1->x, p1->y);
    // 100 px at 14 a frame take 8 steps, well inside the limit of 20.
    ASSERT_TRUE(s.g.run_until([&] { return p0->arrived; }, 20));
    const long long arrived = s.g.frame();
    EXPECT_EQ(p0->depth, p0->tar_depth);
    EXPECT_EQ(slot(0), nullptr) << "the outline goes when its part arrives";
    // Placing part 0 raises parts 1 to 4 by one cell in 25 frames, the arrival's one included.
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(part(k)->ystart, 170 + 250 * (k - 1)) << k;
    // The home places move up by a cell at once, while the parts themselves need time to follow:
    // 250 px in 25 frames is 10 px a frame.
    ASSERT_TRUE(s.g.run_until([] { return !part(1)->gliding(); }, 60));
    EXPECT_EQ(s.g.frame() - arrived + 1, 25);
    EXPECT_EQ(part(1)->y, 170);
    EXPECT_EQ(part(4)->y, 170 + 750);
}

TEST(SpacePartPuzzle, StageFiveSnapsPartTwoOnlyWhileItsOwnOutlineIsNearer) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(5, "rm_puzzle"));
    auto* two = slot(2);
    auto* three = slot(3);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(three, nullptr);
    // The two outlines are only about 7.07 px apart, so both are within reach of a dragged part.
    // Nearness, not reach alone, has to decide.
    EXPECT_NEAR(std::hypot(two->x - three->x, two->y - three->y), std::hypot(1, 7), 1e-9);
    // Part 2 comes to the top of the bar once parts 0 and 1 are placed.
    place(s, 0);
    place(s, 1);
    auto* p2 = part(2);
    // Part 2 starts in the third cell, at 670. Two placings raise it by 500 px to 170, and it can
    // be taken only when that glide has ended.
    ASSERT_TRUE(s.g.run_until([&] { return !p2->gliding() && p2->y == 170; }, 80));
    // The point is 2 px from outline 3 and at least 5 px from outline 2. The finger stays down,
    // because the same drag goes on to the right outline.
    drag_part(s, 2, three->x, three->y - 2, false);
    EXPECT_FALSE(p2->busy) << "outline 3 is the nearer one";
    const double tx = two->x, ty = two->y + 2; // the outline goes once the part arrives
    // Now 2 px from outline 2 and more than 5 px from outline 3, so the same part snaps.
    s.g.move(0, tx, ty);
    s.g.frames(1);
    EXPECT_TRUE(p2->busy);
    s.g.release(0, tx, ty);
    s.g.frames(1);
}

TEST(SpacePartPuzzle, HintVoicesAndTheHandThatShowsTheWay) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(0, "rm_puzzle"));
    // The timer for the first hint runs from the end of the intro, so the count may only start
    // here.
    ASSERT_TRUE(s.g.run_until([] { return !intro_playing(); }, 400));
    long long t = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return hint_voice(); }, 600));
    EXPECT_NEAR(s.g.frame() - t, 480, 1) << "the first hint, 8 s after the intro";
    ASSERT_TRUE(s.g.run_until([] { return !hint_voice(); }, 300));
    // The hand is there in the frame in which the voice is found to have ended. This moment is
    // also the start for the next hint's 8 seconds.
    t = s.g.frame();
    auto* hand = instance_find<obj_help_drag>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->mode, 0);
    auto* p0 = part(0);
    EXPECT_EQ(hand->idd, p0->id) << "the top part";
    EXPECT_EQ(hand->tar_x, 527);
    EXPECT_EQ(hand->tar_y, 168);
    ASSERT_TRUE(s.g.run_until([&] { return hand->drag_item; }, 30));
    EXPECT_EQ(s.g.frame() - t, 15);
    // A part carried by the hand lies at -399, behind the -1000 of a part held by a finger.
    EXPECT_EQ(p0->depth, -399);
    s.g.frames(2);
    const double x0 = hand->x;
    s.g.frames(1);
    // The hand moves 15 px a frame along the straight line from the part's home to its outline.
    // Only the sideways share is compared: with 442 px across and 2 px up it is almost the full
    // 15.
    EXPECT_NEAR(hand->x - x0, 15 * (527 - p0->xstart) / std::hypot(527 - p0->xstart, 168 - 170), 1e-6);
    // x0 is where the hand was one frame ago, so the part trails it by one frame.
    EXPECT_EQ(p0->x, x0) << "the part follows the hand";
    EXPECT_FALSE(p0->busy) << "a showing hand never places";
    ASSERT_TRUE(s.g.run_until([&] { return !hand->drag_item; }, 60));
    const long long arrived = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_help_drag>(); }, 30));
    EXPECT_EQ(s.g.frame() - arrived, 15);
    EXPECT_EQ(p0->x, p0->xstart);
    EXPECT_EQ(p0->depth, -10);
    // The next hint comes 8 s after the voice ended; a part placed during it means no hand.
    ASSERT_TRUE(s.g.run_until([] { return hint_voice(); }, 600));
    // t was not taken anew: the 480 frames run from the end of the last voice, not from the hand's
    // leaving.
    EXPECT_NEAR(s.g.frame() - t, 480, 1);
    place(s, 0);
    ASSERT_TRUE(hint_voice()) << "placed while the voice still plays";
    ASSERT_TRUE(s.g.run_until([] { return !hint_voice(); }, 300));
    // Two more frames give a hand time to appear, if one were wrongly on its way.
    s.g.frames(2);
    EXPECT_FALSE(instance_exists<obj_help_drag>());
}

TEST(SpacePartPuzzle, TheTelescopeDoneShowsItsShadowPraisesAndOpensThePhotos) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(0, "rm_puzzle"));
    // Order matters: the part placed must be high enough in the bar to be reached. Going from 0 to
    // 4, the next part is brought to the top cell by the placing before it.
    for (int k = 0; k < 5; ++k)
        place(s, k);
    const long long rest = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return ctrl()->bar_hide; }, 30));
    EXPECT_EQ(s.g.frame() - rest, 15);
    EXPECT_TRUE(space_puzzle_globals().spr_additional[0].shown);
    EXPECT_TRUE(voice_playing("space/gc_inspiration_1") || voice_playing("space/gc_inspiration_10"));
    const long long shut = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return ctrl()->bar_width <= 0; }, 30));
    // 170 / 10 = 17 steps. One is taken in the frame where the bar begins to close, which leaves
    // 16 to count.
    EXPECT_EQ(s.g.frame() - shut, 16) << "170 px at 10 a frame, the first step in the frame it began";
    EXPECT_EQ(tutor_flag("tutor_puzzle"), 0) << "not before the end";
    // The shared prefix covers both praise voices, so the wait holds whichever was chosen.
    ASSERT_TRUE(s.g.run_until([] { return !voice_playing("space/gc_inspiration_"); }, 200));
    const long long praised = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return global.room_next == room_id("rm_photos"); }, 40));
    EXPECT_NEAR(s.g.frame() - praised, 20, 1);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_puzzle"], 1);
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 1);
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_photos"), 60));
}

TEST(SpacePartPuzzle, LeavingByTheBackButtonChangesNoFile) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(0, "rm_puzzle"));
    // One part is placed first, so there is some progress that leaving could have written. The
    // files are read after that and compared as whole texts at the end.
    place(s, 0);
    const std::string setting = read_text(s.g.save("setting.json"));
    const std::string progress = read_text(s.g.save("game.data"));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    s.g.touch(0, back->x, back->y);
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_menu"), 300));
    EXPECT_EQ(read_text(s.g.save("setting.json")), setting);
    EXPECT_EQ(read_text(s.g.save("game.data")), progress);
}

TEST(SpacePartPuzzle, APressDuringACarryTakesThePressedPartAndAHeldPartMeansNoHand) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(0, "rm_puzzle"));
    auto* p0 = part(0);
    auto* p1 = part(1);
    // The limit has to cover the intro, the 480 frames of waiting and the hint voice itself, since
    // the hand comes only after the voice.
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_help_drag>(); }, 900));
    auto* hand = instance_find<obj_help_drag>();
    ASSERT_TRUE(s.g.run_until([&] { return hand->drag_item; }, 30));
    s.g.frames(5);
    EXPECT_NE(p0->x, p0->xstart) << "carried out of its cell";
    // The press lands on another part than the one being carried. In the next frame the hand must
    // go, part 0 must be home without a glide, and part 1 must be held.
    s.g.press(0, p1->x, p1->y);
    s.g.frames(1);
    EXPECT_FALSE(instance_exists<obj_help_drag>());
    EXPECT_EQ(p0->x, p0->xstart) << "the carried part jumps home";
    EXPECT_EQ(p0->y, p0->ystart);
    EXPECT_TRUE(p1->md) << "the pressed part is taken";
    s.g.release(0, p1->x, p1->y);
    // A part held while a hint voice ends: no hand, and the timer runs on.
    ASSERT_TRUE(s.g.run_until([] { return hint_voice(); }, 600));
    // The release above sent part 1 gliding home, and it would refuse the press until it has
    // arrived.
    ASSERT_TRUE(s.g.run_until([&] { return !p1->gliding(); }, 60));
    s.g.press(0, p1->x, p1->y);
    ASSERT_TRUE(s.g.run_until([] { return !hint_voice(); }, 300));
    s.g.frames(1);
    EXPECT_TRUE(p1->md);
    EXPECT_FALSE(instance_exists<obj_help_drag>());
    // The timer was set anew to about 480 when the voice ended, though no hand came. A few frames
    // have passed, hence the looser bound.
    EXPECT_GT(ctrl()->alarm[1], 470);
    s.g.release(0, p1->x, p1->y);
    s.g.frames(1);
}

// A held part keeps its top out of the banner at the view's top left while ads are on, and only
// while the left edge of its full-size picture lies under the banner.
TEST(SpacePartPuzzle, TheBannerPushesAHeldPartDownOnlyWhereItLies) {
    // Only the first case has both reasons for a push: the ads on and the part under the banner.
    // The other two each take one reason away.
    struct Case {
        double ad;
        bool right_of_banner;
        bool pushed;
    } cases[] = {{1, false, true}, {1, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ad) + (c.right_of_banner ? " right" : " under"));
        Space s;
        ASSERT_TRUE(s.boot());
        global.setting.set_number("tutor_puzzle", 1);
        ASSERT_TRUE(s.open(0, "rm_puzzle"));
        global.ad = c.ad;
        const auto banner = get_banner_size();
        // With a banner of no size, the pushed and unpushed places would be the same and the cases
        // would prove nothing.
        ASSERT_GT(banner[0], 0);
        ASSERT_GT(banner[1], 0);
        auto* p = part(1);
        ASSERT_NE(p, nullptr);
        const double half_w = sprite_get_width(p->spr) / 2.0;
        // On the right, half the full width plus 10 puts the picture's left edge 10 px past the
        // banner. The other place, 120 px from the view's left, keeps that edge under it.
        const double x = c.right_of_banner ? global.view_x + banner[0] + half_w + 10 : global.view_x + 120;
        // The finger goes 100 px above the view, so the part is pressed against whichever upper
        // limit applies. It is not let go, as the limit is for a held part.
        s.g.drag(0, p->x, p->y, x, global.view_y - 100, 8, false);
        s.g.frames(2);
        ASSERT_TRUE(p->md);
        ASSERT_FALSE(p->busy);
        // The part's place is its middle, so half its drawn height is taken off. That height uses
        // the current scale, while the sideways test uses the full-size width.
        const double top = p->y - sprite_get_height(p->spr) * p->spr_image_yscale / 2;
        // Without the banner the limit is the top of the view itself, so the part stays inside the
        // view there too.
        EXPECT_NEAR(top, global.view_y + (c.pushed ? banner[1] : 0), 1e-6);
        s.g.release(0, x, global.view_y);
        s.g.frames(1);
    }
}
