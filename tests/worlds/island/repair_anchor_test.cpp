#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/io/json.h"
#include "engine/runtime/globals.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_hnd.h"
#include "tests/worlds/island/repair_fixture.h"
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

bool at_rest(coverage_tool* tool) {
    return tool && std::fabs(tool->x - tool->xstart) < 1 && std::fabs(tool->y - tool->ystart) < 20;
}

std::vector<CoverSample> tested(const coverage_tool& tool) {
    std::vector<CoverSample> out;
    for (size_t i = 0; i < tool.gr_list.size(); i += 3)
        out.push_back(tool.gr_list[i]);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return out;
}

// Grabs the resting tool; the finger's offset from it.
std::pair<double, double> grab(Repair& t, coverage_tool* tool) {
    EXPECT_TRUE(t.g.run_until([&] { return at_rest(tool); }, 300));
    const double px = tool->x, py = tool->y;
    t.g.press(0, px, py);
    t.g.frames(1);
    return {tool->x - px, tool->y - py};
}

// Moves the held tool's hot spot over its tested samples, left to right, wiggling so that each
// frame moves, until it is done or `share` of them has been visited.
void rub(Repair& t, coverage_tool* tool, std::pair<double, double> off, double hx, double hy,
         double share = 1) {
    const auto smp = tested(*tool);
    const size_t stop = static_cast<size_t>(std::ceil(smp.size() * share));
    for (size_t i = 0; i < stop && !tool->done; ++i)
        for (int k = 0; k < 2 && !tool->done; ++k) {
            t.g.move(0, smp[i].x - hx - off.first + k, smp[i].y - hy - off.second);
            t.g.frames(1);
        }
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
    EXPECT_LT((shade & 0xFF) + 30, bare & 0xFF) << std::hex << shade << " " << bare;

    // Over the anchor during "start", then held still in "action": nothing is blasted.
    auto off = grab(t, b);
    const double ax = w->yakor_pos[0], ay = w->yakor_pos[1];
    for (int k = 0; k < 5; ++k) {
        t.g.move(0, ax - off.first + 4 * k, ay - off.second);
        t.g.frames(1);
    }
    EXPECT_FALSE(b->blasting);
    ASSERT_TRUE(blasting_now(t));
    t.g.frames(30);
    EXPECT_EQ(b->covered_count(), 0);
    EXPECT_EQ(b->skeleton()->animation(), "action");

    // Rubbed halfway: clean metal shows where it has been, rust where it has not (the picture's
    // border and name aside).
    rub(t, b, off, 0, 0, 0.4);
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
    EXPECT_GT(bared, looked * 0.7);
    EXPECT_GT(rusty, ahead * 0.7);

    // 80 % while held: taken away 3 s later; the rest of the rust fades in 15 frames.
    rub(t, b, off, 0, 0);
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
    EXPECT_EQ(left_rust, 0) << "every bit of rust has faded";

    // The sprayer comes in from where the sandblaster left and paints while held still.
    ASSERT_TRUE(t.g.run_until([] { return sprayer() != nullptr; }, 120));
    EXPECT_EQ(w->clear_etap, "coloring");
    EXPECT_FALSE(instance_exists<obj_yak_grinder>());
    auto* p = sprayer();
    EXPECT_EQ(p->my_wire, w->wire);
    EXPECT_EQ(players_ending_with("ph_repair_an_color_start_1") +
                  players_ending_with("ph_repair_an_color_start_2"),
              1);
    off = grab(t, p);
    const auto smp = tested(*p);
    const auto& mid = smp[smp.size() / 2];
    t.g.move(0, mid.x + 140 - off.first, mid.y - 10 - off.second);
    t.g.frames(2);
    const int still = p->covered_count();
    EXPECT_GT(still, 0);
    rub(t, p, off, -140, 10);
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
    EXPECT_EQ(players_ending_with("gc_end"), 1);
    EXPECT_TRUE(near_colour(pixel(w->yakor_pos[0], w->yakor_pos[1]), black) || w->out_y > 288);
    ASSERT_TRUE(t.g.run_until([] { return !instance_exists<obj_yak_cleaning_controller>(); }, 30));
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_gm_puzzle"); }, 600));
    EXPECT_EQ(t.debug_count("finish_repair"), 1);
    EXPECT_EQ(t.progress("cur_ship"), 1);
    EXPECT_EQ(t.progress("cur_ship_stage"), 0);
}
