// The map puzzle: the layout, drags by touch, hints, the end and leaving early.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/saved_maps.h"
#include "shell/obj_hnd.h"
#include "tests/worlds/dino/puzzle_fixture.h"
#include "worlds/dino/puzzle/puzzle_pack.h"

namespace {
const std::string map_room = "rm_map_puzzle";

struct MapPuzzle : Dino {
    // Outside the tutorial unless asked.
    bool start(int dino = 0, bool tutorial = false) {
        if (!boot()) return false;
        // Written after boot and before the room opens, because the room decides on the tutorial
        // as it starts.
        if (!tutorial) global.setting.set_number("tutor_map_puzzle", 1);
        return open(dino, 0, map_room);
    }
};
} // namespace

TEST(MapPuzzle, BoardSlotsAndTheBarLayOutAsTheTablesSay) {
    for (int dino : {0, 1}) {
        SCOPED_TRACE(dino);
        // Built anew on each pass, so the second dinosaur does not inherit a room or sent events
        // from the first.
        MapPuzzle d;
        ASSERT_TRUE(d.start(dino));
        auto* board = instance_find<obj_map_puzzle>();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->x, dino == 0 ? 611 : 604);
        EXPECT_EQ(board->y, dino == 0 ? 318 : 331);
        EXPECT_EQ(board->depth, 1);
        const auto& rows = get_dino_puzzle_pack(dino == 0 ? "map_map_na_1" : "map_map_na_2");
        // These counts are asserted, not just expected, because the loops below index the rows and
        // look up one part per row.
        ASSERT_EQ(instance_number<obj_map_puzle_el>(), static_cast<int>(rows.size()));
        ASSERT_EQ(instance_number<obj_map_puzle_part>(), static_cast<int>(rows.size()));
        // Slots in row order at board + (dx, dy), at their rows' depth.
        int i = 0;
        // The running index relies on slots being visited in the order of their rows; making them
        // in another order fails here even if each stands in the right place.
        with<obj_map_puzle_el>([&](obj_map_puzle_el& s) {
            EXPECT_EQ(s.ind, rows[i].index);
            EXPECT_EQ(s.x, board->x + rows[i].dx);
            EXPECT_EQ(s.y, board->y + rows[i].dy);
            EXPECT_EQ(s.depth, rows[i].depth);
            ++i;
        });
        // The parts start 250 px left of their cells and slide in.
        std::vector<int> indices;
        for (int pos = 0; pos < static_cast<int>(rows.size()); ++pos) {
            auto* p = part_in_cell(pos);
            ASSERT_NE(p, nullptr);
            indices.push_back(p->ind);
            EXPECT_EQ(p->xstart, global.view_x + 85);
            // Cells are 160 px apart: 170, 330, 490 and 650 px below the top of the view for cells
            // 0 to 3.
            EXPECT_EQ(p->ystart, global.view_y + 170 + 160 * pos);
            EXPECT_LT(p->x, p->xstart - 200) << "still sliding in";
        }
        std::sort(indices.begin(), indices.end());
        EXPECT_EQ(indices.front(), 0);
        EXPECT_EQ(std::unique(indices.begin(), indices.end()), indices.end()) << "one part per index";
        d.g.frames(90);
        for (int pos = 0; pos < static_cast<int>(rows.size()); ++pos) {
            auto* p = part_in_cell(pos);
            EXPECT_NEAR(p->x, p->xstart, 1) << pos;
            // Parts are shrunk while in the bar, so the sprite's height is scaled before half of
            // it is used to find the part's top or bottom edge.
            const double h = sprite_get_height(p->sprite_index) * p->image_yscale;
            if (pos < 3) {
                EXPECT_NEAR(p->y, p->ystart, 1) << pos;
                EXPECT_LE(p->y + h / 2, global.view_y2) << "cell " << pos << " visible";
            } else {
                EXPECT_GE(p->y - h / 2, global.view_y2 - 1) << "cell " << pos << " waits below the screen";
            }
            EXPECT_EQ(p->depth, -10);
        }
        EXPECT_EQ(puzzle_sent(d, map_room, "1_enter"), 1);
    }
}

