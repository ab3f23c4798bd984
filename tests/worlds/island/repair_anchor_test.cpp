#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/io/json.h"
#include "engine/motion/path.h"
#include "engine/runtime/globals.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_hnd.h"
#include "tests/support/looks_or_sound.h"
#include "tests/worlds/island/repair_fixture.h"
#include "tests/worlds/island/repair_play.h"
#include "worlds/island/repair/blur_back.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/obj_yak_cleaning_controller.h"
#include "worlds/island/repair/yak_tools.h"

namespace {
const char* const anch_done = R"("island_repair_anch_tutor":0)";
constexpr int rust = 0x1e4a9a, clean = 0xb8b0a8, black = 0x1a1a1a;

obj_yak_grinder* blaster() { return instance_find<obj_yak_grinder>(); }
obj_yak_pulver* sprayer() { return instance_find<obj_yak_pulver>(); }

obj_yak_cleaning_controller* open_anchor(Repair& t) {
    auto* w = t.open_task<obj_yak_cleaning_controller>("cleaning");
    if (w) t.g.run_until([&] { return w->bbol; }, 80);
    return w;
}

int pixel(double x, double y) {
    return surface_getpixel(application_surface, static_cast<int>(x), static_cast<int>(y));
}

bool blasting_now(Repair& t) {
    return t.g.run_until([] { return blaster() && blaster()->blasting; }, 60);
}
} // namespace

TEST(RepairAnchor, LookOneSitsLowerOnlyWithAds) {
    struct Case {
        const char* look;
        bool ads;
        double y;
    } cases[] = {{"1", true, 360}, {"1", false, 320}, {"2", true, 320}, {"3", true, 320}, {"3", false, 320}};
    for (const Case& c : cases) {
        const auto p = yak_anchor_pos(c.look, c.ads);
        EXPECT_EQ(p[0], 350) << c.look;
        EXPECT_EQ(p[1], c.y) << c.look << " ads " << c.ads;
    }
}

