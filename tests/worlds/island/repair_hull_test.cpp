#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/motion/path.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_hnd.h"
#include "tests/support/looks_or_sound.h"
#include "tests/worlds/island/repair_fixture.h"
#include "tests/worlds/island/repair_play.h"
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"
#include "worlds/island/repair/blur_back.h"
#include "worlds/island/repair/coverage_tool.h"
#include "worlds/island/repair/obj_weld_wire.h"
#include "worlds/island/repair/obj_welding_svarka.h"
#include "worlds/island/repair/repair_tables.h"

namespace {
const char* const hull_done = R"("island_repair_hull_tutor":0)";

int channel(int c, int n) { return (c >> (8 * n)) & 0xFF; }

// Rubs the resting tool over its tested samples, left to right, until it is done.
template <class Tool> Tool* rub(Repair& t) {
    const bool grinder = std::is_same_v<Tool, obj_welding_grinder>;
    return rub_until_done<Tool>(t, grinder ? -39.6 : -154, grinder ? -69.3 : 11);
}
} // namespace

TEST(RepairHull, CrackPointsAndDropsFollowTheTurnedRow) {
    auto pts = welding_crack_points("spr_line_00", 25);
    ASSERT_EQ(pts.size(), 38u);
    EXPECT_NEAR(pts[0][0], 208.2, 0.1);
    EXPECT_NEAR(pts[0][1], 414.7, 0.1);
    auto drops = welding_drops(pts);
    EXPECT_EQ(drops.size(), 71u);
    EXPECT_NEAR(drops[0].x, pts[0][0], 1e-9);
    // The last drop lies at the last point or up to 10 px beyond it, on the way of the last pair.
    const auto& last = drops.back();
    const double beyond = std::hypot(last.x - pts.back()[0], last.y - pts.back()[1]);
    EXPECT_LE(beyond, 10);
    // Our stand-in rows are a little shorter than the game's cracks.
    for (int n = 0; n < 6; ++n)
        for (double a : {-25.0, 25.0}) {
            auto d = welding_drops(welding_crack_points("spr_line_0" + std::to_string(n), a));
            EXPECT_GE(d.size(), 50u) << n;
            EXPECT_LE(d.size(), 100u) << n;
        }
}

