// The fossil cleaning: brushing to the threshold, the change to the spray, washing by itself and
// halted, the hints, the exits and the faults mended.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/platform/scripted_platform.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_hnd.h"
#include "tests/support/looks_or_sound.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/dino/lab_fixture.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/cleaning/obj_cleaning_finds_controll.h"
#include "worlds/dino/cleaning/obj_fossil.h"
#include "worlds/dino/cleaning/obj_tool.h"

namespace {
const std::string room_name = "rm_cleaning_finds";

obj_fossil* fossil(int n) {
    obj_fossil* found = nullptr;
    with<obj_fossil>([&](obj_fossil& f) {
        if (f.fossil_numb == n) found = &f;
    });
    return found;
}
obj_tool* tool() { return instance_find<obj_tool>(); }
int sent(Dino& d, const std::string& label) { return puzzle_sent(d, room_name, label); }

struct Cleaning : Lab {
    using Lab::Lab;
    bool start(bool tutorial = false) {
        if (!boot()) return false;
        if (!tutorial) global.setting.set_number("tutor_cleaning_finds", 1);
        return open(0, 2, room_name);
    }
    // With finger 0 on the tool, walks the brush point over the fossil's points until it is brushed.
    // The brush point is `below` px below the tool (its skeleton's; a stand-in's is the tool's own).
    bool brush(obj_fossil* f, double below = 40) {
        for (int i = 0; i < 300 && f->stage == 0; ++i) {
            if (f->timer == 0 && !f->grid.list_dot.empty()) {
                fx = f->grid.list_dot.front().first;
                fy = f->grid.list_dot.front().second - below;
            }
            g.move(0, fx, fy);
            g.frames(1);
        }
        return f->stage == 1;
    }
    // Takes the tool where it stands.
    void take() {
        fx = tool()->x;
        fy = tool()->y;
        g.press(0, fx, fy);
        g.frames(1);
    }
    // The tool follows in the step after the finger moved: two frames bring it into contact.
    void move_to(double x, double y, int frames = 2) {
        fx = x;
        fy = y;
        g.move(0, x, y);
        g.frames(frames);
    }
    double fx = 0, fy = 0;
};
} // namespace