// A visit with only the anchor's bubble: the shadow baked into the background, the sandblaster
// idle until "action", blasting only while it moves, kept 3 s after 80 %; the rest of the rust
// fading; the sprayer painting while still; the flag saved before the black fade; the close and
// the barge swimming out.
TEST(RepairAnchor, ACleaningEndsTheVisitWithTheSwimOut) {
    Repair t(0, true, anch_done);
    ASSERT_TRUE(t.enter());
    auto* w = open_anchor(t);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->bbol);
    EXPECT_FALSE(w->tutorial);
    EXPECT_EQ(t.bubble("cleaning"), nullptr);
    EXPECT_EQ(w->clear_etap, "grinder");
    EXPECT_EQ(w->yakor_pos, yak_anchor_pos(w->look, true));
    EXPECT_EQ(variable_global_get("spr_yak_back").get<int>(), w->spr_back);
    auto* b = blaster();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->host, w->id);
    EXPECT_EQ(b->xstart, 600);
    EXPECT_GT(b->gr_list.size(), 100u);
    for (const auto& s : b->gr_list) {
        EXPECT_LE(std::fabs(s.x - w->yakor_pos[0]), 110);
        EXPECT_LE(std::fabs(s.y - w->yakor_pos[1]), 165);
    }
    // The shadow lies 10 px right of the anchor's edge, darker than the background beyond it.
    t.g.frames(2);
    const int shade = pixel(w->yakor_pos[0] + 116, w->yakor_pos[1]),
              bare = pixel(w->yakor_pos[0] + 190, w->yakor_pos[1]);
    EXPECT_LT((shade & 0xFF) + 30, bare & 0xFF) << std::hex << shade << " " << bare << looks_or_sound;

    // Over the anchor during "start", then held still in "action": nothing is blasted. The
    // wind-up lasts the skeleton's "start": without the skeleton it blasts at once.
    auto off = grab_tool(t, b);
    const double ax = w->yakor_pos[0], ay = w->yakor_pos[1];
    int before_blasting = 0;
    for (int k = 0; k < 5; ++k) {
        t.g.move(0, ax - off.first + 4 * k, ay - off.second);
        t.g.frames(1);
        if (!b->blasting) before_blasting = b->covered_count();
    }
    EXPECT_EQ(before_blasting, 0) << "moved before it blasts, it takes no rust";
    EXPECT_FALSE(b->blasting) << looks_or_sound;
    ASSERT_TRUE(blasting_now(t));
    const int wound_up = b->covered_count();
    t.g.frames(30);
    EXPECT_EQ(b->covered_count(), wound_up) << "held still, it blasts nothing";
    EXPECT_EQ(b->skeleton()->animation(), "action") << looks_or_sound;

    // Rubbed halfway: clean metal shows where it has been, rust where it has not (the picture's
    // border and name aside).
    rub_held(t, b, off, 0, 0, 0.4);
    ASSERT_GT(b->covered_count(), 0);
    ASSERT_FALSE(b->done);
    t.g.frames(1);
    t.g.screenshot(repair_shot("repair_anchor_sandblast.png"));
    int bared = 0, looked = 0, rusty = 0, ahead = 0;
    const BBox tool = b->bbox();
    for (const auto& s : b->gr_list) {
        const double d = s.x - b->x;
        if (s.x + 5 >= tool.left && s.x + 5 <= tool.right && s.y + 5 >= tool.top && s.y + 5 <= tool.bottom)
            continue; // under the sandblaster
        if (s.covered && d < -70) {
            ++looked;
            bared += near_colour(pixel(s.x + 5, s.y + 5), clean);
        } else if (d > 80) {
            ++ahead;
            rusty += near_colour(pixel(s.x + 5, s.y + 5), rust);
        }
    }
    ASSERT_GT(looked, 5);
    ASSERT_GT(ahead, 5);
    EXPECT_GT(bared, looked * 0.7) << looks_or_sound;
    EXPECT_GT(rusty, ahead * 0.7) << looks_or_sound;

    // 80 % while held: taken away 3 s later; the rest of the rust fades in 15 frames.
    rub_held(t, b, off, 0, 0);
    ASSERT_TRUE(b->done);
    EXPECT_GE(b->covered_count(), 0.8 * b->gr_list.size());
    EXPECT_EQ(b->xstart, global.view_x_2 + 100);
    const auto grid = b->gr_list; // the sandblaster goes before the last look
    const long long done = t.g.frame();
    ASSERT_TRUE(t.g.run_until([&] { return t.g.debug_has("shlif done!"); }, 200));
    EXPECT_NEAR(t.g.frame() - done, 180, 2);
    EXPECT_FALSE(b->md);
    EXPECT_FALSE(b->mt_enable);
    EXPECT_EQ(w->spr_show, w->yak_sprites[1]);
    t.g.release(0, 0, 0);
    ASSERT_TRUE(t.g.run_until([&] { return w->spr_show < 0; }, 20));
    t.g.frames(1);
    int left_rust = 0, uncovered = 0;
    for (const auto& s : grid) {
        uncovered += !s.covered;
        left_rust += near_colour(pixel(s.x + 5, s.y + 5), rust);
    }
    EXPECT_GT(uncovered, 0);
    EXPECT_EQ(left_rust, 0) << "every bit of rust has faded" << looks_or_sound;

    // The sprayer comes in from where the sandblaster left and paints while held still.
    ASSERT_TRUE(t.g.run_until([] { return sprayer() != nullptr; }, 120));
    EXPECT_EQ(w->clear_etap, "coloring");
    EXPECT_FALSE(instance_exists<obj_yak_grinder>());
    auto* p = sprayer();
    EXPECT_EQ(p->my_wire, w->wire);
    EXPECT_EQ(players_ending_with("ph_repair_an_color_start_1") +
                  players_ending_with("ph_repair_an_color_start_2"),
              1)
        << looks_or_sound;
    off = grab_tool(t, p);
    const auto smp = tested_samples(*p);
    const auto& mid = smp[smp.size() / 2];
    t.g.move(0, mid.x + 140 - off.first, mid.y - 10 - off.second);
    t.g.frames(2);
    const int still = p->covered_count();
    EXPECT_GT(still, 0);
    rub_held(t, p, off, -140, 10);
    ASSERT_TRUE(p->done);
    t.g.release(0, p->x, p->y);
    t.g.frames(2);
    EXPECT_TRUE(t.g.debug_has("paint done!"));

    // The flag is saved as the sprayer leaves, before the 20-frame black fade.
    ASSERT_TRUE(t.g.run_until([&] { return w->clear_etap == "final"; }, 200));
    EXPECT_EQ(t.progress("island_repair_anch_tutor"), 0);
    EXPECT_FALSE(instance_exists<obj_weld_wire>());
    EXPECT_LT(w->final_alpha, 0.1);
    const long long fin = t.g.frame();
    ASSERT_TRUE(t.g.run_until([&] { return w->final_out; }, 40));
    EXPECT_NEAR(t.g.frame() - fin, 20, 1);
    EXPECT_EQ(players_ending_with("gc_end"), 1) << looks_or_sound;
    EXPECT_TRUE(near_colour(pixel(w->yakor_pos[0], w->yakor_pos[1]), black) || w->out_y > 288)
        << looks_or_sound;
    ASSERT_TRUE(t.g.run_until([] { return !instance_exists<obj_yak_cleaning_controller>(); }, 30));
    expect_next_barge(t);
}