// A visit with only the welding bubble: the flight, the opened step at the voice's end, the
// weld pushed by a finger, the grinder and the sprayer rubbed to 80 %, the fade, the close and
// the barge swimming out to the next barge's dock puzzle.
TEST(RepairHull, AWholeHullRepairEndsTheVisitWithTheSwimOut) {
    Repair t(0, true, hull_done);
    ASSERT_TRUE(t.enter());
    auto* w = t.open_welding();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->tutorial);
    EXPECT_NEAR(channel(w->kraska_col, 0), 242, 1);
    EXPECT_NEAR(channel(w->kraska_col, 1), 108, 1);
    EXPECT_NEAR(channel(w->kraska_col, 2), 88, 1);
    EXPECT_EQ(w->points_list.size(), get_welding_damage_path(w->damage_name).size());
    // Open, but the welder waits at its rest for the start voice (no wait when the voice's file
    // is missing: a missing sound ends at once).
    ASSERT_TRUE(t.g.run_until([&] { return w->vis; }, 60));
    auto* s = welder();
    {
        LOOKS_OR_SOUND();
        EXPECT_FALSE(w->bbol);
        EXPECT_NE(t.bubble("welding"), nullptr);
        EXPECT_EQ(s->x, 600);
    }
    t.g.touch(0, s->x + 220, s->y - 50);
    t.g.frames(2);
    EXPECT_FALSE(s->md) << "a press before the weld path exists does nothing";
    ASSERT_TRUE(t.g.run_until([&] { return w->bbol; }, 300));
    EXPECT_EQ(t.bubble("welding"), nullptr);
    EXPECT_FALSE(instance_exists<obj_pzl_lift>());
    auto* trans = instance_get_as<obj_repair_trans>(Repair::hub()->trans);
    {
        LOOKS_OR_SOUND(); // the barge's skeleton held at the lift's last pose
        EXPECT_EQ(trans->animation(), "dock_liftdown_1");
        EXPECT_EQ(trans->skeleton()->rate(), 0);
        EXPECT_EQ(trans->skeleton()->frame(), trans->skeleton()->frame_count() - 3);
    }
    ASSERT_TRUE(t.g.run_until([&] { return s->weld_ready(); }, 60));
    EXPECT_NEAR(s->x, w->points_list[0][0], 1);
    EXPECT_TRUE(s->bol);

    // The weld: at most 12 px a frame; stopping at 0.89 waits, from 0.9 it finishes alone.
    EXPECT_LE(push_weld(t, 0.5), 12.5);
    const int lit =
        static_cast<int>(std::count_if(w->drops.begin(), w->drops.end(), [](auto& d) { return d.shown; }));
    EXPECT_NEAR(lit, w->drops.size() / 2.0, w->drops.size() * 0.1);
    t.g.frames(3);
    t.g.screenshot(repair_shot("repair_weld.png"));
    // The newest drop glows red: its green is well below its red.
    const WeldDrop* hot = nullptr;
    for (auto& d : w->drops)
        if (d.shown && d.cooling < 0.5) hot = &d;
    ASSERT_NE(hot, nullptr);
    const int px = surface_getpixel(application_surface, static_cast<int>(hot->x), static_cast<int>(hot->y));
    EXPECT_GT(channel(px, 0), channel(px, 1) + 30) << std::hex << px << looks_or_sound;
    s->path_position = 0.89;
    t.g.release(0, s->x + 220, s->y - 50);
    t.g.frames(20);
    EXPECT_NEAR(s->path_position, 0.89, 0.02);
    EXPECT_LT(s->path_speed, 0.01);
    s->path_position = 0.9;
    ASSERT_TRUE(t.g.run_until([&] { return !s->weld_ready(); }, 120)) << "it finishes alone";
    const long long path_end = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_grinder>(); }, 30));
    EXPECT_LE(t.g.frame() - path_end, 15);
    EXPECT_TRUE(t.g.debug_has("welding done!"));
    EXPECT_EQ(w->welding_etap, "grinder");

    // The grinder rubbed to 80 %, then let go: the finish step the next frame.
    auto* gr = rub<obj_welding_grinder>(t);
    ASSERT_NE(gr, nullptr);
    ASSERT_TRUE(gr->done);
    EXPECT_GE(gr->covered_count(), 0.8 * gr->gr_list.size());
    t.g.screenshot(repair_shot("repair_grinder.png"));
    // Where the grinder has been, the ground seam shows (the stand-in seam is grey).
    int ground = 0, looked = 0;
    for (size_t i = 0; i < gr->gr_list.size(); i += 3) {
        const auto& smp = gr->gr_list[i];
        if (!smp.covered || std::hypot(smp.x - gr->x, smp.y - gr->y) < 130) continue;
        const int c = surface_getpixel(application_surface, static_cast<int>(smp.x), static_cast<int>(smp.y));
        ++looked;
        ground += std::abs(channel(c, 0) - 0x9a) < 30 && std::abs(channel(c, 2) - 0x9a) < 30;
    }
    EXPECT_GT(looked, 3) << looks_or_sound; // a look, not a step: the repair plays on without it
    EXPECT_GT(ground, looked * 0.7) << looks_or_sound;
    t.g.release(0, gr->x, gr->y);
    t.g.frames(2);
    EXPECT_TRUE(t.g.debug_has("shlif done!"));
    EXPECT_EQ(w->spr_show, w->spr_damage_shlif);
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_pulver>(); }, 200));
    EXPECT_EQ(w->welding_etap, "coloring");
    auto* pu = rub<obj_welding_pulver>(t);
    ASSERT_NE(pu, nullptr);
    ASSERT_TRUE(pu->done);
    t.g.release(0, pu->x, pu->y);
    ASSERT_TRUE(t.g.run_until([&] { return w->welding_etap == "final"; }, 200));
    EXPECT_TRUE(t.g.debug_has("coloring done!"));
    EXPECT_EQ(t.progress("island_repair_hull_tutor"), 0);
    EXPECT_FALSE(w->final_out);
    // The clean plate fades in over 34 frames, then the window slides out in 15.
    ASSERT_TRUE(t.g.run_until([&] { return w->final_out; }, 40));
    const long long close = t.g.frame();
    EXPECT_EQ(t.debug_count("repair: swim out"), 0) << "never before the window has gone";
    ASSERT_TRUE(t.g.run_until([] { return !instance_exists<obj_welding_controller>(); }, 30));
    EXPECT_NEAR(t.g.frame() - close, 15, 1);
    expect_next_barge(t);
}

