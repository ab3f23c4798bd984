// The level menu: where the column rests for the saved stage, the voice from the main menu, and the
// finish sequence of a newly finished stage (thumbs-up, check mark, scroll, "stgmenu" saved once).
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_instance.h"
#include "games/platformer/obj_fox_menu_controler.h"
#include "shell/obj_btnBack.h"
#include "shell/sound_manager.h"
#include "tests/games/platformer/platformer_fixture.h"

namespace {
std::string menu_sav(int stg, int stgmenu) {
    return R"({"stg":)" + std::to_string(stg) + R"(,"stgmenu":)" + std::to_string(stgmenu) + "}";
}

obj_fox_menu_controler* menu() { return instance_find<obj_fox_menu_controler>(); }

std::string fox_anim() {
    auto* f = instance_find<obj_fox_menu>();
    return f && f->skeleton() ? f->skeleton()->animation() : "";
}

// From the main menu by the fox tile, stopped in the frame the menu was made.
bool to_menu(Platf& p) {
    if (!p.boot()) return false;
    p.g.touch(0, 420, 110);
    return p.g.run_until([] { return menu() != nullptr; }, 300);
}

bool voice_playing(const char* name) { return global.sound_manager->_is_playing(name); }
} // namespace

TEST(PlatformerLevelMenu, AVisitWithoutANewFinishRestsOnTheCurrentStage) {
    struct Case {
        std::string sav;
        double scroll;
    } cases[] = {
        {"", -10},                        // first visit: panel 0 at the top
        {menu_sav(5, 5), -160 * 5 + 150}, // panels 4 and 5
        {menu_sav(10, 10), -1290},        // from ten on, panels 8 and 9
        {menu_sav(11, 10), -1290},        // past the last: no finish any more
        {menu_sav(3, 7), -160 * 3 + 150}, // a menu stage ahead of the game's is no finish
    };
    for (const Case& c : cases) {
        Platf p(c.sav);
        ASSERT_TRUE(to_menu(p)) << c.sav;
        EXPECT_DOUBLE_EQ(menu()->scroll_val_y, c.scroll) << c.sav;
        p.g.frames(30);
        EXPECT_DOUBLE_EQ(menu()->scroll_val_y, c.scroll) << c.sav;
        EXPECT_EQ(menu()->counter, 0) << c.sav;
        EXPECT_EQ(fox_anim(), "idle_up");
        EXPECT_TRUE(voice_playing("healplatf/ph1")) << "from the main menu";
        EXPECT_FALSE(voice_playing("healplatf/ph2"));
        if (c.sav.empty()) {
            EXPECT_FALSE(std::filesystem::exists(p.g.save(platf_save_file))) << "a visit writes nothing";
        }
    }
}

TEST(PlatformerLevelMenu, ANewFinishStrokesTheMarkScrollsOnePanelAndSavesTheMenuStage) {
    struct Case {
        int stg;
        double first, last; // the column's rest before and after the scroll
    } cases[] = {{5, -490, -650}, {1, -10, -10}, {10, -1290, -1290}};
    for (const Case& c : cases) {
        Platf p(menu_sav(c.stg, c.stg - 1));
        ASSERT_TRUE(to_menu(p));
        auto* m = menu();
        EXPECT_DOUBLE_EQ(m->scroll_val_y, c.first) << c.stg;
        EXPECT_EQ(m->counter, 0);
        // A frame later: the thumbs-up, the voice and the stroke.
        p.g.frames(1);
        EXPECT_EQ(fox_anim(), "thumbs_up");
        EXPECT_TRUE(voice_playing("healplatf/ph2"));
        EXPECT_FALSE(voice_playing("healplatf/ph1"));
        EXPECT_DOUBLE_EQ(platf().stage, c.stg);
        EXPECT_EQ(read_json(p.g.save(platf_save_file))["stgmenu"], c.stg - 1) << "saved when the scroll ends";
        int stroke = 1;
        while (m->counter > 0 && stroke < 40) {
            p.g.frames(1);
            ++stroke;
        }
        EXPECT_EQ(stroke, 17) << "the check mark's frames";
        ASSERT_TRUE(
            p.g.run_until([&] { return read_json(p.g.save(platf_save_file))["stgmenu"] == c.stg; }, 120))
            << c.stg;
        EXPECT_NEAR(m->scroll_val_y, c.last, 1) << c.stg;
        EXPECT_EQ(m->scroll_next_enemy, 0);
        p.g.frames(60);
        EXPECT_NEAR(m->scroll_val_y, c.last, 1) << "it stays";
        EXPECT_TRUE(p.g.run_until([] { return fox_anim() == "idle_up"; }, 60)) << "back after the thumbs-up";
    }
}

TEST(PlatformerLevelMenu, LeavingAndComingBackShowsNoNewFinish) {
    Platf p(menu_sav(5, 4));
    ASSERT_TRUE(to_menu(p));
    ASSERT_TRUE(p.g.run_until([&] { return read_json(p.g.save(platf_save_file))["stgmenu"] == 5; }, 200));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    p.g.touch(0, back->x, back->y);
    ASSERT_TRUE(p.g.run_until_room(room_id("rm_menu"), 400)) << p.g.current_room_name();
    p.g.frames(20);
    p.g.touch(0, 420, 110);
    ASSERT_TRUE(p.g.run_until([] { return menu() != nullptr; }, 300));
    EXPECT_DOUBLE_EQ(menu()->scroll_val_y, -650);
    p.g.frames(20);
    EXPECT_EQ(menu()->counter, 0);
    EXPECT_EQ(fox_anim(), "idle_up");
    EXPECT_EQ(read_json(p.g.save(platf_save_file))["stgmenu"], 5);
}
