#pragma once
// A finger playing the repair windows: pushing the welder, rubbing a coverage tool over its
// tested samples, tapping the propeller's bent blades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/worlds/island/repair_fixture.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/repair/coverage_tool.h"
#include "worlds/island/repair/obj_welding_svarka.h"
#include "worlds/island/repair/vint_parts.h"

inline obj_welding_svarka* welder() { return instance_find<obj_welding_svarka>(); }

// Pushes the welder along by dragging its grip to the right (its middle when the grip is not on
// it: a stand-in picture); the largest step it made. Gives up after `limit` frames.
inline double push_weld(Repair& t, double stop_at = 2, int limit = 1200) {
    auto* s = welder();
    double fx = s->x + 220, fy = s->y - 50, most = 0;
    if (const BBox b = s->bbox(); fx < b.left || fx > b.right || fy < b.top || fy > b.bottom) {
        fx = (b.left + b.right) / 2;
        fy = (b.top + b.bottom) / 2;
    }
    t.g.press(0, fx, fy);
    t.g.frames(1);
    for (int i = 0; i < limit && welder() && welder()->weld_ready() && welder()->path_position < stop_at; ++i) {
        const double before = welder()->x, by = welder()->y;
        fx += 20;
        t.g.move(0, fx, fy);
        t.g.frames(1);
        if (welder()) most = std::max(most, std::hypot(welder()->x - before, welder()->y - by));
    }
    return most;
}

inline bool tool_at_rest(const coverage_tool* tool) {
    return tool && std::fabs(tool->x - tool->xstart) < 1 && std::fabs(tool->y - tool->ystart) < 20;
}

// The tested samples (every third of the grid), left to right.
inline std::vector<CoverSample> tested_samples(const coverage_tool& tool) {
    std::vector<CoverSample> out;
    for (size_t i = 0; i < tool.gr_list.size(); i += 3)
        out.push_back(tool.gr_list[i]);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return out;
}

// Waits for the tool to rest, then grabs it; the tool's offset from the finger.
inline std::pair<double, double> grab_tool(Repair& t, coverage_tool* tool) {
    EXPECT_TRUE(t.g.run_until([&] { return tool_at_rest(tool); }, 300));
    const double px = tool->x, py = tool->y;
    t.g.press(0, px, py);
    t.g.frames(1);
    return {tool->x - px, tool->y - py};
}

// Moves the held tool's hot spot (hx, hy from the tool) over its tested samples, left to right,
// two frames each with a wiggle so that every frame moves, until it is done or `share` of them
// has been visited.
inline void rub_held(Repair& t, coverage_tool* tool, std::pair<double, double> off, double hx, double hy,
                     double share = 1) {
    const auto smp = tested_samples(*tool);
    const size_t stop = static_cast<size_t>(std::ceil(smp.size() * share));
    for (size_t i = 0; i < stop && !tool->done; ++i)
        for (int k = 0; k < 2 && !tool->done; ++k) {
            t.g.move(0, smp[i].x - hx - off.first + k, smp[i].y - hy - off.second);
            t.g.frames(1);
        }
}

// Waits for the tool of that type to rest, grabs it and rubs it until it is done (still held).
template <class Tool> Tool* rub_until_done(Repair& t, double hx, double hy) {
    Tool* tool = nullptr;
    EXPECT_TRUE(t.g.run_until(
        [&] {
            tool = instance_find<Tool>();
            return tool_at_rest(tool);
        },
        300));
    if (!tool) return nullptr;
    rub_held(t, tool, grab_tool(t, tool), hx, hy);
    return tool;
}

// Taps each bent blade of the propeller window until all are straight.
inline bool straighten_all(Repair& t, obj_vint_controller* w) {
    for (int k = 0; k < 12; ++k) {
        obj_vint_el* bent = nullptr;
        for (int b : w->vint_els)
            if (auto* e = instance_get_as<obj_vint_el>(b); e && e->heal > 0 && !bent) bent = e;
        if (!bent) return true;
        const auto p = bent->help_point();
        t.g.touch(0, p[0], p[1]);
        t.g.frames(2);
        if (!t.g.run_until(
                [&] { return !instance_get_as<obj_vint_molot>(w->molot)->busy && w->queque.empty(); }, 120))
            return false;
    }
    return false;
}

// Started from barge 0: the barge has swum out once and the next barge's dock puzzle is open.
inline void expect_next_barge(Repair& t) {
    ASSERT_TRUE(t.g.run_until([] { return room == room_id("rm_gm_puzzle"); }, 600));
    EXPECT_EQ(t.debug_count("repair: swim out"), 1);
    EXPECT_EQ(t.debug_count("finish_repair"), 1);
    EXPECT_EQ(t.progress("cur_ship"), 1);
    EXPECT_EQ(t.progress("cur_ship_stage"), 0);
    EXPECT_EQ(get_island_trans_name(), "g6_yellow_barge");
}
