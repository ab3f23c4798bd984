// The colour table and the round the controller sets up on entry.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/runtime/maths.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/drone_delivery/colour_table.h"
#include "games/drone_delivery/scenery.h"
#include "tests/games/drone_delivery/delivery_fixture.h"

namespace {
int rgb(int r, int g, int b) { return make_colour_rgb(r, g, b); }
} // namespace

TEST(DeliveryColours, DisplayColoursFollowTheLanguage) {
    struct Case {
        const char* lang;
        int eleven;
    };
    // The language is read at each call, so changing current_mod is enough to switch colours.
    // Index 12 is checked along with 11 because it shows the same colour in each of these
    // languages.
    for (Case c :
         {Case{"en", rgb(146, 231, 237)}, Case{"fr", rgb(146, 231, 237)}, Case{"de", rgb(126, 192, 235)}}) {
        global.current_mod = c.lang;
        EXPECT_EQ(get_colored(11), c.eleven) << c.lang;
        EXPECT_EQ(get_colored(12), c.eleven) << c.lang;
        EXPECT_EQ(display_colour(5), rgb(139, 139, 139)) << "gray, lowered by 50 then raised by 25";
        EXPECT_EQ(get_colored(8), rgb(255, 32, 3));
        // The brightest channel is a colour's value, so no conversion is needed to compare the
        // two. Index 8 peaks at 255, and 255 + 25 = 280 is held at 255; index 5 is shown at 139,
        // so get_colored peaks at 114 for it.
        for (int i = 0; i < 12; ++i) {
            const int d = display_colour(i), g = get_colored(i);
            const int top = std::max({colour_get_red(g), colour_get_green(g), colour_get_blue(g)});
            const int dtop = std::max({colour_get_red(d), colour_get_green(d), colour_get_blue(d)});
            EXPECT_EQ(dtop, std::min(255, top + 25))
                << c.lang << " index " << i << ": value + 25, held at 255";
        }
    }
    EXPECT_EQ(display_colour(2), rgb(44, 46, 44)) << "black: the value 21 raised to 46, hue kept";
    EXPECT_EQ(cols().size(), 13u);
    EXPECT_EQ(cols()[5].voice, "en_gc_grey");
}

TEST(DeliveryRound, ThreeColoursNineParcelsInTheirField) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    auto* c = d.ctrl();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(instance_number<obj_mail>(), 1);
    EXPECT_EQ(instance_number<obj_lane>(), 1);
    EXPECT_EQ(instance_number<obj_mail_arrow>(), 1);
    EXPECT_EQ(instance_number<obj_g13_draw_path>(), 1);
    EXPECT_EQ(instance_number<obj_helipad>(), 3);
    EXPECT_EQ(instance_number<obj_g13_bg>(), 1);
    for (int round = 0; round < 4; ++round) {
        // The first pass checks the round made on entry; the later ones ask the controller for a
        // new round with nothing played. The exact counts below would fail if the old drones or
        // parcels stayed on the field.
        if (round > 0) event_user(*c, 0);
        ASSERT_EQ(c->session_colors.size(), 3u);
        std::set<int> colours(c->session_colors.begin(), c->session_colors.end());
        EXPECT_EQ(colours.size(), 3u);
        // Index 12 looks the same as 11, so a round holding both would have two drones that cannot
        // be told apart.
        for (int k : colours)
            EXPECT_LE(k, 11);
        std::map<int, int> per;
        const double lowest = parcel_lowest_y();
        EXPECT_GE(lowest, 65);
        with<obj_box>([&](obj_box& b) {
            ++per[b.color];
            EXPECT_GE(b.x, 290);
            EXPECT_LE(b.x, 800);
            EXPECT_GE(b.y, 65);
            EXPECT_LE(b.y, 540);
            EXPECT_LE(b.y, lowest);
            EXPECT_EQ(b.image_blend, display_colour(b.color));
        });
        EXPECT_EQ(per.size(), 3u);
        for (auto [k, n] : per)
            EXPECT_EQ(n, 3) << "colour " << k;
        auto ds = d.drones();
        ASSERT_EQ(ds.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(ds[i]->color, c->session_colors[i]);
            EXPECT_EQ(ds[i]->color_blend, display_colour(ds[i]->color));
            EXPECT_EQ(ds[i]->x, global.view_x + 80);
            int col = 0;
            double a = 0;
            // The tint must reach the skeleton's slot as well as the drone's field. col keeps its
            // 0 unless the slot is found, hence the ASSERT.
            ASSERT_TRUE(ds[i]->skeleton()->slot_colour("color_8", col, a));
            EXPECT_EQ(col, ds[i]->color_blend);
        }
        EXPECT_EQ(ds[0]->y, global.view_y + 120);
        EXPECT_EQ(ds[2]->y, global.view_y2 - (global.ad == 1 ? global.banner_h : 0) - 120);
    }
    // The drone's box is set by hand: 88 x 84 around its origin (42, 42), as the ghost's radius.
    const BBox b = d.drones()[0]->bbox();
    EXPECT_DOUBLE_EQ(b.right - b.left, 88);
    EXPECT_DOUBLE_EQ(b.bottom - b.top, 84);
    // With 42 px left of the origin, 88 - 42 = 46 px lie right of it, so the box is not centred
    // across.
    EXPECT_DOUBLE_EQ(b.left, d.drones()[0]->x - 42);
}

TEST(DeliveryRound, ATallBannerNeverInvertsTheParcelsRange) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    global.ad = 1;
    global.banner_h = 600;
    // A banner of 100 gives view_y2 - 150 below, a gap of 50 above the banner. By that sum 600
    // would give view_y2 - 650, and the floor of 65 takes over.
    EXPECT_EQ(parcel_lowest_y(), 65);
    event_user(*d.ctrl(), 0);
    with<obj_box>([](obj_box& b) { EXPECT_EQ(b.y, 65); });
    global.banner_h = 100;
    EXPECT_EQ(parcel_lowest_y(), global.view_y2 - 150);
    // banner_h stays at 100 here: with ads off it no longer counts and the limit is 540 again.
    global.ad = 0;
    EXPECT_EQ(parcel_lowest_y(), 540);
}
