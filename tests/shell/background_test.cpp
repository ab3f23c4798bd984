// The room background object: back buttons by the room list, pictures by the background table,
// music by the music table with its rules, and the back key; the parents' corner switches.
#include <gtest/gtest.h>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite_mask.h"
#include "engine/gfx/sprite_store.h"
#include "engine/gfx/surface.h"
#include "engine/input/input.h"
#include "services/service_settings.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_bg.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_dlg.h"
#include "shell/obj_fsnd.h"
#include "shell/obj_menu_game_button.h"
#include "shell/parents_switches.h"
#include "shell/room_tables.h"
#include "shell/shell_hooks.h"
#include "shell/sound_streams.h"
#include "shell/sound_api.h"
#include "tests/shell/shell_fixture.h"

namespace {
// Starts each test in the menu of a later launch, with drawing off. bg() searches again on each
// call, so the tests keep no pointer to the background across a room change.
struct Background : ::testing::Test {
    TestGame g{{.window_w = 2400, .window_h = 1080, .draw = false}, later_launch};
    void SetUp() override { ASSERT_TRUE(boot_to_menu(g)); }
    obj_bg& bg() { return *instance_find<obj_bg>(); }
    // A failed ASSERT here leaves this helper and not the calling test, which goes on with the
    // failure recorded. The extra frame after arrival lets the new room run once before anything
    // is checked.
    void go(const std::string& name) {
        room_goto_ext(room_id(name), 0, true);
        ASSERT_TRUE(arrive(g, name));
        g.frames(1);
    }
};
} // namespace

TEST_F(Background, BackButtonInEveryListedRoomAtTheVisibleCorner) {
    EXPECT_EQ(bg().depth, 2);
    EXPECT_TRUE(bg().track_back_key);
    for (int rm : global.back_button_rooms) {
        const std::string name = room_get_name(rm);
        SCOPED_TRACE(name);
        // The change takes effect at the end of the first frame, so the second is the first one
        // run in the new room.
        room_goto(rm);
        g.frames(2);
        ASSERT_EQ(instance_number<obj_btnBack>(), 1);
        auto* b = instance_find<obj_btnBack>();
        // These two rooms have the button in the left corner, the others in the right one, 60
        // units in from each edge.
        const bool left = name == "rm_platformer" || name == "rm_menu_platformer";
        // The race's camera follows its car and takes the button and the background along; the
        // platformer's level scrolls its view, and the button rides along at its corner.
        const bool follows = name == "rm_g14_race";
        const bool scrolls = name == "rm_platformer";
        // How far the race's camera has moved the view. It is zero in the other rooms, so the same
        // expectations for the button and the background serve them all.
        const double cx = follows ? view0().x - global.deltaW : 0,
                     cy = follows ? view0().y - global.deltaH : 0;
        if (scrolls) {
            // In the platformer the button is measured from the live view, while the background is
            // still expected at 512, 287.
            EXPECT_DOUBLE_EQ(b->x, view0().x + 60);
            EXPECT_DOUBLE_EQ(b->y, view0().y + 60);
        } else {
            EXPECT_NEAR(b->x, (left ? global.view_x + 60 : global.view_x2 - 60) + cx, 1e-9);
            EXPECT_NEAR(b->y, global.view_y + 60 + cy, 1e-9);
        }
        EXPECT_EQ(b->depth, -9999);
        EXPECT_NEAR(bg().x, 512 + cx, 1e-9);
        EXPECT_NEAR(bg().y, 287 + cy, 1e-9);
    }
    // The loop above checks just what the list holds, so a room lost from the list would pass
    // unseen without this count.
    EXPECT_EQ(global.back_button_rooms.size(), 35u);
    for (const char* name : {"rm_menu", "rm_parental", "rm_langSel", "rm_universal_inter"}) {
        room_goto(room_id(name));
        g.frames(2);
        EXPECT_EQ(instance_number<obj_btnBack>(), 0) << name;
    }
}