// The first run: 5 frames after the start voice the sandblaster demonstrates its loop and really
// blasts; a hint due while it is held shows nothing, the next comes 5 s after the release and is
// a plain one (something is marked now); the held sandblaster keeps off the right edge's top and
// the banner's corner; the sprayer demonstrates 10 frames after it appears.
TEST(RepairAnchor, TheTutorialDemonstratesThenHints) {
    Repair t;
    ASSERT_TRUE(t.enter());
    auto* w = open_anchor(t);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->tutorial);
    auto start_voices = [] {
        return players_ending_with("ph_repair_sand_start_1") + players_ending_with("ph_repair_sand_start_2");
    };
    ASSERT_TRUE(t.g.run_until([&] { return start_voices() == 0; }, 300));
    const long long voice_end = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 30));
    EXPECT_NEAR(t.g.frame() - voice_end, 7, 2);
    auto* b = blaster();
    auto* hand = instance_find<obj_hnd>();
    EXPECT_EQ(hand->drug_obj, b->id);
    ASSERT_TRUE(path_exists(hand->path));
    EXPECT_NEAR(path_get_x(hand->path, 0), b->x + 180, 1e-6) << "the gesture starts at the hand";
    EXPECT_FALSE(hand->change_drug_depth);
    EXPECT_TRUE(b->amd);
    EXPECT_EQ(players_ending_with("ph_light_tutor_auto_repair_sand"), 1);
    ASSERT_TRUE(t.g.run_until([&] { return !b->amd; }, 300));
    EXPECT_FALSE(b->md);
    EXPECT_GT(b->covered_count(), 0) << "the demonstration blasts where its loop passes";
    const long long demo_end = t.g.frame();

    // Held when the hint falls due: nothing shows; the next comes 5 s after the release.
    t.g.frames(280);
    EXPECT_FALSE(instance_exists<obj_hnd>());
    auto off = grab_tool(t, b);
    ASSERT_TRUE(b->md);
    // Ads off, at the room width - 200: it cannot rise above y 300; with ads, left of x 400, 200.
    global.ad = 0;
    t.g.move(0, room_width - 200 - off.first, 0);
    t.g.frames(2);
    EXPECT_NEAR(b->x, room_width - 200, 0.5);
    EXPECT_NEAR(b->y, 300, 0.5);
    t.g.move(0, room_width - off.first, room_height - off.second);
    t.g.frames(2);
    EXPECT_NEAR(b->x, room_width - 200, 0.5);
    EXPECT_NEAR(b->y, room_height - 50, 0.5);
    global.ad = 1;
    t.g.move(0, 300 - off.first, 0);
    t.g.frames(2);
    EXPECT_NEAR(b->y, 200, 0.5);
    t.g.move(0, -500, 300 - off.second);
    t.g.frames(2);
    EXPECT_NEAR(b->x, -50, 0.5);
    t.g.frames(20);
    ASSERT_GT(t.g.frame() - demo_end, 300);
    EXPECT_FALSE(instance_exists<obj_hnd>());
    t.g.release(0, b->x, b->y);
    t.g.frames(1);
    const long long released = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 320));
    EXPECT_NEAR(t.g.frame() - released, 300, 2);
    hand = instance_find<obj_hnd>();
    EXPECT_EQ(hand->drug_obj, noone) << "a plain hint carries nothing";
    ASSERT_TRUE(hand->end_point.has_value());
    bool unmarked = false;
    for (const auto& s : b->gr_list)
        unmarked = unmarked || (!s.covered && std::fabs(s.x - hand->end_point->first) < 1e-6 &&
                                std::fabs(s.y - hand->end_point->second) < 1e-6);
    EXPECT_TRUE(unmarked);
    EXPECT_EQ(players_ending_with("ph_repair_sand_help_1") + players_ending_with("ph_repair_sand_help_2"), 1);

    // Finished by hand and let go: the finish step the next frame; the sprayer's demonstration.
    off = grab_tool(t, b);
    EXPECT_FALSE(instance_exists<obj_hnd>()) << "a grab sends the hand away";
    ASSERT_TRUE(blasting_now(t));
    rub_held(t, b, off, 0, 0);
    ASSERT_TRUE(b->done);
    t.g.release(0, b->x, b->y);
    t.g.frames(2);
    EXPECT_TRUE(t.g.debug_has("shlif done!"));
    ASSERT_TRUE(t.g.run_until([] { return sprayer() != nullptr; }, 120));
    auto* p = sprayer();
    const long long made = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 30));
    EXPECT_EQ(t.g.frame() - made, 10);
    EXPECT_EQ(instance_find<obj_hnd>()->drug_obj, p->id);
    EXPECT_EQ(players_ending_with("ph_light_tutor_auto_repair_anchor_color"), 1);
    ASSERT_TRUE(t.g.run_until([&] { return !p->amd; }, 300));
    EXPECT_GT(p->covered_count(), 0);
}

