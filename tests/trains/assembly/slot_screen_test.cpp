// The slot-column screen through the whole game: entering from the menu tile, the columns, the
// drag and snap, the ring, and the choices they record.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "core/obj_spr.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/trains/assembly/assembly_fixture.h"
#include "trains/assembly_ride/obj_inf_sborka_helper.h"
#include "trains/assembly_ride/obj_we_we_locom.h"

namespace {
// Enters the slot-column screen from the menu and moves its three columns by touch, checking cell
// positions, scale, stacking and the recorded train. A column is six cells 210 apart that wrap
// round a ring of 1260, and the cell at y 288 is the one on the line. A press holds one column and
// locks the other cells; a release or a tap writes the vehicle into `global.zagruzka_nabor` and
// marks the column in `anal_train_chose`, then the column snaps to the line.
const std::vector<std::string> loc_ring{"g16_locomotive_garage", "g30_locomotive_garage",
                                        "g22_locomotive_garage", "g16_locomotive_garage",
                                        "g30_locomotive_garage", "g22_locomotive_garage"};
const std::vector<std::string> wagons{"g17_racing", "g18_carriage_restaurant_garage",
                                      "g19_racing", "g23_railway_carriage_adult_garage",
                                      "g24_racing", "g32_racing"};

std::vector<std::string> names(const std::vector<obj_inf_sborka_el*>& cells) {
    std::vector<std::string> out;
    for (auto* c : cells)
        out.push_back(c->name_trans);
    return out;
}

// Where a six-cell column's cell stands after wrapping: within -132 .. 1128.
double ring(double y) {
    // One turn is 6 * 210 = 1260, so a cell pushed to 1138 comes back at -122. The two ends, -132
    // and 1128, are the same place on the ring and both are left as they are.
    while (y > 78 + 210 * 5)
        y -= 1260;
    while (y < 78 - 210)
        y += 1260;
    return y;
}
} // namespace

TEST(SlotScreen, EnteringFromTheMenuTileBuildsTheThreeColumns) {
    Assembly a("", {.window_w = 2400, .window_h = 1080, .draw = false});
    ASSERT_TRUE(a.enter_from_menu());
    const double right = global.view_x + global.game_width;
    // Without a view wider than 1024 the check of Play's place could not tell the real right edge
    // from a fixed one.
    ASSERT_GT(right, 1024) << "a wide window widens the view";
    auto* c = a.ctrl();
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->x, right - 100);
    EXPECT_DOUBLE_EQ(c->y, 288);
    EXPECT_EQ(global.rm_inf_game_sborka, room_id("rm_inf_sborka"));
    EXPECT_EQ(global.afk_time_help, 6);
    EXPECT_EQ(global.zagruzka_nabor, (std::vector<std::string>{"", "", ""}));
    ASSERT_NE(global.ud, nullptr) << "the room made the user record";

    int start_voices = 0;
    with<obj_snd>([&](obj_snd& s) {
        if (s.voice && std::regex_match(s.name, std::regex("trains/games/inf_game/ph_loading_start_[123]")))
            ++start_voices;
    });
    EXPECT_EQ(start_voices, 1);
    ASSERT_EQ(instance_number<obj_inf_sborka_helper>(), 1);

    EXPECT_EQ(names(a.column(0)), loc_ring) << "three locomotives ring twice, in catalogue order";
    EXPECT_EQ(names(a.column(1)), wagons);
    EXPECT_EQ(names(a.column(2)), wagons);
    const double xs[3] = {655, 400, 190};
    for (int line = 0; line < 3; ++line) {
        auto cells = a.column(line);
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(cells[i]->name_trans);
            EXPECT_DOUBLE_EQ(cells[i]->x, xs[line]);
            EXPECT_DOUBLE_EQ(cells[i]->y, 78 + 210.0 * i);
            EXPECT_EQ(car_animation(*cells[i]), "racing");
            EXPECT_EQ(cells[i]->image_speed, 0) << "frozen";
            // The plate follows the wagon's place in the train, not the wagon, so the same vehicle
            // shows 1 in one column and 2 in the other.
            if (line > 0) {
                EXPECT_EQ(cells[i]->skeleton()->attachment("number"), "plate_" + std::to_string(line));
            }
        }
    }
    // The second cell starts on the line, since 78 + 210 = 288; the record nevertheless stays
    // empty until the child touches a column.
    EXPECT_EQ(a.on_line(0)->name_trans, "g30_locomotive_garage");
    EXPECT_EQ(a.on_line(1)->name_trans, "g18_carriage_restaurant_garage");
    EXPECT_EQ(a.on_line(2)->name_trans, "g18_carriage_restaurant_garage");

    int frame = 0, backdrop = 0;
    with<obj_spr_in_room>([&](obj_spr_in_room& s) {
        if (s.x != 512 || s.y != 288) return;
        if (s.depth == 98) ++frame;
        if (s.depth == 99) ++backdrop;
    });
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(backdrop, 1);

    EXPECT_EQ(instance_number<obj_we_we_locom>(), 0) << "the cab overlays come one frame later";
    a.g.frames(1);
    auto drivers = all_of<obj_we_we_locom>();
    ASSERT_EQ(drivers.size(), 6u);
    for (auto* d : drivers) {
        EXPECT_EQ(car_animation(*d), "character_racing");
        EXPECT_EQ(d->image_speed, 0);
    }
    // Further frames must not add more overlays: each locomotive cell keeps the one driver it
    // refers to by id.
    a.g.frames(2);
    EXPECT_EQ(instance_number<obj_we_we_locom>(), 6) << "every catalogue locomotive has a driver";
    for (auto* cell : a.column(0)) {
        auto* d = instance_get_as<obj_we_we_locom>(cell->obj_we_we);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->x, cell->x);
        EXPECT_EQ(d->y, cell->y);
        // A greater depth lies further back, so the driver sits just behind the body of its cab.
        EXPECT_EQ(d->depth, cell->depth + 1);
    }
    // On the line the cell is largest and in front; its neighbours 210 away are smallest.
    EXPECT_NEAR(a.on_line(1)->image_xscale, 0.55, 1e-9);
    EXPECT_EQ(a.on_line(1)->depth, -50);
    EXPECT_NEAR(a.column(1)[0]->image_xscale, 0.425, 1e-9);
    EXPECT_EQ(a.column(1)[0]->depth, -47);
}