TEST(MapPuzzle, ATapPlaysTakeAndFailAndSendsATapOnly) {
    MapPuzzle d;
    ASSERT_TRUE(d.start());
    d.g.frames(90);
    auto* p = part_in_cell(0);
    const int k = p->ind;
    // The success sound is watched too, so the exact list below proves both the order of the other
    // two and that this one stayed silent.
    SoundLog log({"gc_map_drag_start", "gc_map_drag_fail", "gc_map_drag_success"});
    d.g.press(0, p->x, p->y);
    log.sample();
    d.g.frames(1);
    log.sample();
    d.g.release(0, p->x, p->y);
    for (int i = 0; i < 3; ++i) {
        d.g.frames(1);
        log.sample();
    }
    EXPECT_EQ(log.heard, (std::vector<std::string>{"gc_map_drag_start", "gc_map_drag_fail"}));
    EXPECT_EQ(puzzle_sent(d, map_room, "3_tap_detail+" + std::to_string(k)), 1);
    // A press and release without movement is never reported as the start of a drag.
    EXPECT_EQ(puzzle_sent(d, map_room, "2_start_detail+" + std::to_string(k)), 0);
    d.g.frames(20);
    EXPECT_NEAR(p->x, p->xstart, 1);
    EXPECT_NEAR(p->y, p->ystart, 1);
}