// Surfaces lost (the app in the background) come back with what each stage had drawn.
TEST(RepairAnchor, LostLayersComeBackByStage) {
    Repair t(0, true, anch_done);
    ASSERT_TRUE(t.enter());
    auto* w = open_anchor(t);
    ASSERT_NE(w, nullptr);
    auto* b = blaster();
    auto alpha = [](int s, double x, double y) {
        return static_cast<int>(surface_getpixel_ext(s, static_cast<int>(x), static_cast<int>(y)) >> 24);
    };
    auto off = grab_tool(t, b);
    ASSERT_TRUE(blasting_now(t));
    rub_held(t, b, off, 0, 0, 0.3);
    t.g.release(0, 0, 0);
    t.g.frames(1);
    const auto smp = tested_samples(*b);
    const CoverSample& hit = smp.front();
    const CoverSample& far = smp.back();
    ASSERT_TRUE(hit.covered);
    ASSERT_FALSE(far.covered);
    gfx_lose_context_for_test();
    t.g.frames(2);
    ASSERT_TRUE(surface_exists(b->surf_2));
    EXPECT_LT(alpha(b->surf_2, hit.x, hit.y), 40) << "grinder: the blasted rust stays away";
    EXPECT_EQ(alpha(b->surf_2, far.x, far.y), 255) << "grinder: the rest of the rust is back";
    ASSERT_TRUE(surface_exists(w->surf));
    EXPECT_EQ(alpha(w->surf, hit.x, hit.y), 255) << "grinder: the clean anchor under it";

    off = grab_tool(t, b);
    ASSERT_TRUE(blasting_now(t));
    rub_held(t, b, off, 0, 0);
    t.g.release(0, 0, 0);
    ASSERT_TRUE(t.g.run_until([] { return sprayer() != nullptr; }, 120));
    auto* p = sprayer();
    off = grab_tool(t, p);
    rub_held(t, p, off, -140, 10, 0.3);
    t.g.release(0, 0, 0);
    t.g.frames(1);
    const auto painted = tested_samples(*p).front();
    ASSERT_TRUE(painted.covered);
    gfx_lose_context_for_test();
    t.g.frames(2);
    ASSERT_TRUE(surface_exists(w->surf));
    EXPECT_TRUE(near_colour(
        surface_getpixel(w->surf, static_cast<int>(far.x) + 5, static_cast<int>(far.y) + 5), clean))
        << "coloring: the clean anchor";
    ASSERT_TRUE(surface_exists(p->surf_2));
    EXPECT_GT(alpha(p->surf_2, painted.x, painted.y), 200)
        << "sprayer: the paint comes back from the snapshot";

    off = grab_tool(t, p);
    rub_held(t, p, off, -140, 10);
    t.g.release(0, 0, 0);
    ASSERT_TRUE(t.g.run_until([&] { return w->clear_etap == "final"; }, 200));
    gfx_lose_context_for_test();
    t.g.frames(2);
    ASSERT_TRUE(surface_exists(w->surf));
    EXPECT_TRUE(near_colour(
        surface_getpixel(w->surf, static_cast<int>(far.x) + 5, static_cast<int>(far.y) + 5), black))
        << "final: the black anchor";
}