TEST(SlotScreen, AHeldColumnMovesAsOneAndSnapsHalfTheDistancePerFrame) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(2);
    auto col = a.column(1);
    auto* held = col[1];
    const double others0 = a.column(0)[1]->y, others2 = a.column(2)[1]->y;
    a.g.press(0, 400, 288);
    a.g.frames(1);
    ASSERT_TRUE(held->md);
    // The lock covers the held cell's own column as well; those cells move because they follow the
    // held one, not because of the finger.
    for (auto* e : all_of<obj_inf_sborka_el>()) {
        if (e != held) {
            EXPECT_FALSE(e->mt_enable) << "one column at a time";
        }
    }

    // Scale and stacking follow the distance from the line.
    struct Row {
        double offset, scale, depth;
    };
    // Scale falls by 0.0025 per pixel from 0.55 and stops at 0.425 from 50 pixels on: at 10 it is
    // 0.55 - 0.025 = 0.525. Depth goes from -50 on the line to -48 at 2 pixels and is already -47
    // at 10.
    for (const Row& r : {Row{10, 0.525, -47}, Row{25, 0.4875, -47}, Row{2, 0.545, -48}, Row{50, 0.425, -47},
                         Row{52, 0.425, -47}}) {
        a.g.move(0, 400, 288 + r.offset);
        a.g.frames(1);
        SCOPED_TRACE(r.offset);
        EXPECT_DOUBLE_EQ(held->y, 288 + r.offset);
        EXPECT_NEAR(held->image_xscale, r.scale, 1e-9);
        EXPECT_EQ(held->depth, r.depth);
        // With these offsets the last cell passes 1128 and reappears at the top, so the expected
        // place goes through the wrap.
        for (size_t i = 0; i < col.size(); ++i)
            EXPECT_DOUBLE_EQ(col[i]->y, ring(78 + 210.0 * i + r.offset));
        EXPECT_EQ(a.column(0)[1]->y, others0);
        EXPECT_EQ(a.column(2)[1]->y, others2);
    }
    // Many frames have passed since the press and the alarm still has its full value, so it is set
    // again while the column is held.
    EXPECT_EQ(instance_find<obj_inf_sborka_helper>()->alarm[3], seconds(6)) << "holding postpones the hints";

    a.g.release(0, 400, 340);
    a.g.frames(1); // the release picks the nearest cell; its first snap step follows
    EXPECT_TRUE(held->active);
    EXPECT_EQ(global.zagruzka_nabor[1], "g18_carriage_restaurant_garage");
    EXPECT_EQ(a.ctrl()->anal_train_chose, (std::array<int, 3>{0, 1, 0})) << "the first release always counts";
    // The column was let go 52 pixels below the line and one snap step has already run, which
    // leaves 26; the next gaps are 13, 6.5, 3.25 and 1.625.
    double gap = 26;
    for (int f = 0; f < 5; ++f) {
        EXPECT_NEAR(held->y - 288, gap, 1e-9) << "frame " << f;
        for (size_t i = 0; i < col.size(); ++i)
            EXPECT_NEAR(col[i]->y, ring(held->y + 210.0 * (double(i) - 1)), 1e-9);
        a.g.frames(1);
        gap /= 2;
    }
    ASSERT_TRUE(a.settle());
    EXPECT_NEAR(held->y, 288, 1e-5);
    for (auto* e : all_of<obj_inf_sborka_el>())
        EXPECT_TRUE(e->mt_enable);
}