TEST_F(Background, PicturesByTheTableOthersKeepTheirs) {
    struct Case {
        const char* room;
        const char* name;
    };
    // The gallery and the coloring room share one picture, so two rows name the same sprite.
    for (Case c : {Case{"rm_fishing", "spr_g4_bg_fishing"}, Case{"rm_g14_race", "spr_race_bg"},
                   Case{"rm_g15_gallery", "spr_coloring_bg"}, Case{"rm_g15_colloring", "spr_coloring_bg"},
                   Case{"rm_parental", "spr_bg_blur"}, Case{"rm_menu", "spr_bg"}}) {
        SCOPED_TRACE(c.room);
        go(c.room);
        EXPECT_EQ(bg().sprite_index, named_sprite(c.name));
        EXPECT_TRUE(sprite_exists(bg().sprite_index));
    }
    // The dinosaur pictures come with their pack: before it, the placeholder.
    go("rm_map_puzzle");
    EXPECT_EQ(bg().sprite_index, spr_gear);
    // A room outside the table keeps what obj_bg has (its controller replaces it).
    const int mine = shell_test_square(10, 10);
    // A sprite made for this test is put in place first: finding it again after the room change
    // shows that the background did not write its own.
    bg().sprite_index = mine;
    go("rm_inf_sborka");
    EXPECT_EQ(bg().sprite_index, mine);
}

TEST_F(Background, MusicTableAndItsRules) {
    struct Case {
        const char* room;
        const char* music;
    };
    const std::vector<Case> cases{
        {"rm_menu_platformer", "snd/snd_menu_music.ogg"},
        {"rm_rocket_control", "snd/snd_music_space.ogg"},
        {"rm_jump", ""},
        {"rm_gm_stock", "snd/snd_music_island_1.ogg"},
        {"rm_g5_cabine", "snd/snd_music_island_0.ogg"},
        {"rm_egg_puzzle", "snd/snd_music_dino.ogg"},
        {"rm_wagons_mech", "snd/snd_music_trains.ogg"},
        {"room_g13", "snd/snd_music_delivery.ogg"},
        {"rm_g14_race", "snd/snd_music_action_repair.ogg"},
        {"rm_g15_colloring", "snd/snd_music_coloring.ogg"},
        {"rm_platformer", ""},
        {"rm_fishing", ""},
        {"rm_parental", "snd/snd_menu_music.ogg"},
    };
    global.cur_coloring = 1; // the coloring room shows a picture, as after the gallery's tap
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // The table is asked directly and the background is checked after the move, so a wrong
        // table entry can be told from a wrong use of it.
        EXPECT_EQ(get_room_music(room_id(c.room)), c.music);
        go(c.room);
        EXPECT_EQ(bg().music_name, c.music);
        // The std::string makes this a comparison of contents; two plain character pointers would
        // be compared by address.
        EXPECT_EQ(audio_is_playing(bg().music), std::string(c.music) != "");
    }
    // Two dinosaur rooms: one music, not restarted.
    go("rm_stones_break");
    // The handle identifies the playing voice. The same handle in the second room, with its
    // position past 0.4, rules out both a new voice and a rewind of the old one.
    const int dino = bg().music;
    g.frames(30);
    go("rm_cleaning_finds");
    EXPECT_EQ(bg().music, dino);
    EXPECT_GT(audio_sound_get_track_position(dino), 0.4);
    // A room's voice given back while it still sounds (faded out) is freed when it ends.
    ASSERT_TRUE(g.run_until([] { return stream_release_pending() == 0; }, 300));
    g.frames(100); // a room's voice plays out silently before its stream goes
    int voices = 0; // the room's own game may be speaking
    // Adds 1 for each speaking voice that has a stream. Taking these off the total leaves one
    // stream, that of the room's music.
    with<obj_fsnd>([&](obj_fsnd& v) { voices += v.stream >= 0; });
    EXPECT_EQ(audio_stream_count() - voices, 1) << "the streams of stopped music are freed";
}

TEST_F(Background, SwitchesStopAndRestartTheMusic) {
    auto* s = instance_create<obj_btnSound>(300, 300);
    auto* m = instance_create<obj_btnMusic>(300, 400);
    // Kept to tell a restart from a resumed voice: after the sound comes back the music must have
    // another handle.
    const int first = bg().music;
    // User event 15 is the button's action, so calling it skips the press and its animation.
    // Switching the sound off also stops the music, although music has a switch of its own.
    event_user(*s, 15);
    EXPECT_EQ(global.sound, 0);
    EXPECT_EQ(bg().music_name, "");
    EXPECT_FALSE(audio_is_playing(first));
    EXPECT_EQ(read_json(g.save("setting.json"))["sound"], 0);
    EXPECT_TRUE(g.platform().analytics().sent("parent_corner", {{"action", "btn_sound"}}));
    event_user(*s, 15);
    EXPECT_EQ(bg().music_name, "snd/snd_menu_music.ogg");
    EXPECT_NE(bg().music, first) << "started again from its beginning";
    // The sound is on again here, so the silence that follows is the music switch's doing alone.
    event_user(*m, 15);
    EXPECT_EQ(global.music, 0);
    EXPECT_EQ(bg().music_name, "");
    EXPECT_TRUE(g.platform().analytics().sent("parent_corner", {{"action", "music"}}));
    // A room change normally picks music from the table; with the switch off it must leave the
    // name empty.
    go("rm_inf_sborka");
    EXPECT_EQ(bg().music_name, "") << "no music anywhere while it is off";
    EXPECT_EQ(read_json(g.save("setting.json"))["music"], 0);
}

