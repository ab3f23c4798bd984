// The dialogs over the menu: layouts by name, the ways to close them, and "start_lang", which
// only its own buttons close.
#include <gtest/gtest.h>

#include <map>

#include "engine/input/input.h"
#include "services/ui_hooks.h"
#include "shell/dlg_widgets.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_btn_close.h"
#include "shell/obj_dlg.h"
#include "shell/obj_screen_locker.h"
#include "shell/shell_hooks.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/pack_without.h"

namespace {
// Each test starts with a fresh game booted to the menu, with drawing off. The text hook is
// swapped for a table of plain squares, one per entry, so a widget's sprite can be turned back
// into the entry it shows.
struct Dialogs : ::testing::Test {
    TestGame g{{.draw = false}, later_launch};
    std::map<int, int> text_sprites; // entry -> a sprite standing in for its text
    std::function<int(int)> saved_spr_text;
    void SetUp() override {
        ASSERT_TRUE(boot_to_menu(g));
        g.frames(2);
        saved_spr_text = service_ui().spr_text;
        for (int e : {6, 7, 8, 10, 11, 14, 17, 18, 19, 20})
            text_sprites[e] = shell_test_square(120, 30);
        // The lambda reads the fixture's own map through this, so it must not stay installed after
        // the test. An entry outside the table gets -1.
        service_ui().spr_text = [this](int e) { return text_sprites.count(e) ? text_sprites[e] : -1; };
    }
    // The hook lives outside the fixture, so it is put back before text_sprites goes.
    void TearDown() override { service_ui().spr_text = saved_spr_text; }
    // The frame after dlg_open lets the dialog build its widgets, so callers can look them up at
    // once. The position 10, 10 is far from the centre on purpose, as the layout test expects the
    // dialog to ignore it.
    obj_dlg* open(const std::string& name) {
        obj_dlg* d = dlg_open(name, 10, 10, -100);
        g.frames(1);
        return d;
    }
    // Reverse lookup, which needs a separate sprite for each entry. It gives -1 for a sprite that
    // is not in the table.
    int entry_of(int spr) {
        for (auto& [e, s] : text_sprites)
            if (s == spr) return e;
        return -1;
    }
    // Counts cannot be negative, so the sum is 0 just when none of these kinds is left.
    bool all_gone() {
        return instance_number<obj_dlg>() + instance_number<obj_dlg_btn>() + instance_number<obj_dlg_text>() +
                   instance_number<obj_screen_locker>() + instance_number<obj_btn_close>() ==
               0;
    }
};

// What a widget should look like: its offset from the dialog's centre, its ind, and the entry its
// text sprite stands for.
struct Placed {
    double dx, dy;
    int ind, entry;
};
} // namespace