TEST(FossilCleaning, TheSceneAndABrushedFossilAt29Of100PointsThenFilledAndLocked) {
    Cleaning d;
    ASSERT_TRUE(d.start());
    const double at[3][4] = {{174, 336, 146, 362}, {432, 334, 402, 340}, {694, 334, 664, 360}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* f = fossil(i);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->x, at[i][0]);
        EXPECT_EQ(f->y, at[i][1]);
        EXPECT_EQ(f->shadow_x, at[i][2]);
        EXPECT_EQ(f->shadow_y, at[i][3]);
        EXPECT_EQ(f->sprite_index, f->spr_0);
        // The stand-in's oval: its points lie on solid pixels only.
        EXPECT_GE(f->grid.dots_count, 40);
        EXPECT_LE(f->grid.dots_count, 80);
        for (auto [px, py] : f->grid.list_dot)
            EXPECT_TRUE(f->shape.at(static_cast<int>(px - f->x + 160), static_cast<int>(py - f->y + 160)));
    }
    EXPECT_EQ(tool()->x, 950);
    EXPECT_EQ(tool()->y, 300);
    EXPECT_EQ(sent(d, "1_enter"), 1);

    // Fossil 0 with 100 points: 70 under the brush at A, one at B, 29 out of reach.
    auto* f = fossil(0);
    const double ax = 174, ay = 340, bx = 100, by = 340;
    f->grid.list_dot.assign(70, {ax, ay});
    f->grid.list_dot.push_back({bx, by});
    for (int i = 0; i < 29; ++i)
        f->grid.list_dot.push_back({30.0 + i, 500});
    f->grid.dots_count = 100;
    d.drawing(true);
    d.g.frames(2);
    const int inside = pixel_at(214, 440), outside = pixel_at(80, 430);
    d.take();
    d.move_to(ax, ay - 40, 5);
    EXPECT_TRUE(f->cleaning);
    EXPECT_EQ(sent(d, "2_start_brush"), 1);
    EXPECT_EQ(f->grid.left(), 30);
    EXPECT_EQ(f->timer, 0) << "30 of 100 left is not yet below 30 %";
    EXPECT_EQ(f->stage, 0);
    // Half brushed: the brushed picture shows through the mask under the brush.
    const std::string half = shot("dino_fossil_half_brushed.png");
    d.g.screenshot(half);
    ASSERT_TRUE(std::filesystem::exists(half));
    EXPECT_EQ(surface_getpixel_ext(f->mask_surf, 200, 264) >> 24, 255u);
    EXPECT_NE(pixel_at(214, 440), inside) << "the brushed picture under the brush";
    EXPECT_EQ(pixel_at(80, 430), outside) << "the dirty picture elsewhere";
    d.drawing(false);

    d.move_to(bx, by - 40, 1);
    EXPECT_EQ(f->grid.left(), 29);
    EXPECT_EQ(f->timer, 1);
    d.g.frames(29);
    EXPECT_EQ(f->timer, 30);
    EXPECT_EQ(f->stage, 0) << "the fill lasts 30 frames";
    d.g.frames(1);
    EXPECT_EQ(f->stage, 1);
    EXPECT_TRUE(f->lock);
    EXPECT_EQ(f->sprite_index, f->spr_1);
    EXPECT_EQ(cleaning_controller()->cnt, 1);
    d.g.frames(59);
    EXPECT_TRUE(f->lock);
    d.g.frames(1);
    EXPECT_FALSE(f->lock) << "one second after brushing";
    EXPECT_EQ(f->circle_size, 0);
    EXPECT_EQ(surface_getpixel_ext(f->mask_surf, 200, 264) >> 24, 0u) << "the mask cleared";
    d.drawing(true);
    d.g.frames(1);
    EXPECT_NE(pixel_at(80, 430), outside) << "the brushed picture";
    EXPECT_EQ(sent(d, "3_finish_brush"), 0);
}

