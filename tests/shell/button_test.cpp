// The button base through the touch pool: the press animation frame by frame, one action per
// press, the other buttons out of dispatch meanwhile, destroy mid-press, the back key; and the
// small relatives (close button, custom button, draggable, grid search).
#include <gtest/gtest.h>

#include "engine/io/json.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/scripted_ads.h"
#include "shell/obj_btn.h"
#include "shell/obj_btn_close.h"
#include "shell/obj_custom_button.h"
#include "shell/obj_drag.h"
#include "shell/obj_text.h"
#include "shell/place_btn_grid.h"
#include "shell/room_persistence.h"
#include "tests/shell/shell_fixture.h"

namespace {
// Records when its action runs. User event 15 is the action and other events are ignored;
// action_frame stays at -1 until the first action.
struct CountingBtn : obj_btn {
    int actions = 0;
    long long action_frame = -1;
    void on_user(int n) override {
        if (n != 15) return;
        ++actions;
        action_frame = engine_frame_count();
    }
};

// Not a button: a touch receiver that only counts presses.
struct Pad : mtObj {
    int presses = 0;
    void on_mt_press(int) override { ++presses; }
};

// The bases are built before the members, so BareShell is ready when the square sprite is made.
struct Buttons : BareShell, ::testing::Test {
    int square = shell_test_square();
    // The sprite is set after creation and replaces one chosen while creating, so the different
    // types share the same touch box.
    template <class T> T* make(double x, double y, double depth = -1) {
        auto* b = instance_create<T>(x, y, depth);
        b->sprite_index = square;
        return b;
    }
};
} // namespace