// The first run: the welder welds 40 % alone, the grinder's demonstration comes 30 frames after
// it appears and the sprayer's 10; a grab takes the tool over from the hand.
TEST(RepairHull, TheTutorialWeldsAloneAndDemonstratesTheTools) {
    Repair t;
    ASSERT_TRUE(t.enter());
    auto* w = t.open_welding();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tutorial);
    ASSERT_TRUE(t.g.run_until([] { return welder() && welder()->lt_active; }, 400));
    EXPECT_EQ(players_ending_with("ph_light_tutor_repair_weld"), 1);
    ASSERT_TRUE(t.g.run_until([] { return !welder()->lt_active; }, 600));
    EXPECT_NEAR(welder()->path_position, 0.4, 0.02);
    t.g.frames(10);
    EXPECT_LT(welder()->path_speed, 0.01) << "it waits for the child after the demonstration";
    push_weld(t);
    t.g.release(0, 0, 0);
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_grinder>(); }, 200));
    auto* gr = instance_find<obj_welding_grinder>();
    const long long made = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 60));
    EXPECT_EQ(t.g.frame() - made, 30);
    auto* hand = instance_find<obj_hnd>();
    EXPECT_EQ(hand->drug_obj, gr->id);
    EXPECT_TRUE(gr->amd);
    EXPECT_EQ(players_ending_with("ph_light_tutor_auto_repair_polish"), 1);
    // Taken over by a finger: the hand goes, the finger holds it.
    t.g.frames(20);
    t.g.press(0, gr->x, gr->y);
    t.g.frames(2);
    EXPECT_TRUE(gr->md);
    EXPECT_FALSE(gr->amd);
    EXPECT_FALSE(instance_exists<obj_hnd>());
    // With ads on the tool keeps below the banner corner: y 200 left of x 400, 100 from x 500.
    const double ox = gr->x - gr->mt_mouse_x, oy = gr->y - gr->mt_mouse_y;
    t.g.move(0, 300 - ox, 0);
    t.g.frames(2);
    EXPECT_NEAR(gr->x, 300, 0.5);
    EXPECT_NEAR(gr->y, 200, 0.5);
    t.g.move(0, 600 - ox, 0 - oy);
    t.g.frames(2);
    EXPECT_NEAR(gr->y, 100, 0.5);
    t.g.move(0, 0, 0);
    t.g.frames(2);
    EXPECT_NEAR(gr->x, 100, 0.5);
    t.g.release(0, gr->x, gr->y);
    t.g.frames(1);
    gr = rub<obj_welding_grinder>(t);
    ASSERT_TRUE(gr && gr->done);
    // Held on after the threshold: taken away 3 s later.
    const long long done = t.g.frame();
    ASSERT_TRUE(t.g.run_until([&] { return t.g.debug_has("shlif done!"); }, 200));
    EXPECT_NEAR(t.g.frame() - done, 180, 2);
    t.g.release(0, 0, 0);
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_pulver>(); }, 200));
    auto* pu = instance_find<obj_welding_pulver>();
    const long long sprayer = t.g.frame();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 60));
    EXPECT_EQ(t.g.frame() - sprayer, 10);
    EXPECT_EQ(instance_find<obj_hnd>()->drug_obj, pu->id);
    // The demonstration really paints where its gesture passes, and ends like a release.
    ASSERT_TRUE(t.g.run_until([&] { return !pu->amd; }, 300));
    EXPECT_FALSE(pu->md);
    EXPECT_GT(pu->covered_count(), 0);
    pu = rub<obj_welding_pulver>(t);
    ASSERT_TRUE(pu && pu->done);
    t.g.release(0, pu->x, pu->y);
    ASSERT_TRUE(t.g.run_until([&] { return w->welding_etap == "final"; }, 200));
    EXPECT_EQ(t.progress("island_repair_hull_tutor"), 0);
}