TEST(MapPuzzle, DragsSnapNearTheirOwnOutlineAndOtherwiseGlideBack) {
    MapPuzzle d;
    ASSERT_TRUE(d.start());
    d.g.frames(90);
    auto* p = part_in_cell(0);
    const int k = p->ind;
    const std::string ks = std::to_string(k);
    // Dragged left it stays at its cell's x; a second finger on another part is ignored.
    d.g.press(0, p->x, p->y);
    d.g.frames(1);
    // The finger goes 60 px left, yet x must not fall below the cell's own; depth -100 then puts
    // the held part in front of those resting at -10.
    d.g.move(0, p->x - 60, p->y + 30);
    d.g.frames(2);
    EXPECT_EQ(p->x, p->xstart);
    EXPECT_TRUE(p->md);
    EXPECT_EQ(p->depth, -100);
    EXPECT_EQ(puzzle_sent(d, map_room, "2_start_detail+" + ks), 1);
    auto* other = part_in_cell(1);
    d.g.press(1, other->x, other->y);
    d.g.frames(2);
    EXPECT_FALSE(other->md) << "one part at a time";
    EXPECT_TRUE(p->md);
    d.g.release(1, other->x, other->y);
    // Grows to full size 130 px right of its cell.
    d.g.move(0, p->xstart + 200, p->ystart);
    d.g.frames(2);
    EXPECT_DOUBLE_EQ(p->image_xscale, 1);
    EXPECT_EQ(puzzle_sent(d, map_room, "2_start_detail+" + ks), 1) << "once per hold";

    // Let go nearer another outline than its own: back to the bar.
    auto* own = slot_of(k);
    obj_map_puzle_el* near_other = nullptr;
    with<obj_map_puzle_el>([&](obj_map_puzle_el& s) {
        // Picks the outline closest to the part's own, which gives the best chance of a point that
        // is nearer the other yet still within reach.
        if (s.ind != k && (!near_other || std::hypot(s.x - own->x, s.y - own->y) <
                                              std::hypot(near_other->x - own->x, near_other->y - own->y)))
            near_other = &s;
    });
    ASSERT_NE(near_other, nullptr);
    // A point on the way from its own outline to the other, nearer the other but within 120 px of
    // its own.
    const double dist = std::hypot(near_other->x - own->x, near_other->y - own->y);
    // At 0.55 of the way the point is always nearer the other outline. With outlines 200 px apart
    // it is 110 px from its own and 90 px from the other, so distance alone would allow a snap and
    // only the nearest-outline rule prevents it. The reach holds up to about 218 px between
    // outlines.
    const double t = 0.55;
    ASSERT_LT(dist * t, 120) << "outlines near enough for a point within reach of its own";
    d.g.move(0, own->x + (near_other->x - own->x) * t, own->y + (near_other->y - own->y) * t);
    d.g.frames(2);
    EXPECT_TRUE(p->mt_enable) << "no snap near a nearer other outline";
    d.g.release(0, p->x, p->y);
    d.g.frames(40);
    EXPECT_TRUE(p->mt_enable);
    EXPECT_NEAR(p->x, p->xstart, 1);
    EXPECT_NEAR(p->y, p->ystart, 1);
    EXPECT_EQ(puzzle_sent(d, map_room, "3_tap_detail+" + ks), 0) << "a drag is no tap";

    // Within 120 px of its own, nearest: snaps while held and flies 14 px a frame.
    const double below = part_in_cell(3)->ystart;
    d.g.press(0, p->x, p->y);
    d.g.frames(1);
    const double own_x = own->x, own_y = own->y; // the slot goes at the snap
    // This is 50 px from the slot, since 40 and 30 are the sides of a right triangle. That is
    // inside the 120 px reach, yet far enough to leave a full 14 px step to measure after the
    // snap.
    d.g.move(0, own_x - 40, own_y - 30);
    d.g.frames(1);
    EXPECT_FALSE(p->mt_enable) << "snapped while the finger is down";
    EXPECT_FALSE(p->md);
    EXPECT_EQ(puzzle_sent(d, map_room, "5_success_detail_" + ks), 1);
    const double x0 = p->x, y0 = p->y;
    d.g.frames(1);
    EXPECT_NEAR(std::hypot(p->x - x0, p->y - y0), 14, 0.5);
    // The part is still found as cell 3, so closing up changes where the cells stand and not their
    // numbers.
    EXPECT_EQ(part_in_cell(3)->ystart, below - 160) << "the cells below close up";
    EXPECT_EQ(part_in_cell(0)->ystart, global.view_y + 170) << "the part itself keeps its cell";
    // The finger comes up only after the snap has already let the part go, so this release must
    // add neither a tap nor a second success.
    d.g.release(0, p->x, p->y);
    d.g.frames(20);
    EXPECT_EQ(p->x, own_x);
    EXPECT_EQ(p->y, own_y);
    // A placed part lies in front of the board at depth 1 but behind the parts in the bar at -10.
    EXPECT_EQ(p->depth, -1);
    EXPECT_DOUBLE_EQ(p->image_xscale, 1);
    EXPECT_EQ(puzzle_sent(d, map_room, "5_success_detail_" + ks), 1);
    EXPECT_EQ(puzzle_sent(d, map_room, "3_tap_detail+" + ks), 0);
    // The next part comes into view.
    d.g.frames(30);
    // It waited below the screen until the cells closed up; now it should have glided to its new
    // place.
    auto* fourth = part_in_cell(3);
    EXPECT_NEAR(fourth->y, fourth->ystart, 1);
}

TEST(MapPuzzle, WhileTheAppIsPausedAHeldPartIsLetGo) {
    MapPuzzle d;
    ASSERT_TRUE(d.start());
    d.g.frames(90);
    auto* p = part_in_cell(1);
    d.g.press(0, p->x, p->y);
    d.g.frames(1);
    d.g.move(0, p->x + 100, p->y);
    d.g.frames(2);
    ASSERT_TRUE(p->md);
    // The finger is still down here, so only the pause can make the part let go.
    d.g.platform().device().report_paused(true);
    d.g.frames(2);
    EXPECT_FALSE(p->md);
    d.g.platform().device().report_paused(false);
    // The late release comes after the part was already let go, and must not disturb its glide
    // back to the bar.
    d.g.release(0, p->x, p->y);
    d.g.frames(40);
    EXPECT_NEAR(p->x, p->xstart, 1);
}