TEST_F(Buttons, PressAnimatesThenActsOnceInFrameNine) {
    auto* b = make<CountingBtn>(300, 300);
    const int plays_before = audio_playing_count();
    g.press(0, 300, 300);
    std::vector<double> scales;
    // The number of the frame about to run, which is the first frame of the press.
    long long first = g.frame();
    for (int f = 1; f <= 9; ++f) {
        g.frames(1);
        scales.push_back(b->scl);
        if (f == 1) {
            EXPECT_EQ(audio_playing_count(), plays_before + 1) << "fx_button plays on the press";
        }
        // Input given after one frame is seen by the next: the release falls in frame 3, the
        // second press in frame 4 and its release in frame 5, all inside the nine-frame animation.
        if (f == 2) g.release(0, 300, 300);
        if (f == 3) g.press(0, 300, 300); // a second tap meanwhile
        if (f == 4) g.release(0, 300, 300);
        if (f < 9) {
            EXPECT_EQ(b->actions, 0) << "frame " << f;
        }
    }
    // The first frame takes off 0.04, the next three 0.02 each, down to 0.90 in frame 4. Five
    // steps of 0.02 then lead back to 1.0 in frame 9.
    const std::vector<double> want{0.96, 0.94, 0.92, 0.90, 0.92, 0.94, 0.96, 0.98, 1.0};
    ASSERT_EQ(scales.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(scales[i], want[i], 1e-9) << "frame " << i + 1;
    EXPECT_EQ(b->actions, 1);
    // The first frame counts as number one, so the ninth is first + 8.
    EXPECT_EQ(b->action_frame, first + 8);
    EXPECT_FALSE(b->btn_frozen);
    EXPECT_EQ(b->btn_pos, 0);
    EXPECT_EQ(b->image_xscale, 1) << "the press never touches the image scale";
    // Long enough for a whole second animation, so a tap that had been stored would show up as
    // another action.
    g.frames(20);
    EXPECT_EQ(b->actions, 1) << "the tap during the animation did nothing";
}

TEST_F(Buttons, OtherButtonsAreOutOfDispatchUntilTheActionRuns) {
    auto* a = make<CountingBtn>(200, 300);
    // A lower depth lies on top: at -5 this button covers the pad at 0, and takes the touch while
    // it is enabled.
    auto* other = make<CountingBtn>(600, 300, -5);
    auto* pad = make<Pad>(600, 300, 0); // beneath the other button
    g.touch(0, 200, 300);               // frames 1 and 2 of a's press
    EXPECT_FALSE(other->mt_enable);
    EXPECT_TRUE(a->mt_enable);
    EXPECT_TRUE(pad->mt_enable) << "touch objects that are not buttons keep their state";
    // The locked button does not swallow the touch, which falls through to the pad at the same
    // point.
    g.touch(0, 600, 300); // frames 3 and 4: reaches the pad beneath
    EXPECT_EQ(pad->presses, 1);
    EXPECT_EQ(other->btn_pos, 0);
    // The two touches took two frames each, so 2 + 2 + 5 = 9.
    g.frames(5); // frame 9: a acts
    EXPECT_EQ(a->actions, 1);
    EXPECT_TRUE(other->mt_enable);
    g.touch(0, 600, 300); // frame 10 on: taken again
    EXPECT_GT(other->btn_pos, 0);
    EXPECT_EQ(pad->presses, 1);
}

TEST_F(Buttons, DestroyedMidPressNeverActsAndFreesTheOthers) {
    auto* a = make<CountingBtn>(200, 300);
    auto* other = make<CountingBtn>(600, 300);
    auto* outside = make<CountingBtn>(800, 300);
    outside->mt_enable = false; // taken out of dispatch by other code
    g.touch(0, 200, 300);
    ASSERT_FALSE(other->mt_enable);
    // The id is kept for the later check because the pointer must not be used once the instance is
    // gone.
    const int id = a->id;
    instance_destroy(a);
    // Checked without running a frame: the destroy itself has to unlock the others, since the
    // animation that would have done so no longer ends.
    EXPECT_TRUE(other->mt_enable);
    EXPECT_TRUE(outside->mt_enable) << "a removed button enables every button";
    g.frames(12);
    EXPECT_FALSE(instance_exists(id));
    g.touch(0, 600, 300);
    EXPECT_GT(other->btn_pos, 0);
}

TEST_F(Buttons, BackKeyActsAtOnceWithoutSoundOrShrink) {
    auto* plain = make<CountingBtn>(200, 300, -3);
    auto* back = make<CountingBtn>(600, 300, -2);
    back->track_back_key = true;
    const int plays_before = audio_playing_count();
    input_push_key(vk_backspace, true);
    // The action is expected in this very frame, without the nine-frame wait of a touch.
    long long f = g.frame();
    g.frames(1);
    input_push_key(vk_backspace, false);
    EXPECT_EQ(back->actions, 1);
    EXPECT_EQ(back->action_frame, f);
    EXPECT_EQ(back->scl, 1);
    EXPECT_EQ(back->btn_pos, 0);
    EXPECT_TRUE(plain->mt_enable);
    EXPECT_EQ(plain->actions, 0) << "only the button that takes the back key";
    EXPECT_EQ(audio_playing_count(), plays_before);
}

TEST_F(Buttons, SoundOffPressIsSilentAndOtherwiseTheSame) {
    global.sound = 0;
    auto* b = make<CountingBtn>(300, 300);
    const int plays_before = audio_playing_count();
    g.touch(0, 300, 300);
    EXPECT_EQ(audio_playing_count(), plays_before);
    EXPECT_LT(b->scl, 1) << "it shrinks as ever";
    EXPECT_TRUE(b->btn_frozen);
    // The touch took two frames, so this ends frame 8, and the single frame after it is the ninth,
    // in which the action runs.
    g.frames(6);
    EXPECT_EQ(b->actions, 0) << "the action waits for the animation, as ever";
    g.frames(1);
    EXPECT_EQ(b->actions, 1);
    EXPECT_EQ(b->scl, 1);
}

TEST_F(Buttons, KeptWhileItsRoomIsPersistent) {
    int other_room = [] {
        RoomDef def;
        def.name = "rm_shell_other_test";
        return room_register(def);
    }();
    auto* b = make<CountingBtn>(300, 300);
    // A position other than the one it was created with, so that a button made anew could not pass
    // for the kept one.
    b->x = 123;
    const int id = b->id;
    room_set_persistent(room, true);
    room_goto(other_room);
    g.frames(1);
    // While its room is left, a kept instance cannot be found by id; it can be again once the room
    // returns.
    EXPECT_FALSE(instance_exists(id));
    room_goto(shell_bare_room());
    g.frames(1);
    ASSERT_TRUE(instance_exists(id));
    EXPECT_EQ(instance_get(id)->x, 123);
    // The current room loses its persistence before it is left, so this second departure destroys
    // the button.
    room_set_persistent(room, false);
    room_goto(other_room);
    g.frames(1);
    room_goto(shell_bare_room());
    g.frames(1);
    EXPECT_FALSE(instance_exists(id)) << "an ordinary room end destroys it";
}

TEST_F(Buttons, CloseButtonNotifiesItsOwnerWhileItExists) {
    // Static because the member functions of a local class cannot use the enclosing function's
    // automatic variables. It therefore has to be cleared at the start.
    static std::vector<int> heard; // events of every owner, gone ones too
    heard.clear();
    struct Owner : Instance {
        void on_user(int n) override { heard.push_back(n); }
    };
    auto* owner = instance_create<Owner>(0, 0);
    // Of the same type as the owner: a notice sent to the whole type would put a second 3 in the
    // list.
    auto* bystander = instance_create<Owner>(0, 0);
    auto* close = make<obj_btn_close>(300, 300);
    close->obj = owner->id;
    close->ev = 3;
    event_user(*close, 15);
    EXPECT_EQ(heard, std::vector<int>{3});
    const int gone = owner->id;
    instance_destroy(owner);
    g.frames(1);
    // Points at an id that no longer exists, so the close button has to cope with an owner that
    // went before it.
    close->obj = gone;
    event_user(*close, 15);
    EXPECT_EQ(heard, std::vector<int>{3}) << "the owner is gone: nobody hears it";
    auto* none = make<obj_btn_close>(300, 300);
    EXPECT_EQ(none->obj, noone);
    event_user(*none, 15);
    EXPECT_EQ(heard, std::vector<int>{3}) << "without an owner nobody hears it";
    EXPECT_TRUE(instance_exists(bystander->id));
}

TEST_F(Buttons, CustomButtonRefusesOrActsAsItsCreatorSays) {
    auto* refusing = make<obj_custom_button>(200, 300);
    int asked = 0;
    // Returning false refuses the press before it begins: no click, no shrinking, and the other
    // button stays enabled.
    refusing->left_pressed_handler = [&](obj_custom_button&) {
        ++asked;
        return false;
    };
    auto* other = make<obj_custom_button>(600, 300);
    const int plays_before = audio_playing_count();
    g.touch(0, 200, 300);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(refusing->btn_pos, 0);
    EXPECT_TRUE(other->mt_enable);
    EXPECT_EQ(audio_playing_count(), plays_before);

    // No action: it sounds and shrinks, and nothing happens at the end.
    int steps = 0, destroyed = 0;
    other->step_handler = [&](obj_custom_button&) { ++steps; };
    other->destroy_handler = [&](obj_custom_button&) { ++destroyed; };
    g.touch(0, 600, 300);
    EXPECT_GT(other->btn_pos, 0);
    EXPECT_LT(other->scl, 1);
    EXPECT_EQ(audio_playing_count(), plays_before + 1) << "the click";
    EXPECT_FALSE(refusing->mt_enable) << "the others are locked while it acts";
    // Two frames of touch and eight here make ten, one more than the animation needs.
    g.frames(8);
    EXPECT_EQ(other->btn_pos, 0);
    EXPECT_TRUE(refusing->mt_enable);
    EXPECT_TRUE(instance_exists(other->id)) << "no action, nothing happened";
    int acted = 0;
    other->action = [&] { ++acted; };
    event_user(*other, 15);
    EXPECT_EQ(acted, 1);
    // The step handler runs during the animation too, so the ten frames since the touch give at
    // least ten steps.
    EXPECT_GE(steps, 10);
    instance_destroy(other);
    // No frame has run since the destroy, so the handler is called from within it.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Buttons, DragFollowsItsFingerAndKeepsBelowTheBanner) {
    auto* d = make<obj_drag>(300, 300);
    g.press(0, 310, 290);
    g.frames(1);
    EXPECT_TRUE(d->md);
    // The grip is the object's place minus the finger's: 300 - 310 = -10 across and 300 - 290 = 10
    // down. A finger at 410, 390 therefore puts the object at 400, 400.
    EXPECT_DOUBLE_EQ(d->md_x, -10);
    g.move(0, 410, 390);
    g.frames(1);
    EXPECT_DOUBLE_EQ(d->x, 400);
    EXPECT_DOUBLE_EQ(d->y, 400);

    // A banner of 200 x 80 view units at the top left: the box's top is pushed to its edge.
    global.banner_w = 200;
    global.banner_h = 80;
    g.platform().ads().banner_add();
    g.platform().ads().answer_banner_load(true);
    g.platform().ads().banner_set_visible(true);
    // The grip alone would give 50, 70. The square reaches 50 above its centre, so its top would
    // be at 20, under the banner; y is raised to 80 + 50 = 130 while x stays at 50.
    g.move(0, 60, 60);
    g.frames(1);
    EXPECT_DOUBLE_EQ(d->x, 50);
    EXPECT_DOUBLE_EQ(d->y, 80 + 50) << "top edge on the banner's lower edge";
    g.release(0, 60, 60);
    g.frames(1);
    EXPECT_FALSE(d->md);
    g.move(0, 500, 500);
    g.frames(1);
    EXPECT_DOUBLE_EQ(d->x, 50) << "let go: it stays";
}

TEST_F(Buttons, GridFindsTheFirstFreeCellColumnByColumn) {
    struct Blocker : Instance {};
    auto block = [&](double x, double y) {
        instance_create<Blocker>(x, y)->sprite_index = shell_test_square(10, 10);
    };
    block(100, 100);
    block(100, 200);
    // The arguments are the first cell, the steps across and down, then the columns and rows. Both
    // cells at x = 100 are blocked, so the search goes on to 150, 100.
    GridCell c = place_btn_grid<Blocker>(100, 100, 50, 100, 3, 2);
    EXPECT_TRUE(c.found);
    EXPECT_DOUBLE_EQ(c.x, 150);
    EXPECT_DOUBLE_EQ(c.y, 100);
    struct Case {
        int cols, rows;
        bool found;
        double x, y; // 0, 0 when nothing is free
    };
    // No columns or no rows means no cells, and one column of two rows is fully blocked. A third
    // row adds the free cell at y = 100 + 2 * 100 = 300.
    for (Case k : {Case{0, 2, false, 0, 0}, Case{3, 0, false, 0, 0}, Case{1, 2, false, 0, 0},
                   Case{1, 3, true, 100, 300}, Case{2, 1, true, 150, 100}}) {
        // A failed search also gives coordinates, 0 and 0, so a caller has to look at found before
        // using them.
        GridCell r = place_btn_grid<Blocker>(100, 100, 50, 100, k.cols, k.rows);
        EXPECT_EQ(r.found, k.found) << k.cols << "x" << k.rows;
        EXPECT_DOUBLE_EQ(r.x, k.x) << k.cols << "x" << k.rows;
        EXPECT_DOUBLE_EQ(r.y, k.y) << k.cols << "x" << k.rows;
    }
}

TEST_F(Buttons, LabelOwnsItsTextSprite) {
    auto* t = instance_create<obj_text>(0, 0);
    t->sprite_index = shell_test_square(8, 8);
    // Copied before the destroy, after which the label must not be read. The label deletes the
    // sprite it holds at that moment, even one assigned after creation, so a sprite shared with
    // others must not be given to it.
    const int spr = t->sprite_index;
    instance_destroy(t);
    EXPECT_FALSE(sprite_exists(spr));
}