// From 300 px the flight takes about 20 frames; leaving by the back button while the window is
// open saves nothing and starts no swim-out.
TEST(RepairFrame, AFlightFrom300PxAndTheBackButtonLeaveTheHubAlone) {
    Repair t(0, true, "", {}, {.seed = 3, .draw = true});
    ASSERT_TRUE(t.enter());
    ASSERT_TRUE(t.touchable());
    instance_destroy_all<obj_hnd>();
    auto* w = instance_create<obj_welding_controller>(212, 288, -10);
    t.g.frames(1);
    ASSERT_TRUE(w->bol);
    EXPECT_TRUE(shader_is_compiled(repair_shader("shd_blur_5")));
    ASSERT_TRUE(sprite_exists(w->sprite_index)) << "the blurred backdrop";
    EXPECT_EQ(sprite_get_width(w->sprite_index), 128);
    EXPECT_NEAR(w->image_xscale * 128, 1024 * 1.05, 0.5);
    const long long start = t.g.frame();
    t.g.frames(6);
    // Mid-flight the snapshot, smaller, shows the plate in the hull colour at its centre.
    const double k = 1 - 0.7 * std::hypot(w->start_dr_x - 512, w->start_dr_y - 288) / 300;
    t.g.screenshot(repair_shot("repair_flight.png"));
    const int c = surface_getpixel(application_surface, static_cast<int>(w->start_dr_x + 40),
                                   static_cast<int>(w->start_dr_y + 60));
    EXPECT_GT(channel(c, 0), 150) << std::hex << c;
    EXPECT_LT(channel(c, 1), 110) << std::hex << c;
    EXPECT_GT(k, 0.3);
    EXPECT_LT(k, 1);
    ASSERT_TRUE(t.g.run_until([&] { return w->vis; }, 40));
    EXPECT_NEAR(t.g.frame() - start, 20, 1);
    EXPECT_EQ(w->spr_open_wind, -1) << "the snapshot goes on arrival";
    EXPECT_NEAR(w->image_alpha, 1, 1e-9);
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    t.g.touch(0, back->x, back->y);
    ASSERT_TRUE(t.g.run_until_room(room_id("rm_menu"), 600));
    EXPECT_EQ(t.debug_count("repair: swim out"), 0);
    EXPECT_EQ(t.progress("island_repair_hull_tutor"), 1);
    EXPECT_EQ(t.progress("cur_ship_stage"), 3);
}

// Without its start voice the hull window runs its opened step on arrival, so the welder works.
TEST(RepairFrame, AMissingHullVoiceOpensTheWindowOnArrival) {
    Repair t(0, true, hull_done,
             {"en/island/sound/ph_repair_\u0441rack_start_1.ogg",
              "en/island/sound/ph_repair_\u0441rack_start_2.ogg"});
    ASSERT_TRUE(t.enter());
    auto* w = t.open_welding();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(t.g.run_until([&] { return w->vis; }, 60));
    t.g.frames(1);
    EXPECT_TRUE(w->bbol);
    EXPECT_TRUE(t.g.run_until([] { return welder()->weld_ready(); }, 60));
}

