// Pictures of the cabin stage for a person to look at, written under the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/global.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/island/cabin_fixture.h"
#include "worlds/island/chain/island_loader.h"

namespace {
// The bytes run blue, green, red: 0xb07030 is blue b0, green 70, red 30.
const int sea = 0xb07030, panel = 0x2a4a6a; // the stand-in colours, as 0xBBGGRR
// Looked up with at(), which throws on a name that is not here, so a barrier added to the
// controller's map needs its colour in this table too.
const std::map<std::string, int> barrier_colour = {{"barrier_gora_1", 0x6a6a6a},
                                                   {"barrier_gora_2", 0x60707a},
                                                   {"barrier_island_1", 0x3a8a3a},
                                                   {"barrier_island_2", 0x4a9a4a},
                                                   {"barrier_corall_1", 0x8070c0}};
} // namespace

// One drive of barge 0 with both tutorials done, whose targets are two barriers and a boat, then
// the port. The pictures are taken in that order, and the waits between them bring the drive to
// the point where the next swipe or tap counts.
TEST(CabinScreens, ABarrierWithTheHintHandTheBoatAtTheCentreAndThePort) {
    Cabin t(0, 0, 0, {.window_w = 512, .window_h = 288, .draw = true});
    ASSERT_TRUE(t.enter());
    ASSERT_TRUE(t.barrier_asks());
    auto* b = dynamic_cast<obj_g5_barrier*>(t.target());
    ASSERT_NE(b, nullptr);
    // Which name the barrier took: the one whose picture it shows.
    int want = -1;
    for (const auto& [name, spr] : t.ctrl()->barriers_sprites_map)
        if (spr == b->sprite_index) want = barrier_colour.at(name);
    ASSERT_NE(want, -1);
    ASSERT_TRUE(t.g.run_until(
        [] {
            auto* h = instance_find<obj_hand>();
            return h && h->image_alpha > 0.9;
        },
        900));
    const std::string hint = shot("island_cabin_barrier_hint.png");
    t.g.screenshot(hint);
    EXPECT_TRUE(std::filesystem::exists(hint));
    // The offset is scaled with the barrier, so the point stays at the same place on the picture:
    // at a scale of 0.3 it lies 30 px below the barrier's origin.
    const double below_name = b->y + 100 * b->image_yscale;
    EXPECT_TRUE(near_colour(pixel_at(b->x, below_name), want)) << std::hex << pixel_at(b->x, below_name);
    EXPECT_TRUE(near_colour(pixel_at(200, 500), panel)) << "the cabin's dashboard";
    EXPECT_FALSE(near_colour(pixel_at(150, 98), 0x404040)) << "the radio is hidden under the banner";

    t.steer();
    ASSERT_TRUE(t.g.run_until([&] { return t.ctrl()->target_count == 1; }, 600));
    ASSERT_TRUE(t.barrier_asks());
    t.steer();
    obj_g5_boat* boat = t.boat_rests(1500);
    ASSERT_NE(boat, nullptr);
    ASSERT_TRUE(t.g.run_until([&] { return !t.ship()->move_is; }, 600));
    const std::string centre = shot("island_cabin_boat_centre.png");
    t.g.screenshot(centre);
    EXPECT_TRUE(std::filesystem::exists(centre));
    // The boat shows one of the barges' dock skeletons, whose stand-in colour says which.
    const std::map<std::string, int> barge_colour = {
        {"g4", 0x303ac0}, {"g6", 0x30c0e0}, {"g21", 0x60a040}, {"g7", 0xc06030}};
    int boat_want = -1;
    // The boat holds a handle, so the loaded resource with that handle is looked up and its path
    // tells the barge. The slashes round the key keep g4 from matching a folder such as g40.
    for (const IslandResource& r : island_loaded_res())
        if (r.handle == boat->sprite_index)
            for (const auto& [key, colour] : barge_colour)
                if (r.path.find("/" + key + "/") != std::string::npos) boat_want = colour;
    ASSERT_NE(boat_want, -1);
    const double boat_y = boat->y + 100 * boat->image_yscale;
    EXPECT_TRUE(near_colour(pixel_at(boat->x, boat_y), boat_want)) << std::hex << pixel_at(boat->x, boat_y);

    // Sounds the horn, without which the resting boat would hold the ship here and the port would
    // not come.
    t.g.touch(0, 790, 200);
    ASSERT_TRUE(t.g.run_until(
        [&] {
            return t.ctrl()->target == t.ctrl()->port && !t.ship()->rotate && t.target()->image_xscale > 0.38;
        },
        1500));
    auto* port = t.target();
    const std::string at_port = shot("island_cabin_port.png");
    t.g.screenshot(at_port);
    EXPECT_TRUE(std::filesystem::exists(at_port));
    // Left of the quay's name.
    const double quay_x = port->x - 1800 * port->image_xscale, quay_y = port->y + 60 * port->image_yscale;
    EXPECT_GT(quay_x, 200);
    EXPECT_LT(quay_x, 824);
    EXPECT_TRUE(near_colour(pixel_at(quay_x, quay_y), 0x5090d0)) << std::hex << pixel_at(quay_x, quay_y);
    EXPECT_TRUE(near_colour(pixel_at(150, 250), sea)) << "the sea beside the quay";
}

TEST(CabinScreens, WithAdsOffTheRadioAndTheMonitorShow) {
    for (double ad : {1.0, 0.0}) {
        SCOPED_TRACE(ad);
        Cabin t(0, 0, 0);
        ASSERT_TRUE(t.to_menu());
        // Set after the menu and before the tile is tapped, so the cabin is created with this
        // value.
        global.ad = ad;
        ASSERT_TRUE(t.ship_tile());
        ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_g5_cabine>(); }, 60));
        SkeletonInstance* s = instance_find<obj_g5_cabine>()->skeleton();
        ASSERT_NE(s, nullptr);
        // Both sides must agree: with ad at 1 the four slots have to be empty, with ad at 0
        // filled.
        for (const char* slot : {"rad_korpus", "mo1_monitor1", "m1_3", "mo1_voln_02"})
            EXPECT_EQ(s->attachment(slot).empty(), ad > 0) << slot;
        EXPECT_EQ(s->attachment("panel"), "panel");
    }
}