// A pause lets the held sandblaster go; leaving by the back button mid-sandblast saves nothing;
// the next visit's window gets its own background and the brush made in the first.
TEST(RepairAnchor, TheBackButtonSavesNothingAndTheBrushIsMadeOnce) {
    Repair t;
    ASSERT_TRUE(t.enter());
    auto* w = open_anchor(t);
    ASSERT_NE(w, nullptr);
    const int brush = variable_global_get("shader_brush_repair").get<int>();
    ASSERT_TRUE(sprite_exists(brush));
    EXPECT_EQ(sprite_get_width(brush), 400);
    EXPECT_TRUE(shader_is_compiled(repair_shader("shd_circ_brush"))) << "the soft brush, not the plain disc";
    auto off = grab_tool(t, blaster());
    ASSERT_TRUE(blasting_now(t));
    rub_held(t, blaster(), off, 0, 0, 0.3);
    // Sent to the background while held: let go at once, its rust layer snapshotted.
    const int snapshot = blaster()->surf_spr;
    t.g.platform().device().report_paused(true);
    t.g.frames(2);
    EXPECT_FALSE(blaster()->md);
    EXPECT_NE(blaster()->surf_spr, snapshot);
    EXPECT_TRUE(sprite_exists(blaster()->surf_spr));
    t.g.platform().device().report_paused(false);
    t.g.release(0, 0, 0);
    t.g.frames(1);
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    t.g.touch(0, back->x, back->y);
    ASSERT_TRUE(t.g.run_until_room(room_id("rm_menu"), 600));
    EXPECT_EQ(t.progress("island_repair_anch_tutor"), 1);
    EXPECT_EQ(t.progress("cur_ship_stage"), 3);
    EXPECT_EQ(t.debug_count("finish_repair"), 0);
    EXPECT_FALSE(instance_exists<coverage_tool>());

    t.g.frames(2);
    obj_menu_game_button* tile = nullptr;
    with<obj_menu_game_button>([&](obj_menu_game_button& m) {
        if (m.game_room == room_id("rm_gm_puzzle")) tile = &m;
    });
    ASSERT_NE(tile, nullptr);
    t.g.touch(0, tile->x, tile->y);
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_gm_repair") && Repair::hub(); }, 600));
    w = open_anchor(t);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tutorial);
    EXPECT_EQ(variable_global_get("shader_brush_repair").get<int>(), brush);
    EXPECT_TRUE(sprite_exists(w->spr_back));
    EXPECT_TRUE(sprite_exists(w->yak_sprites[0]));
}

