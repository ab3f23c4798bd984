// The slider hand of the driving game: the lever follows it, and every removal but a room change
// notifies the game.
#include "shell/hand_dnd.h"
#include "tests/shell/sound_fixture.h"

namespace {
// Drives the hand through fade-in, press, slide and removal by counting frames, and watches a
// lever at 300 and the recorder cb. hand() is looked up afresh because it turns null once the hand
// is gone.
struct Slider : SoundFixture {
    Instance* lever = instance_create<Listener>(300, 400);
    obj_helper_dnd* hand() { return instance_find<obj_helper_dnd>(); }
};
} // namespace

TEST_F(Slider, TheLeverFollowsAtFourPixelsAFrameAndTheGameHearsTheEnd) {
    hand_dnd(300, 400, 350, 400, lever->id, cb->id, 0, -10);
    EXPECT_DOUBLE_EQ(hand()->depth, -10);
    g.frames(5);
    EXPECT_DOUBLE_EQ(hand()->image_alpha, 1) << "faded in over five frames";
    g.frames(25);
    EXPECT_EQ(hand()->image_index, 1) << "pressing after half a second";
    int sliding = 0;
    // The path is 50 pixels at 4 a frame, so 12.5 rounds up to 13 frames. hand() is tested first
    // in case the hand goes while still pressed.
    while (hand() && hand()->image_index == 1) {
        g.frames(1);
        ++sliding;
    }
    EXPECT_NEAR(sliding, 13, 1);
    EXPECT_NEAR(lever->x, 350, 4.5);
    EXPECT_EQ(cb->count(0), 0);
    g.frames(6);
    EXPECT_EQ(hand(), nullptr);
    EXPECT_EQ(cb->count(0), 1);
}

TEST_F(Slider, APlainHintMovesAndNotifiesNothing) {
    hand_dnd(300, 400, 350, 400, -1, -1, -1, -10);
    g.frames(60);
    EXPECT_DOUBLE_EQ(lever->x, 300);
    EXPECT_EQ(hand(), nullptr);
    EXPECT_TRUE(cb->calls.empty());
}

TEST_F(Slider, RemovedMidSlideTheLeverStaysAndTheGameIsToldButNotOnARoomChange) {
    hand_dnd(300, 400, 350, 400, lever->id, cb->id, 2, -10);
    // Pressing starts by frame 30, so the slide is caught a few steps in, short of 350.
    g.frames(35);
    instance_destroy_all<obj_helper_dnd>();
    const double reached = lever->x;
    EXPECT_GT(reached, 300);
    g.frames(10);
    EXPECT_DOUBLE_EQ(lever->x, reached);
    EXPECT_EQ(cb->count(2), 1);

    // Event 3 keeps this count apart from event 2 above.
    hand_dnd(300, 400, 350, 400, lever->id, cb->id, 3, -10);
    room_goto(sound_room("rm_sound_b"));
    g.frames(2);
    EXPECT_EQ(hand(), nullptr);
    EXPECT_EQ(cb->count(3), 0);
}