TEST_F(Background, OtherGamesOpensTheDeveloperPageOnlineOnly) {
    service_settings().developer_page_other = "https://example.com/dev";
    auto* o = instance_create<obj_btnOther>(300, 300);
    EXPECT_EQ(o->text_offset_x, 15);
    event_user(*o, 15);
    ASSERT_EQ(g.platform().device().log().urls.size(), 1u);
    EXPECT_EQ(g.platform().device().log().urls[0], "https://example.com/dev");
    EXPECT_TRUE(g.platform().analytics().sent("parent_corner", {{"action", "btn_other_game"}}));
    g.platform().device().set_online(false);
    // Cleared so that the check below sees the offline press alone. The device log is not cleared,
    // which is why its count has to stay at 1.
    g.platform().analytics().clear();
    event_user(*o, 15);
    EXPECT_EQ(g.platform().device().log().urls.size(), 1u);
    EXPECT_EQ(instance_number<obj_dlg>(), 1);
    EXPECT_FALSE(g.platform().analytics().sent("parent_corner"));
    // The settings outlive this test's game, so the address is taken out again.
    service_settings().developer_page_other.clear();
}

TEST_F(Background, MenuBackKeyWaitsForDialogsWindowsAndPresses) {
    // During a tile's press.
    auto* t = instance_find<obj_menu_game_button>();
    // The tile is released after one frame and its press animation is still running when the back
    // key arrives, so no dialog may open. The ten frames afterwards let that press run on before
    // the next case.
    g.press(0, t->x, t->y);
    g.frames(1);
    g.release(0, t->x, t->y);
    g.key(vk_backspace);
    EXPECT_EQ(instance_number<obj_dlg>(), 0);
    g.frames(10);
    // While a promotion or install-offer window is open.
    const auto registered = shell_hooks().promo_or_offerwall_open;
    // Pretends that a window is open. The registered hook must come back before the next key: the
    // dialog opening then shows that the open window was what held it back.
    shell_hooks().promo_or_offerwall_open = [] { return true; };
    g.key(vk_backspace);
    EXPECT_EQ(instance_number<obj_dlg>(), 0);
    shell_hooks().promo_or_offerwall_open = registered;
    g.key(vk_backspace);
    EXPECT_EQ(instance_number<obj_dlg>(), 1);
    // Outside the menu it does nothing.
    dlg_close_all();
    // The dialog opened above was closed first, so a count of 0 here speaks for this room's back
    // key.
    room_goto(room_id("rm_parental"));
    g.frames(2);
    g.key(vk_backspace);
    EXPECT_EQ(instance_number<obj_dlg>(), 0);
}

TEST_F(Background, BackButtonLeadsFromColoringToItsGalleryAndOnTheBackKeyAtOnce) {
    global.cur_coloring = 1;
    // The destination depends on the room being left: coloring leads to its gallery, fishing
    // straight to the menu.
    go("rm_g15_colloring");
    g.key(vk_backspace);
    // Checked before the room change is awaited, while a click started by the key could still be
    // heard.
    EXPECT_FALSE(audio_is_playing(sound_asset("fx_button"))) << "no click on the back key";
    ASSERT_TRUE(arrive(g, "rm_g15_gallery"));
    go("rm_fishing");
    g.key(vk_backspace);
    ASSERT_TRUE(arrive(g, "rm_menu"));
}