TEST_F(Dialogs, LayoutsByName) {
    struct Case {
        std::string name;
        double scale;
        bool close_button, back_key;
        std::vector<Placed> buttons;
        Placed text;
    };
    const std::vector<Case> cases{
        {"no_inet", 0.9, true, true, {{0, 75, 3, 7}}, {0, 17, 2, 8}},
        {"exit", 0.9, true, true, {{0, 70, 2, 7}}, {0, -40, 1, 14}},
        {"rate_us", 0.9, true, true, {{-120, 70, 0, 6}, {120, 70, 1, 10}}, {0, -30, 0, 11}},
        {"start_lang",
         1.0,
         false,
         false,
         {{-145, 80, 4, 17}, {0, -10, 5, 18}, {145, 80, 6, 19}},
         {0, -80, 3, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_dlg* d = open(c.name);
        EXPECT_DOUBLE_EQ(d->x, room_width / 2.0) << "centred whatever the creator gave";
        EXPECT_DOUBLE_EQ(d->y, room_height / 2.0);
        EXPECT_EQ(d->depth, -200);
        EXPECT_DOUBLE_EQ(d->image_xscale, c.scale);
        EXPECT_EQ(d->track_back_key, c.back_key);
        EXPECT_EQ(instance_number<obj_btn_close>(), c.close_button ? 1 : 0);
        auto* lock = instance_get_as<obj_screen_locker>(d->scr);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->depth, -199);
        // A locker that names the dialog goes with one that a tap beside can close. For start_lang
        // it holds noone, and such a tap leaves the dialog open.
        EXPECT_EQ(lock->obj, c.close_button ? d->id : noone);
        if (auto* close = instance_get_as<obj_btn_close>(d->ist)) {
            EXPECT_EQ(close->depth, -201);
            // The frame's right edge, from the picture's width and origin at scale 0.9. The scale
            // can be fixed here because each case with a close button has 0.9. A picture 600 wide
            // with its origin in the middle reaches 300 * 0.9 = 270, which puts the button 248
            // right of the centre.
            const double right =
                d->x + (sprite_get_width(d->sprite_index) - sprite_get_xoffset(d->sprite_index)) * 0.9;
            EXPECT_DOUBLE_EQ(close->x, right - 22) << "at the (possibly new) frame's corner";
        }
        auto buttons = all_of<obj_dlg_btn>();
        // A hard stop, because the loop indexes both lists. They are compared by position, so the
        // table must list buttons in the order all_of returns them.
        ASSERT_EQ(buttons.size(), c.buttons.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_DOUBLE_EQ(buttons[i]->x - d->x, c.buttons[i].dx) << i;
            EXPECT_DOUBLE_EQ(buttons[i]->y - d->y, c.buttons[i].dy) << i;
            EXPECT_EQ(buttons[i]->ind, c.buttons[i].ind);
            EXPECT_EQ(entry_of(buttons[i]->spr), c.buttons[i].entry);
            EXPECT_EQ(buttons[i]->depth, -201);
            EXPECT_TRUE(buttons[i]->use != nullptr);
        }
        auto texts = all_of<obj_dlg_text>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_DOUBLE_EQ(texts[0]->x - d->x, c.text.dx);
        EXPECT_DOUBLE_EQ(texts[0]->y - d->y, c.text.dy);
        EXPECT_EQ(texts[0]->ind, c.text.ind);
        EXPECT_EQ(entry_of(texts[0]->spr_text), c.text.entry);
        EXPECT_EQ(texts[0]->col, 2711714);
        EXPECT_EQ(texts[0]->depth, -202);
        // Clears the dialog before the next case, whose counts would otherwise include these
        // widgets.
        dlg_close_all();
        g.frames(1);
        EXPECT_TRUE(all_gone());
    }
}

TEST_F(Dialogs, ClosedByItsButtonTheCloseButtonATapBesideAndTheBackKey) {
    const std::vector<std::string> ways{"ok", "close", "beside", "back key"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        obj_dlg* d = open("no_inet");
        if (way == "ok") {
            auto* b = instance_find<obj_dlg_btn>();
            g.touch(0, b->x, b->y);
            // The button's press plays out over several frames, so its effect is awaited. The tap
            // beside and the back key are checked without extra frames.
            g.frames(8);
        } else if (way == "close") {
            auto* c = instance_get_as<obj_btn_close>(d->ist);
            g.touch(0, c->x, c->y);
            g.frames(8);
        } else if (way == "beside") {
            g.touch(0, 60, 530);
        } else {
            g.key(vk_backspace);
        }
        EXPECT_TRUE(all_gone());
        // The input that closed the dialog must not also take the menu behind it to another room.
        EXPECT_EQ(g.current_room_name(), "rm_menu");
    }
}

TEST_F(Dialogs, FrameAndTextTakeTapsAndDoNothing) {
    obj_dlg* d = open("exit");
    auto* t = instance_find<obj_dlg_text>();
    g.touch(0, t->x, t->y);
    // The exit frame is 600 by 380, so at 0.9 it reaches 270 sideways and 171 up. This point is
    // inside it, and clear of the close button at 248 right and 149 up.
    g.touch(0, d->x + 200, d->y - 120); // the frame, away from the widgets
    // Long enough for a delayed button action to show, as the other tests wait 8 frames for one.
    g.frames(10);
    EXPECT_EQ(instance_number<obj_dlg>(), 1);
    EXPECT_FALSE(game_ended());
}

TEST_F(Dialogs, ExitButtonEndsTheGame) {
    open("exit");
    auto* b = instance_find<obj_dlg_btn>();
    g.touch(0, b->x, b->y);
    g.frames(8);
    EXPECT_TRUE(game_ended());
}

TEST_F(Dialogs, StartLangIgnoresTheBackKeyAndTapsBeside) {
    const ShellHooks kept = shell_hooks(); // the game's own hooks, put back below
    int english = 0;
    // The lambda counts in a local variable, so it has to be replaced before the test returns.
    shell_hooks().scr_def_lang = [&] { ++english; };
    obj_dlg* d = open("start_lang");
    g.key(vk_backspace);
    g.touch(0, 60, 530);
    g.frames(5);
    EXPECT_TRUE(instance_exists(d->id));
    EXPECT_EQ(instance_number<obj_dlg_btn>(), 3);
    // In the bare menu the back key opens the exit dialog, so a count of 2 would mean the menu had
    // acted as well.
    EXPECT_EQ(instance_number<obj_dlg>(), 1)
        << "the back key reached the menu behind, which waits for dialogs";
    auto buttons = all_of<obj_dlg_btn>();
    g.touch(0, buttons[1]->x, buttons[1]->y);
    g.frames(8);
    // The checks since the swap are EXPECTs, which do not leave the test on failure, so this line
    // is still reached.
    shell_hooks().scr_def_lang = kept.scr_def_lang;
    EXPECT_EQ(english, 1);
}

TEST_F(Dialogs, DialogButtonShrinksItsPictureNotItsLabel) {
    open("rate_us");
    auto* b = all_of<obj_dlg_btn>()[1];
    g.touch(0, b->x, b->y);
    // Read straight after the touch, with no further frame, while the picture is still pressed in.
    EXPECT_NEAR(b->image_xscale, 0.94, 1e-9);
    EXPECT_EQ(b->scl, 1);
    g.frames(7);
    EXPECT_DOUBLE_EQ(b->image_xscale, 1);
}

TEST_F(Dialogs, OneCloseRemovesEveryOpenDialog) {
    open("no_inet");
    open("exit");
    // Each dialog brings its own locker, so one tap has two of them to clear.
    ASSERT_EQ(instance_number<obj_screen_locker>(), 2);
    g.touch(0, 60, 530);
    EXPECT_TRUE(all_gone());
}

TEST_F(Dialogs, UnknownNameLeavesAClosableEmptyFrame) {
    obj_dlg* d = open("nonsense");
    EXPECT_EQ(instance_number<obj_dlg_btn>(), 0);
    EXPECT_TRUE(instance_exists(d->ist));
    g.key(vk_backspace);
    EXPECT_TRUE(all_gone());
}

TEST_F(Dialogs, BuiltOnceWhenTheCreatorAlsoBuildsAtOnce) {
    obj_dlg* d = dlg_open("no_inet");
    // Builds the widgets before the first frame. The dialog's own build in the frames that follow
    // must then add nothing, or the counts below would be 2.
    event_user(*d, 1);
    g.frames(3);
    EXPECT_EQ(instance_number<obj_dlg_btn>(), 1);
    EXPECT_EQ(instance_number<obj_dlg_text>(), 1);
}

TEST_F(Dialogs, BackKeyInTheMenuOpensExitAndASecondOneClosesIt) {
    g.key(vk_backspace);
    g.frames(1);
    ASSERT_EQ(instance_number<obj_dlg>(), 1);
    EXPECT_EQ(instance_find<obj_dlg>()->name, "exit");
    // With a dialog open the same key closes it, and must not open another exit dialog in its
    // place.
    g.key(vk_backspace);
    EXPECT_TRUE(all_gone());
}

TEST_F(Dialogs, InAGameRoomTheBackKeyGoesToTheBackButtonFirst) {
    room_goto(room_id("rm_fishing"));
    g.frames(2);
    ASSERT_EQ(instance_number<obj_btnBack>(), 1);
    // The dialog opens over the back button, so both could take the key. Arriving in the menu
    // shows that the button got it.
    open("no_inet");
    g.key(vk_backspace);
    ASSERT_TRUE(arrive(g, "rm_menu"));
}

// Without the frame pictures a dialog keeps its frame's layout: the close button at the frame's
// corner, and a tap on the frame, away from the placeholder, leaves it open.
TEST(DialogsWithoutFrames, KeepTheFramesCloseButtonAndTakeTapsOnTheFrame) {
    // Declared before the game because the launch callback uses it by reference, and so that it is
    // destroyed after the game.
    PackWithout p{"sprites/spr_dlg.png", "sprites/spr_no_inet.png"};
    TestGame g({.draw = false}, [&](const std::filesystem::path& save) {
        later_launch(save);
        p.use();
    });
    ASSERT_TRUE(boot_to_menu(g));
    // The sizes of the frames that are left out, written here because the placeholder's own size
    // would give a different corner.
    struct Frame {
        std::string name;
        int w, h;
    };
    for (const Frame& f : {Frame{"exit", 600, 380}, Frame{"no_inet", 500, 320}}) {
        SCOPED_TRACE(f.name);
        obj_dlg* d = dlg_open(f.name);
        g.frames(2);
        EXPECT_EQ(d->sprite_index, spr_gear);
        auto* close = instance_get_as<obj_btn_close>(d->ist);
        ASSERT_NE(close, nullptr);
        // For exit this is 300 * 0.9 - 22 = 248 right of the centre and 190 * 0.9 - 22 = 149 above
        // it. For no_inet it is 203 and 122.
        EXPECT_DOUBLE_EQ(close->x, d->x + f.w / 2.0 * 0.9 - 22);
        EXPECT_DOUBLE_EQ(close->y, d->y - f.h / 2.0 * 0.9 + 22);
        // Inside the scaled frame, which reaches 0.45 of its size each way. For exit the tap is
        // 240 left and 152 down, within 270 and 171.
        g.touch(0, d->x - f.w * 0.4, d->y + f.h * 0.4);
        g.frames(10);
        EXPECT_EQ(instance_number<obj_dlg>(), 1);
        g.touch(0, close->x, close->y);
        g.frames(10);
        EXPECT_EQ(instance_number<obj_dlg>(), 0);
    }
    EXPECT_TRUE(g.debug_has("built-in sprite missing: spr_dlg"));
    EXPECT_TRUE(g.debug_has("built-in sprite missing: spr_no_inet"));
}