TEST(FossilCleaning, FromTheMenuBrushAndSprayWashByThemselvesHaltAndReachTheNextStage) {
    Cleaning d;
    ASSERT_TRUE(d.boot());
    global.setting.set_number("tutor_cleaning_finds", 1);
    ASSERT_TRUE(d.tap_tile(0, 2));
    ASSERT_TRUE(d.g.run_until_room(room_id(room_name), 300));
    d.g.frames(2);
    d.take();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(d.brush(fossil(i))) << i;
    EXPECT_EQ(sent(d, "3_finish_brush"), 1);
    EXPECT_EQ(cleaning_controller()->game_phase, 1);
    EXPECT_TRUE(voice_playing("dino/helper/cleaning_finds/gc_wash_pul_start_")) << looks_or_sound;
    // Held or not, the brush slides off to the right.
    auto* t = tool();
    EXPECT_TRUE(t->skin_change);
    EXPECT_FALSE(t->md);
    EXPECT_FALSE(t->mt_enable);
    ASSERT_TRUE(d.g.run_until([&] { return t->stage == 1; }, 200));
    EXPECT_GE(t->x, global.view_x2 + 350);
    EXPECT_EQ(sent(d, "4_water_appeared"), 1);
    EXPECT_TRUE(t->mt_enable);
    d.g.release(0, d.fx, d.fy);
    ASSERT_TRUE(d.g.run_until([&] { return std::abs(t->x - 760) < 0.5 && std::abs(t->y - 240) < 0.5; }, 200));
    EXPECT_EQ(t->stage, 1);
    EXPECT_EQ(sent(d, "3_finish_brush"), 1) << "once";

    // Fossil 0 touched once and left: it washes by itself, 55 frames from an empty circle. The
    // turned spray's box is wide: each fossil is met where no later one is.
    d.take();
    d.move_to(120, 384);
    EXPECT_TRUE(fossil(0)->washing);
    EXPECT_EQ(sent(d, "5_start_water"), 1);
    const long long touched = d.g.frame();
    d.move_to(900, 120);
    ASSERT_TRUE(d.g.run_until([] { return fossil(0) && fossil(0)->stage == 2; }, 100));
    EXPECT_NEAR(static_cast<double>(d.g.frame() - touched), 56, 2);
    EXPECT_EQ(fossil(0)->sprite_index, fossil(0)->spr_2);

    // Fossil 1: a release over it halts it; the next touch after a press elsewhere washes it.
    d.move_to(432, 384, 10);
    d.g.release(0, d.fx, d.fy);
    d.g.frames(1);
    auto* f1 = fossil(1);
    EXPECT_TRUE(f1->wash_stop);
    const double halted = f1->circle_size;
    EXPECT_LT(halted, 220);
    d.g.frames(10);
    EXPECT_EQ(f1->circle_size, halted);
    EXPECT_EQ(f1->stage, 1);
    ASSERT_TRUE(d.g.run_until([&] { return std::abs(t->x - 760) < 1; }, 100));
    d.take();
    d.move_to(432, 384, 2);
    EXPECT_EQ(f1->stage, 2) << "washed at once";
    EXPECT_EQ(f1->circle_size, halted);

    d.move_to(694, 384);
    d.move_to(900, 120);
    // A praise that cannot be played ends at once: the room then goes in the frame the last fossil
    // is washed, and only the finish it sent tells it.
    ASSERT_TRUE(d.g.run_until(
        [&] { return (fossil(2) && fossil(2)->stage == 2) || sent(d, "6_finish_water") > 0; }, 100));
    EXPECT_EQ(sent(d, "6_finish_water"), 1);
    EXPECT_EQ(sent(d, "103_exit_success"), 1);
    EXPECT_EQ(sent(d, "102_exit"), 1);
    EXPECT_FALSE(instance_exists<obj_btnBack>()) << "the spray takes the back button along";
    d.g.release(0, d.fx, d.fy);
    ASSERT_TRUE(d.g.run_until([&] { return d.g.current_room_name() != room_name; }, 600));
    EXPECT_EQ(read_json(d.g.save("setting.json"))["tutor_cleaning_finds"], 1)
        << "saved before the room changes";
    ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_lvl"), 100));
    EXPECT_FALSE(instance_exists<obj_tool>());
    EXPECT_EQ(sent(d, "102_exit"), 1) << "nothing more at room end";
    EXPECT_EQ(sent(d, "103_exit_success"), 1);
    EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 3);
}

TEST(FossilCleaning, FirstVisitTheSilentHintCarriesTheRealBrushAcrossTheThirdFossil) {
    Cleaning d;
    ASSERT_TRUE(d.start(true));
    ASSERT_TRUE(cleaning_controller()->tutorial);
    ASSERT_TRUE(
        d.g.run_until([] { return voice_playing("dino/helper/cleaning_finds/ph_art_wash_auto_hand"); }, 400));
    const long long voice = d.g.frame();
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_hnd>(); }, 60));
    EXPECT_NEAR(static_cast<double>(d.g.frame() - voice), 10, 1);
    auto* h = instance_find<obj_hnd>();
    auto* t = tool();
    EXPECT_EQ(h->x, 950);
    EXPECT_EQ(h->y, 300);
    EXPECT_EQ(h->drug_obj, t->id);
    ASSERT_TRUE(h->end_point);
    EXPECT_EQ(*h->end_point, (obj_hnd::Point{644, 334}));
    EXPECT_TRUE(t->amd);
    EXPECT_FALSE(voice_playing("dino/helper/cleaning_finds/ph_art_wash_help")) << "silent";
    double nearest = 1e9;
    auto* f2 = fossil(2);
    const int before = f2->grid.left();
    ASSERT_TRUE(d.g.run_until(
        [&] {
            nearest = std::min(nearest, std::hypot(t->x - 644, t->y - 334));
            return !t->amd;
        },
        300));
    EXPECT_LT(nearest, 2) << "carried to the hand's end";
    EXPECT_TRUE(f2->cleaning);
    EXPECT_LT(f2->grid.left(), before) << "brushing on the way";
    EXPECT_EQ(sent(d, "2_start_brush"), 1);
    // Let go, it glides home and goes on sweeping what it passes.
    ASSERT_TRUE(d.g.run_until([&] { return std::abs(t->x - 950) < 1; }, 120));
    EXPECT_NEAR(t->y, 300, 1);
}