// Surfaces lost (the app in the background) come back with what each stage had drawn; the
// welder's hint rides the weld path with a pale welder under the hand.
TEST(RepairHull, LostSurfacesComeBackInEachStage) {
    Repair t(0, true, hull_done);
    ASSERT_TRUE(t.enter());
    auto* w = t.open_welding();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(t.g.run_until([&] { return w->bbol; }, 400));
    const long long opened = t.g.frame();
    // The hint 7 s after the opened step: a hand on a copy of the weld path, at the welder's grip.
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 430));
    EXPECT_NEAR(t.g.frame() - opened, 420, 1);
    auto* hand = instance_find<obj_hnd>();
    ASSERT_TRUE(path_exists(hand->path));
    EXPECT_NEAR(path_get_x(hand->path, 0), w->points_list[0][0] + 220, 0.01);
    EXPECT_NEAR(path_get_y(hand->path, 0), w->points_list[0][1] - 50, 0.01);
    EXPECT_EQ(players_ending_with("ph_repair_\u0441rack_help"), 1);
    push_weld(t, 0.5);
    t.g.release(0, 0, 0);
    auto opaque = [](int s, double x, double y) {
        return (surface_getpixel_ext(s, static_cast<int>(x), static_cast<int>(y)) >> 24) > 0;
    };
    const WeldDrop* shown = nullptr;
    for (auto& d : w->drops)
        if (d.shown) shown = &d;
    ASSERT_NE(shown, nullptr);
    gfx_lose_context_for_test();
    t.g.frames(2);
    ASSERT_TRUE(surface_exists(w->surf));
    EXPECT_TRUE(opaque(w->surf, shown->x, shown->y)) << "welding: the shown drops are redrawn";
    welder()->path_position = 0.9;
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_grinder>(); }, 200));
    auto* gr = rub<obj_welding_grinder>(t);
    ASSERT_TRUE(gr && gr->done);
    std::optional<CoverSample> hit; // a copy: the grinder goes before the last look
    for (size_t i = 0; i < gr->gr_list.size(); i += 3)
        if (gr->gr_list[i].covered) hit = gr->gr_list[i];
    ASSERT_TRUE(hit);
    t.g.frames(1);
    gfx_lose_context_for_test();
    t.g.frames(2);
    ASSERT_TRUE(surface_exists(gr->surf_2));
    EXPECT_TRUE(opaque(gr->surf_2, hit->x, hit->y))
        << "grinder: the ground seam comes back from the snapshot";
    t.g.release(0, 0, 0);
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_pulver>(); }, 200));
    gfx_lose_context_for_test();
    t.g.frames(2);
    EXPECT_TRUE(opaque(w->surf, hit->x, hit->y)) << "coloring: the seam is redrawn";
    auto* pu = rub<obj_welding_pulver>(t);
    ASSERT_TRUE(pu && pu->done);
    t.g.release(0, 0, 0);
    ASSERT_TRUE(t.g.run_until([&] { return w->welding_etap == "final"; }, 200));
    t.g.frames(1);
    gfx_lose_context_for_test();
    t.g.frames(2);
    EXPECT_TRUE(opaque(w->surf, 512, 300)) << "final: the last snapshot, the painted plate";
}

