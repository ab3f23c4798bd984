// The room's start: the forced vehicle's crack geometry, the actors, and the crack voice on the
// second frame.
#include <gtest/gtest.h>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/trains/welding/welding_fixture.h"

namespace {
// Counts the sound players whose name begins with head. With position 0, rfind can match only at
// the very start, so a head found later in a name adds nothing.
int players_starting(const std::string& head) {
    int n = 0;
    with<obj_snd>([&](obj_snd& s) { n += s.name.rfind(head, 0) == 0; });
    return n;
}
} // namespace

TEST(WeldingRoom, BlueFreightCarVariantZeroBuildsItsCrack) {
    Welding w;
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    obj_w_ctrl* c = w.ctrl();
    EXPECT_EQ(c->transport, "g10_blue_freight_car");
    EXPECT_EQ(c->ind, 0);
    // The outline spans 264.2 to 544.7 across and 361 to 375.1 down. At two picture px per room px
    // plus 60, the width 2 x 280.5 + 60 = 621 becomes the even 620, and the height 88.2 ends as
    // 88.
    EXPECT_EQ(c->surf_w, 620);
    EXPECT_EQ(c->surf_h, 88);
    // The mean of the four seam points: (265 + 341 + 421 + 544) / 4 across and (374 + 367 + 367 +
    // 366) / 4 down.
    EXPECT_DOUBLE_EQ(c->x, 392.75);
    EXPECT_DOUBLE_EQ(c->y, 368.5);
    EXPECT_EQ(path_get_number(c->svar_path), 4);
    EXPECT_DOUBLE_EQ(path_get_point_speed(c->svar_path, 2), 10);
    EXPECT_TRUE(c->col_gr_list.empty()) << "handed to the crack object and dropped";
    EXPECT_TRUE(c->draw_coords_kapl.empty());
    for (int s : c->sprites) {
        ASSERT_TRUE(sprite_exists(s));
        EXPECT_EQ(sprite_get_width(s), 620);
        EXPECT_EQ(sprite_get_height(s), 88);
        EXPECT_DOUBLE_EQ(sprite_get_xoffset(s), 310);
    }
    obj_w_dm* dm = w.dm();
    ASSERT_TRUE(dm);
    EXPECT_EQ(dm->repair_stage, "svarka");
    // Segments of 76.3, 80 and 123 px with a check point every 20 px give 4 + 4 + 7.
    EXPECT_EQ(dm->col_list.size(), 15u);
    EXPECT_EQ(dm->sprite_index, c->sprites[0]);
    EXPECT_DOUBLE_EQ(dm->x, 392.75);
    obj_w_svarka* wl = w.welder();
    ASSERT_TRUE(wl);
    EXPECT_EQ(wl->depth, -5);
    EXPECT_DOUBLE_EQ(wl->image_xscale, 0.7);
    EXPECT_TRUE(instance_exists<obj_w_helper>());
    EXPECT_EQ(c->crack_spr.size(), 5u);
    auto* car = instance_get_as<obj_w_trans>(c->car);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->skeleton()->animation(), "wash_action");
    EXPECT_EQ(car->skeleton()->rate(), 0);
    // The crack picture is black where the crack runs and clear beyond its outline.
    const int s = surface_create(620, 88);
    surface_set_target(s);
    // A new surface has no defined content, so it is cleared to transparent first; otherwise the
    // alpha of 0 below the crack would prove nothing.
    draw_clear_alpha(0, 0);
    draw_sprite(c->sprites[0], 0, 310, 44);
    surface_reset_target();
    // Turns a room point into a picture pixel: the offset from the picture's corner, doubled. With
    // the corner at x 237.75, room x 381 lands on column 286.
    const auto at = [&](double rx, double ry) {
        return surface_getpixel_ext(s, int(2 * (rx - c->coord_surf[0])), int(2 * (ry - c->coord_surf[1])));
    };
    EXPECT_EQ(at(381, 367) >> 24, 255u) << "inside the crack's middle quad";
    EXPECT_EQ(at(381, 380) >> 24, 0u) << "below the crack";
    surface_free(s);
}

TEST(WeldingRoom, CrackVoiceOnTheSecondFrame) {
    Welding w({}, {.draw = false});
    if (w.g.platform().device().os() == OS::Android) w.g.platform().device().send_assets_copy();
    ASSERT_TRUE(
        w.g.run_until([] { return instance_exists<obj_mtPool>() && room == room_id("rm_menu"); }, 1500));
    // Set before the room change, so that the pick is already in place when the room starts.
    welding_forced_pick = {"g10_blue_freight_car", 0};
    room_goto_ext(room_id("rm_game_welding"), 0, true);
    ASSERT_TRUE(w.g.run_until([] { return room == room_id("rm_game_welding") && w_ctrl(); }, 120));
    EXPECT_EQ(players_starting("trains/lets/ph_lets_crack"), 0) << "not on the room's first frame";
    w.g.frames(1);
    // Either recording will do, but the sum must be 1: silence fails, and so do both at once.
    EXPECT_EQ(players_ending_with("trains/lets/ph_lets_crack10_1") +
                  players_ending_with("trains/lets/ph_lets_crack10_3"),
              1);
}

TEST(WeldingRoom, ScreenshotOfTheCrack) {
    Welding w;
    ASSERT_TRUE(w.enter("g10_blue_freight_car", 0));
    w.g.frames(60);
    w.g.screenshot("welding_crack.png");
    ASSERT_TRUE(std::filesystem::exists("welding_crack.png"));
    // The crack's black body over the car, which is lighter just above it.
    const uint32_t crack = surface_getpixel_ext(application_surface, 381, 367);
    const uint32_t car = surface_getpixel_ext(application_surface, 381, 300);
    // Adds the three colour bytes and leaves out the alpha in the top byte; white would give 765.
    EXPECT_LT((crack & 0xFF) + ((crack >> 8) & 0xFF) + ((crack >> 16) & 0xFF), 100u);
    EXPECT_NE(crack, car);
}