TEST(FossilCleaning, BackButtonEmptyGridPauseAndALostMask) {
    Cleaning d;
    ASSERT_TRUE(d.boot());
    const int surfaces = surface_count();
    global.setting.set_number("tutor_cleaning_finds", 1);
    ASSERT_TRUE(d.open(0, 2, room_name));
    // A picture with no solid pixel has no points: the first contact brushes it.
    auto* f = fossil(0);
    f->grid.list_dot.clear();
    f->grid.dots_count = 0;
    d.take();
    d.move_to(174, 296);
    EXPECT_TRUE(f->cleaning);
    EXPECT_EQ(f->timer, 1);
    d.g.frames(31);
    EXPECT_EQ(f->stage, 1) << "an empty grid counts as swept";

    // Paused, the held brush drops and glides home.
    d.g.platform().device().report_paused(true);
    d.g.frames(2);
    EXPECT_FALSE(tool()->md);
    d.g.platform().device().report_paused(false);
    d.g.release(0, d.fx, d.fy);
    d.g.frames(30);

    // The drawing context lost: the mask is made again and the points swept stay swept.
    auto* f1 = fossil(1);
    d.take();
    d.move_to(432, 296, 3);
    const int left = f1->grid.left();
    ASSERT_LT(left, f1->grid.dots_count);
    const int old = f1->mask_surf;
    d.drawing(true);
    gfx_lose_context_for_test();
    d.move_to(900, 120, 2);
    EXPECT_TRUE(surface_exists(f1->mask_surf));
    EXPECT_NE(f1->mask_surf, old);
    EXPECT_EQ(f1->grid.left(), left);
    d.g.release(0, d.fx, d.fy);
    d.g.frames(2);

    ASSERT_TRUE(d.leave_by_back());
    EXPECT_TRUE(d.left_without_success(room_name));
    EXPECT_EQ(surface_count(), surfaces) << "the masks go with the fossils";
}

