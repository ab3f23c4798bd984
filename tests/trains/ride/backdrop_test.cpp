// The parallax backdrop: it covers the view from the start, its tiles never repeat a decoration
// twice in a row, it stands while the train stands, and a dandelion bows only once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/gfx/sprite.h"
#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_parallax_controller.h"
#include "trains/assembly_ride/obj_parallax_tile.h"

namespace {
std::vector<obj_bg_spr*> tiles_of(obj_paralax_controller* b) {
    std::vector<obj_bg_spr*> out;
    for (int id : b->st_par_obj)
        if (auto* t = instance_get_as<obj_bg_spr>(id); t && t->is_osnova) out.push_back(t);
    std::sort(out.begin(), out.end(), [](auto* a, auto* c) { return a->x < c->x; });
    return out;
}
} // namespace

TEST(Backdrop, CoversTheViewAndNeverRepeatsADecorationInARow) {
    Ride r;
    ASSERT_TRUE(r.enter());
    r.g.frames(10);
    auto* b = instance_find<obj_paralax_controller>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->depth, r.station()->depth + 100);
    auto tiles = tiles_of(b);
    ASSERT_GE(tiles.size(), 7u) << "six tiles and the chain growing into the view";
    const int w = sprite_get_width(tiles.front()->sprite_index);
    double covered = tiles.front()->x - w / 2.0;
    for (auto* t : tiles) {
        EXPECT_LE(t->x - w / 2.0, covered + 1) << "no gap";
        covered = std::max(covered, t->x + w / 2.0);
    }
    EXPECT_LE(tiles.front()->x - w / 2.0, global.view_x);
    EXPECT_GE(covered, ride_view_right()) << "the view is covered";

    // Run on and check, backdrop by backdrop, that neighbouring tiles carry different decor.
    r.g.frames(600);
    int pairs = 0;
    with<obj_paralax_controller>([&](obj_paralax_controller& bd) {
        std::map<int, std::string> decor; // by the tile it stands on
        auto ts = tiles_of(&bd);
        for (int id : bd.st_par_obj) {
            auto* d = instance_get_as<obj_bg_spr>(id);
            if (!d || d->is_osnova) continue;
            for (size_t i = 0; i < ts.size(); ++i)
                if (std::fabs(d->x - ts[i]->x) < 20)
                    decor[static_cast<int>(i)] = std::to_string(d->sprite_index);
        }
        for (size_t i = 1; i < ts.size(); ++i)
            if (decor.count(static_cast<int>(i)) && decor.count(static_cast<int>(i - 1))) {
                ++pairs;
                EXPECT_NE(decor[static_cast<int>(i)], decor[static_cast<int>(i - 1)])
                    << "tiles " << i - 1 << ", " << i;
            }
    });
    EXPECT_GT(pairs, 5);
}

TEST(Backdrop, StandsWhileTheTrainStands) {
    Ride r;
    ASSERT_TRUE(r.enter());
    ASSERT_TRUE(r.run_to_stop());
    r.g.frames(5);
    auto* b = instance_find<obj_paralax_controller>();
    auto tiles = tiles_of(b);
    ASSERT_FALSE(tiles.empty());
    const double x0 = tiles.front()->x;
    r.g.frames(30);
    EXPECT_EQ(b->spd, 0);
    EXPECT_EQ(tiles.front()->x, x0);
}

TEST(Backdrop, ADandelionBowsOnceAsTheLocomotivePasses) {
    Ride r;
    ASSERT_TRUE(r.enter());
    obj_bg_spr* d = nullptr;
    ASSERT_TRUE(r.g.run_until(
        [&] {
            with<obj_bg_spr>([&](obj_bg_spr& s) {
                if (!d && s.spr_name == "spr_live_dandelions" && s.x > r.car(0)->x + 200) d = &s;
            });
            return d != nullptr;
        },
        3000))
        << "the stretch has a hump, dip or bridge with dandelions";
    const int id = d->id, n = d->ind;
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 7);
    const std::string idle = "idle_" + std::to_string(n), action = "action_" + std::to_string(n),
                      after = idle + "_1";
    EXPECT_EQ(car_animation(*d), idle);
    EXPECT_FALSE(d->bowed);
    // Frame by frame for as long as it lives (or 2000 frames): which animations it plays, in order.
    std::vector<std::string> played{car_animation(*d)};
    int frames = 0;
    while (instance_exists(id) && frames++ < 2000) {
        if (car_animation(*d) != played.back()) played.push_back(car_animation(*d));
        r.g.frames(1);
    }
    EXPECT_EQ(played, (std::vector<std::string>{idle, action, after})) << "one bow, then the other idle";
}

// Without the backdrop pictures the tiles still stand a tile's width apart: the chain covers the
// view with as many tiles as the pictures would take, not one for every placeholder's width.
TEST(Backdrop, WithoutItsPicturesTheTilesKeepATilesWidthApart) {
    RideWithout rw("bg_", "_0");
    ASSERT_TRUE(rw.enter());
    Ride& r = rw.r;
    r.g.frames(10);
    auto* b = instance_find<obj_paralax_controller>();
    ASSERT_NE(b, nullptr);
    auto tiles = tiles_of(b);
    ASSERT_GE(tiles.size(), 2u);
    EXPECT_TRUE(sprite_is_placeholder(tiles.front()->sprite_index));
    EXPECT_LE(tiles.size(), 12u);
    for (size_t i = 1; i < tiles.size(); ++i)
        EXPECT_NEAR(tiles[i]->x - tiles[i - 1]->x, ride_segment_w, 0.01) << i;
    EXPECT_GE(tiles.back()->x + (ride_segment_w + 1) / 2, ride_view_right()) << "the view is covered";
}