namespace {
// Plays the window of the task, opened by a tap on its bubble, until it has gone.
void play_task(Repair& t, const std::string& task) {
    auto* bubble = t.bubble(task);
    ASSERT_NE(bubble, nullptr) << task;
    instance_destroy_all<obj_hnd>();
    if (!repair_window_exists()) t.g.touch(0, bubble->x, bubble->y);
    ASSERT_TRUE(t.g.run_until([] { return repair_window_exists(); }, 40)) << task;
    auto* w = instance_find<repair_window>();
    ASSERT_TRUE(t.g.run_until([&] { return w->bbol; }, 300)) << task;
    if (task == "cleaning") {
        for (int k = 0; k < 2; ++k) {
            coverage_tool* tool = k == 0 ? static_cast<coverage_tool*>(blaster()) : sprayer();
            ASSERT_NE(tool, nullptr);
            const auto off = grab_tool(t, tool);
            if (k == 0) {
                ASSERT_TRUE(blasting_now(t));
            }
            rub_held(t, tool, off, k == 0 ? 0 : -140, k == 0 ? 0 : 10);
            ASSERT_TRUE(tool->done);
            t.g.release(0, 0, 0);
            if (k == 0) {
                ASSERT_TRUE(t.g.run_until([] { return sprayer() != nullptr; }, 120));
            }
        }
    } else if (task == "vint") {
        ASSERT_TRUE(straighten_all(t, static_cast<obj_vint_controller*>(w)));
    } else {
        ASSERT_TRUE(t.g.run_until([] { return welder() && welder()->weld_ready(); }, 120));
        push_weld(t);
        t.g.release(0, 0, 0);
        auto* gr = rub_until_done<obj_welding_grinder>(t, -39.6, -69.3);
        ASSERT_TRUE(gr && gr->done);
        t.g.release(0, 0, 0);
        auto* pu = rub_until_done<obj_welding_pulver>(t, -154, 11);
        ASSERT_TRUE(pu && pu->done);
        t.g.release(0, 0, 0);
    }
    ASSERT_TRUE(t.g.run_until([] { return !repair_window_exists(); }, 300)) << task;
}

struct Pair {
    const char* first;
    const char* second;
};
void PrintTo(const Pair& p, std::ostream* os) { *os << p.first << " then " << p.second; }
class RepairPairs : public ::testing::TestWithParam<Pair> {};
} // namespace

// From the last stage of the first barge, both repairs played by touches end in the swim-out and
// the second barge's dock puzzle.
TEST_P(RepairPairs, BothRepairsEndInTheSwimOut) {
    Repair t(0, true,
             R"("island_repair_hull_tutor":0,"island_repair_anch_tutor":0,"island_repair_prop_tutor":0)");
    ASSERT_TRUE(t.enter());
    const std::string a = GetParam().first, b = GetParam().second;
    for (int k = 0; k < 50 && !(t.bubble(a) && t.bubble(b)); ++k) {
        instance_destroy_all<obj_buble_to_do>();
        event_user(*Repair::hub(), 3);
    }
    ASSERT_TRUE(t.touchable());
    play_task(t, a);
    EXPECT_EQ(t.debug_count("repair: swim out"), 0) << "a bubble is left";
    play_task(t, b);
    expect_next_barge(t);
}

INSTANTIATE_TEST_SUITE_P(EveryPair, RepairPairs,
                         ::testing::Values(Pair{"cleaning", "vint"}, Pair{"welding", "cleaning"},
                                           Pair{"vint", "welding"}),
                         [](const auto& info) {
                             return std::string(info.param.first) + "_" + info.param.second;
                         });
