// The guided building controller and the train end-puzzle makers, which nothing in the game
// reaches yet.
#include <gtest/gtest.h>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/io/save_area.h"
#include "tests/trains/station/station_fixture.h"
#include "trains/station_building/end_puzzle_makers.h"
#include "trains/station_building/obj_gbuild_controll_lt.h"

namespace {
// The building room with the guided controller in place of the room's own.
obj_gbuild_controll_lt* guided(Station& st) {
    instance_destroy_all<obj_gbuild_controll>();
    instance_destroy_all<obj_gbuild_entity>();
    st.g.frames(1);
    return instance_create<obj_gbuild_controll_lt>(0, 0);
}

// The sprite's first frame as drawn, RGBA rows.
std::vector<uint8_t> drawn(int spr) {
    const int w = sprite_get_width(spr), h = sprite_get_height(spr);
    const int s = surface_create(w, h);
    surface_set_target(s);
    draw_sprite_ext(spr, 0, sprite_get_xoffset(spr), sprite_get_yoffset(spr), 1, 1, 0, 0xFFFFFF, 1);
    surface_reset_target();
    std::vector<uint8_t> out;
    surface_read_rgba(s, 0, 0, w, h, out);
    surface_free(s);
    return out;
}

// Whether a sprite shows that file of the assets (a placeholder exists too, but shows nothing of
// it).
::testing::AssertionResult shows(int spr, const std::string& file) {
    if (!sprite_exists(spr)) return ::testing::AssertionFailure() << "no sprite for " << file;
    const int ref = sprite_add(asset_path(file));
    if (!sprite_exists(ref)) return ::testing::AssertionFailure() << "no file " << file;
    const bool same = sprite_get_width(spr) == sprite_get_width(ref) &&
                      sprite_get_height(spr) == sprite_get_height(ref) && drawn(spr) == drawn(ref);
    sprite_delete(ref);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "sprite " << spr << " is not the picture " << file;
}
} // namespace

TEST(GuidedController, TapsOnceForTheChildThenHintsWithVoices) {
    Station st(R"({"curr_building":0})"); // three actions and no task pauses
    ASSERT_TRUE(st.to_menu());
    user_data_get();
    ASSERT_TRUE(st.enter());
    global.lt_time_help = 4;
    obj_gbuild_controll_lt* lt = guided(st);
    EXPECT_FALSE(lt->mt_enable);
    EXPECT_EQ(lt->alarm[5], -1);
    EXPECT_EQ(all_of<obj_gbuild_entity>().size(), 3u);
    EXPECT_EQ(instance_number<obj_gbuild_entity_int>(), 0);
    st.g.frames(2);
    EXPECT_EQ(players_named("trains/lets_build/hv1_grader"), 1);
    // The voice ends: a hand shows the tap 0.1 s later and the controller taps 1.5 s after that.
    ASSERT_TRUE(st.g.run_until([] { return instance_number<obj_hand>() > 0; }, 600));
    ASSERT_TRUE(st.g.run_until([&] { return lt->mt_enable; }, 200));
    EXPECT_EQ(lt->curr_action, 2) << "the scene rested, so the controller's tap started action 2";
    const long long tapped = st.g.frame();
    // Every lt_time_help seconds while the scene rests: a tap hand and a help voice.
    instance_destroy_all<obj_hand>();
    ASSERT_TRUE(st.g.run_until([] { return instance_number<obj_hand>() > 0; }, 600));
    EXPECT_NEAR(static_cast<double>(st.g.frame() - tapped), seconds(4), 2);
    int help = 0;
    for (const char* v : {"ph_light_tutor_video_1", "ph_light_tutor_video_2", "ph_continue_1",
                          "ph_continue_2", "ph_continue_3", "ph_continue_4"})
        help += players_named(std::string("trains/help/") + v);
    EXPECT_EQ(help, 1);
    // The last action ends the stage: the first-run flag is cleared and saved, and the next stage opens.
    st.tap();
    EXPECT_EQ(lt->curr_action, 3);
    ASSERT_TRUE(st.wait_stage(600));
    EXPECT_EQ(record().curr_stage, 1);
    EXPECT_EQ(read_json(st.g.save("userdata.json"))["first_run_tutor"][4], 0);
}

TEST(GuidedController, AccessByRoom) {
    Station st;
    ASSERT_TRUE(st.enter());
    EXPECT_EQ(lt_access(), true);
    room_goto_ext(room_id("rm_game_driver"), 0, true);
    ASSERT_TRUE(st.g.run_until_room(room_id("rm_game_driver"), 120));
    EXPECT_FALSE(lt_access().has_value());
}

TEST(EndPuzzleMakers, ItemsAndOutlinesByCar) {
    Station st;
    ASSERT_TRUE(st.to_menu());
    EXPECT_EQ(o_pzl_poezd_el_item_create(57), nullptr) << "no puzzle controller: nothing made";
    EXPECT_TRUE(st.g.debug_has("no obj_puzzle_poezd_controll"));
    auto* ctrl = instance_create<obj_puzzle_poezd_controll>(0, 0);
    ctrl->bar_width = 168;
    ctrl->bar_item_height = 108;

    obj_pzl_poezd_el* item = o_pzl_poezd_el_item_create(57);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->x, 512);
    EXPECT_EQ(item->y, 288);
    EXPECT_EQ(item->depth, -100);
    EXPECT_EQ(item->ind, 57);
    EXPECT_EQ(named_sprite("spr_transport_g57_item"), item->spr_pzl);
    EXPECT_TRUE(shows(item->spr_pzl, "transport/puzzle/subway_end_puzzle/spr_g57_locomotive_subway_1.png"));
    EXPECT_DOUBLE_EQ(item->bar_scale, 0.5) << "320 x 160 into 160 x 100";
    EXPECT_DOUBLE_EQ(item->spr_image_xscale, 0.5);
    EXPECT_TRUE(st.g.debug_has("o_pzl_poezd_el_item_create: complete!"));

    obj_pzl_poezd_el_contour* outline = o_pzl_poezd_elc_form_create(57, 100, 200);
    EXPECT_EQ(outline->x, 100);
    EXPECT_EQ(outline->depth, -1);
    EXPECT_TRUE(outline->init);
    EXPECT_EQ(named_sprite("spr_transport_g57_slot"), outline->sprite_index);
    EXPECT_EQ(named_sprite("spr_transport_g57"), outline->spr_full);
    EXPECT_TRUE(shows(outline->sprite_index, "transport/puzzle/subway_end_puzzle/g57_locomotive_slot.png"));
    EXPECT_TRUE(shows(outline->spr_full, "transport/puzzle/subway_end_puzzle/g57_locomotive.png"));

    // A car not in the table uses the first locomotive's pictures.
    obj_pzl_poezd_el* other = o_pzl_poezd_el_item_create(99);
    EXPECT_EQ(other->ind, 99);
    EXPECT_TRUE(shows(other->spr_pzl, "transport/puzzle/london_end_puzzle/g16_locomotive.png"));
    EXPECT_FALSE(st.g.debug_has("transport/puzzle/london_end_puzzle/g99"));
    EXPECT_DOUBLE_EQ(fit_scale(100, 50, 400, 400), 1) << "a small picture is not enlarged";
}