namespace {
struct CablePoints {
    double sx, sy, c1x, c1y, c2y;
};
// The cable as its owner at (x, y), resting at rest_x, sets it.
void expect_cable(const obj_weld_wire& c, double x, double y, double rest_x, const CablePoints& p) {
    EXPECT_NEAR(c.x, x + p.sx, 1e-9);
    EXPECT_NEAR(c.y, y + p.sy, 1e-9);
    EXPECT_NEAR(c.x1, x + p.c1x, 1e-9);
    EXPECT_NEAR(c.y1, y + p.c1y, 1e-9);
    EXPECT_NEAR(c.x2, x + 900 + (600 - 900) * (x / rest_x), 1e-9);
    EXPECT_NEAR(c.y2, y + p.c2y, 1e-9);
    EXPECT_EQ(c.x3, 1400);
    EXPECT_EQ(c.y3, 440);
}

// The tool's first plain hint: its voice, a drag from the tool to a crack point in the middle
// fifth; then many more hints, whose points reach both ends of that range and never beyond.
void expect_plain_hints(Repair& t, obj_welding_controller* w, coverage_tool* tool, const std::string& voice) {
    // Nothing here needs a drawn frame; the waits are long.
    engine_set_draw(false);
    struct Redraw {
        ~Redraw() { engine_set_draw(true); }
    } redraw;
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hnd>(); }, 1200));
    EXPECT_EQ(players_ending_with(voice), 1) << voice;
    auto* h = instance_find<obj_hnd>();
    EXPECT_EQ(h->type, "drug");
    EXPECT_NEAR(h->xstart, tool->x, 1);
    EXPECT_NEAR(h->ystart, tool->y, 16) << "the resting tool bobs";
    EXPECT_FALSE(tool->amd) << "a plain hint moves no tool";
    const int n = static_cast<int>(w->points_list.size());
    ASSERT_GT(n, 10);
    auto index_of = [&](const obj_hnd& hand) {
        if (!hand.end_point) return -1;
        for (int i = 0; i < n; ++i)
            if (w->points_list[i][0] == hand.end_point->first && w->points_list[i][1] == hand.end_point->second)
                return i;
        return -1;
    };
    int lo = index_of(*h), hi = lo;
    for (int k = 0; k < 50; ++k) {
        instance_destroy_all<obj_hnd>();
        t.g.frames(1);
        w->alarm[4] = 1;
        t.g.frames(1);
        ASSERT_EQ(instance_number<obj_hnd>(), 1);
        const int i = index_of(*instance_find<obj_hnd>());
        lo = std::min(lo, i);
        hi = std::max(hi, i);
    }
    EXPECT_EQ(lo, static_cast<int>(std::floor(0.4 * n)));
    EXPECT_EQ(hi, static_cast<int>(std::ceil(0.6 * n)));
    instance_destroy_all<obj_hnd>();
}
} // namespace

// A later run: the grinder's and the sprayer's plain hints, and where each of the three tools holds
// its cable, at rest and dragged to the left.
TEST(RepairHull, PlainHintsOfTheToolsAndTheCableEachOneHolds) {
    // Half size keeps the drawn frames cheap; nothing here reads pixels.
    Repair t(0, true, hull_done, {}, {.window_w = 512, .window_h = 288, .draw = true});
    ASSERT_TRUE(t.enter());
    auto* w = t.open_welding();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(t.g.run_until([&] { return welder() && welder()->weld_ready(); }, 400));
    auto* cable = instance_get_as<obj_weld_wire>(w->wire);
    ASSERT_NE(cable, nullptr);
    auto* s = welder();
    EXPECT_LT(s->x, s->xstart);
    expect_cable(*cable, s->x, s->y, s->xstart, {285, 70, 420, 400, 200});
    push_weld(t);
    t.g.release(0, 0, 0);
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_grinder>(); }, 200));

    struct Tool {
        const char* voice;
        CablePoints cable;
    } tools[] = {{"ph_repair_polish_help", {67 * 1.1, 83 * 1.1, 160, 240, 150}},
                 {"ph_repair_color_help", {44 * 1.1, 100 * 1.1, 100, 240, 150}}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(tools[k].voice);
        coverage_tool* tool = nullptr;
        ASSERT_TRUE(t.g.run_until(
            [&] {
                tool = k == 0 ? static_cast<coverage_tool*>(instance_find<obj_welding_grinder>())
                              : instance_find<obj_welding_pulver>();
                return tool_at_rest(tool);
            },
            300));
        EXPECT_EQ(tool->my_wire, w->wire);
        EXPECT_EQ(tool->xstart, 820);
        expect_cable(*cable, tool->x, tool->y, tool->xstart, tools[k].cable);
        // Dragged far left, the cable's third point reaches further right of the tool.
        const auto off = grab_tool(t, tool);
        t.g.move(0, 300 - off.first, 400 - off.second);
        t.g.frames(20);
        ASSERT_LT(tool->x, 400);
        expect_cable(*cable, tool->x, tool->y, tool->xstart, tools[k].cable);
        t.g.release(0, 300, 400);
        t.g.frames(1);
        expect_plain_hints(t, w, tool, tools[k].voice);
        if (k == 0) {
            ASSERT_NE(rub<obj_welding_grinder>(t), nullptr);
            t.g.release(0, 0, 0);
            ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_pulver>(); }, 200));
        }
    }
}