TEST(FossilCleaning, TheSpraysHintsFirstTheAutoHandVoiceThenTheHelpVoiceAndOnlyTheTutorialCarriesTheSpray) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        Cleaning d;
        ASSERT_TRUE(d.start(tutorial));
        auto* c = cleaning_controller();
        ASSERT_EQ(c->tutorial, tutorial);
        d.g.frames(2);
        d.take();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(d.brush(fossil(i))) << i;
        d.g.release(0, d.fx, d.fy);
        auto* t = tool();
        ASSERT_TRUE(d.g.run_until([&] { return t->stage == 1; }, 200));
        // Each time the hint is armed, its frame and its wait; the hints as they come.
        long long armed_at = 0;
        int armed_for = -1, last = -1;
        auto watch = [&] {
            if (c->alarm[0] > 0 && c->alarm[0] != last - 1) {
                armed_at = d.g.frame();
                armed_for = c->alarm[0];
            }
            last = c->alarm[0];
        };
        ASSERT_TRUE(d.g.run_until(
            [&] {
                watch();
                return instance_exists<obj_hnd>();
            },
            900));
        EXPECT_EQ(armed_for, tutorial ? 10 : dino_seconds(global.help_timer));
        EXPECT_EQ(d.g.frame() - armed_at, armed_for);
        EXPECT_FALSE(voice_playing("dino/helper/cleaning_finds/gc_wash_pul_start_")) << "after the intro";
        auto* h = instance_find<obj_hnd>();
        EXPECT_EQ(h->xstart, t->x + 110);
        EXPECT_EQ(h->ystart, t->y);
        EXPECT_EQ(h->type, "drug");
        EXPECT_FALSE(h->change_drug_depth);
        EXPECT_EQ(h->end_point, (obj_hnd::Point{644, 334}));
        EXPECT_TRUE(voice_playing("dino/helper/cleaning_finds/gc_wash_pul_auto_hand"));
        EXPECT_EQ(h->drug_obj, tutorial ? t->id : noone);
        EXPECT_EQ(t->amd, tutorial);
        const int spray = audio_get_sound("gc_stone_wash_spray");
        EXPECT_EQ(spray >= 0 && audio_is_playing(spray), tutorial);
        ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_hnd>(); }, 400));
        EXPECT_EQ(fossil(2)->washing, tutorial) << "the carried spray works on the fossil at the hand's end";
        EXPECT_FALSE(fossil(0)->washing);

        ASSERT_TRUE(d.g.run_until(
            [&] {
                watch();
                return instance_exists<obj_hnd>();
            },
            1200));
        EXPECT_EQ(armed_for, dino_seconds(global.help_timer));
        EXPECT_EQ(d.g.frame() - armed_at, armed_for);
        EXPECT_TRUE(voice_playing("dino/helper/cleaning_finds/gc_wash_pul_help_"));
        EXPECT_FALSE(voice_playing("dino/helper/cleaning_finds/gc_wash_pul_auto_hand"));
        EXPECT_EQ(instance_find<obj_hnd>()->drug_obj, noone);
        EXPECT_FALSE(t->amd);
    }
}

// A tool whose file is missing shows the stand-in picture and is taken all the same: brushing
// and washing go on to the next stage.
TEST(FossilCleaning, AToolWhoseFileIsMissingIsStillTakenAndTheStageEnds) {
    for (const char* name : {"cleaning_finds1.json", "cleaning_finds2.json"}) {
        SCOPED_TRACE(name);
        const std::string file = "games/dino/game_cleaning_finds/" + std::string(name);
        const bool no_brush = file.find("finds1") != std::string::npos;
        PackWithout pack{"packs/" + file};
        Cleaning d(TestGameOptions{.draw = false}, &pack);
        ASSERT_TRUE(d.start());
        EXPECT_TRUE(d.g.debug_has(file));
        d.g.frames(2);
        EXPECT_EQ(tool()->sprite_index == skeleton_fake, no_brush);
        d.take();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(d.brush(fossil(i), no_brush ? 0 : 40)) << "fossil " << i << " was never brushed";
        auto* t = tool();
        ASSERT_TRUE(d.g.run_until([&] { return t->stage == 1; }, 200));
        EXPECT_EQ(t->sprite_index == skeleton_fake, !no_brush);
        d.g.release(0, d.fx, d.fy);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(d.g.run_until([&] { return std::abs(t->x - 760) < 1 && std::abs(t->y - 240) < 1; }, 200));
            d.take();
            d.move_to(fossil(i)->x, fossil(i)->y);
            d.move_to(900, 120); // touched and left: it washes by itself
            d.g.release(0, d.fx, d.fy);
            ASSERT_TRUE(d.g.run_until([&] { return fossil(i)->stage == 2; }, 300)) << "fossil " << i;
        }
        ASSERT_TRUE(d.g.run_until_room(room_id("rm_action_lvl"), 900));
        EXPECT_EQ(read_json(d.g.save("game.data"))["cur_dino_stage"], 3);
    }
}