TEST_F(Background, OtherGamesLabelShrinksToFitAndStopsAtItsSmallestSize) {
    auto* roomy = instance_create<obj_btnOther>(300, 300);
    ASSERT_TRUE(sprite_exists(roomy->text));
    // The label has to be more than 40 units narrower than the button's picture.
    EXPECT_LT(sprite_get_width(roomy->text), sprite_get_width(roomy->sprite_index) - 40);
    const double roomy_size = roomy->label_size;

    // A picture too narrow for any label: the shrinking ends at the smallest size, with a label.
    const auto dir = g.save_dir() / "narrow";
    // Creates the folder and its sprites subfolder, which must exist before the picture can be
    // saved there.
    std::filesystem::create_directories(dir / "sprites");
    const int surf = surface_create(30, 20);
    ASSERT_TRUE(surface_save(surf, (dir / "sprites/spr_btn_pc.png").string()));
    surface_free(surf);
    // Removing the loaded sprite makes the next button read its picture from the assets root,
    // which points at the narrow folder just for that one creation.
    sprite_delete(builtin_sprite("spr_btn_pc"));
    const std::string root = assets_root();
    assets_root_set(dir.string());
    auto* narrow = instance_create<obj_btnOther>(300, 400);
    assets_root_set(root);
    EXPECT_EQ(sprite_get_width(narrow->sprite_index), 30);
    // With the margin of 40 a picture 30 wide leaves 30 - 40 = -10 for the label. No size can meet
    // that, so the lower limit has to end the shrinking.
    EXPECT_DOUBLE_EQ(narrow->label_size, obj_btnOther::label_min_size);
    EXPECT_TRUE(sprite_exists(narrow->text));
    EXPECT_GE(roomy_size, narrow->label_size);
    sprite_delete(narrow->sprite_index); // the next button reads the stand-in again
}

// The menu's built-in pictures give their texture places back while the child plays elsewhere and
// show the same pixels when the menu comes back.
TEST(BuiltInPictures, TheMenusGoWhileAnotherRoomPlaysAndComeBackTheSame) {
    // Drawing is not switched off as in the fixture above, since the test depends on pictures
    // being drawn.
    TestGame g{{.window_w = 2400, .window_h = 1080}, later_launch};
    ASSERT_TRUE(boot_to_menu(g));
    std::vector<int> drawn;
    std::vector<long long> before;
    // Notes each picture's last use. After five frames of the menu, those whose mark has risen are
    // the ones it draws, and the rest are left out of the test.
    for (const char* name : {"spr_load", "spr_btn_get_offerwall", "spr_z2_icon"})
        before.push_back(gfx_internal::sprite_data(builtin_sprite(name))->frames->used);
    g.frames(5);
    int i = 0;
    for (const char* name : {"spr_load", "spr_btn_get_offerwall", "spr_z2_icon"}) {
        const int spr = builtin_sprite(name);
        // The index i walks the earlier marks in step with the names, so both loops must list the
        // same names in the same order.
        if (gfx_internal::sprite_data(spr)->frames->used > before[size_t(i++)]) drawn.push_back(spr);
    }
    ASSERT_FALSE(drawn.empty()) << "the menu draws one of them";
    std::vector<std::vector<uint8_t>> alpha(drawn.size());
    for (size_t k = 0; k < drawn.size(); ++k) {
        int w = 0, h = 0;
        // Copies the pixels while they are still loaded, as the reference for the comparison after
        // the return.
        ASSERT_TRUE(sprite_frame_alpha(drawn[k], 0, alpha[k], w, h));
    }

    for (const char* room_name : {"rm_g15_gallery", "rm_parental"}) {
        room_goto_ext(room_id(room_name), 0, true);
        ASSERT_TRUE(arrive(g, room_name));
        // Two rooms of 130 frames each keep the menu's pictures unused for at least 260 frames
        // before their release is checked.
        g.frames(130);
    }
    for (int spr : drawn)
        EXPECT_TRUE(gfx_internal::sprite_data(spr)->frames->released);

    room_goto_ext(room_id("rm_menu"), 0, true);
    ASSERT_TRUE(arrive(g, "rm_menu"));
    g.frames(2);
    for (size_t k = 0; k < drawn.size(); ++k) {
        // Read before the pixels are fetched, so that it shows what the return to the menu did and
        // not an effect of the fetch.
        EXPECT_FALSE(gfx_internal::sprite_data(drawn[k])->frames->released);
        std::vector<uint8_t> again;
        int w = 0, h = 0;
        ASSERT_TRUE(sprite_frame_alpha(drawn[k], 0, again, w, h));
        EXPECT_EQ(again, alpha[k]);
    }
}