TEST(SlotScreen, DraggingFarNeverRunsOutOfCells) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(2);
    // Seven drags of 200 up: 1400 in all, more than the locomotive ring's 1260.
    for (int d = 0; d < 7; ++d) {
        a.drag(655, 288, 655, 88, 20);
        ASSERT_TRUE(a.settle());
        auto col = a.column(0);
        std::vector<double> ys;
        for (auto* e : col) {
            EXPECT_GE(e->y, 78 - 210 - 1e-6);
            EXPECT_LE(e->y, 78 + 210 * 5 + 1e-6);
            ys.push_back(e->y);
        }
        // After wrapping, the column's order no longer matches its order on the screen, so the
        // heights are sorted before the gaps are measured.
        std::sort(ys.begin(), ys.end());
        for (size_t i = 1; i < ys.size(); ++i)
            EXPECT_NEAR(ys[i] - ys[i - 1], 210, 1e-5);
        EXPECT_NEAR(a.on_line(0)->y, 288, 1e-5);
    }
    // Each drag brings the next cell within 10 of the line: seven cells on, once round and one more.
    EXPECT_EQ(global.zagruzka_nabor[0], "g22_locomotive_garage");
    EXPECT_EQ(a.on_line(0)->name_trans, "g22_locomotive_garage");
    // The cell itself is compared because the name occurs twice in the ring: from index 1, seven
    // steps lead to 8 - 6 = 2, while index 5 would be a wrong count with the same name.
    EXPECT_EQ(a.on_line(0), a.column(0)[2]);
}

TEST(SlotScreen, AReleaseHalfWaySnapsToOneNeighbourAndRecordsIt) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(2);
    // 105 is exactly half the pitch: the old cell stops at 183 and the next at 393, equally far
    // from 288. Either may win, but the recorded name must be that of the cell that ends on the
    // line.
    a.drag(190, 288, 190, 183, 7);
    ASSERT_TRUE(a.settle());
    auto* chosen = a.on_line(2);
    EXPECT_NEAR(chosen->y, 288, 1e-5);
    EXPECT_TRUE(chosen->name_trans == "g18_carriage_restaurant_garage" || chosen->name_trans == "g19_racing");
    EXPECT_EQ(global.zagruzka_nabor[2], chosen->name_trans);
}

TEST(SlotScreen, ATapWithoutMovingWritesTheVehicleAndMarksTheColumn) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(2);
    a.g.touch(0, 190, 288);
    // Columns not yet touched keep their empty names, even though a vehicle stands on their line.
    EXPECT_EQ(global.zagruzka_nabor, (std::vector<std::string>{"", "", "g18_carriage_restaurant_garage"}));
    EXPECT_EQ(a.ctrl()->anal_train_chose, (std::array<int, 3>{0, 0, 1}));
    a.g.touch(0, 655, 288);
    EXPECT_EQ(global.zagruzka_nabor[0], "g30_locomotive_garage");
    EXPECT_EQ(a.ctrl()->anal_train_chose, (std::array<int, 3>{1, 0, 1}));
    // Both wagon places may hold the same wagon.
    a.g.touch(0, 400, 288);
    EXPECT_EQ(global.zagruzka_nabor[1], global.zagruzka_nabor[2]);
}
