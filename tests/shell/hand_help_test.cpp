// The pointing hand of help_set: the tap pattern frame by frame, the drags, repeats, replacing
// and depth, and a drag of no length that still ends.
#include "core/global.h"
#include "engine/runtime/maths.h"
#include "shell/obj_help.h"
#include "tests/shell/sound_fixture.h"

namespace {
// Hands are looked up by id in each frame instead of being held by pointer, since a hand can
// remove itself. A null result from h is how the tests see that it has gone.
struct Help : SoundFixture {
    obj_help* h(int id) { return instance_get_as<obj_help>(id); }
    // The frame (1 = first after the call) in which the condition first holds, or -1.
    int first_frame(const std::function<bool()>& cond, int limit = 600) {
        // A frame runs before each check, so a condition that already holds at the call is first
        // reported as 1. Successive calls carry on from where the last one stopped.
        for (int f = 1; f <= limit; ++f) {
            g.frames(1);
            if (cond()) return f;
        }
        return -1;
    }
};
} // namespace

TEST_F(Help, ATapShowsOnceWaitsFadesInTapsTwiceAndGoes) {
    int id = help_set(300, 200, 300, 200, -4, true, true, true, 1);
    ASSERT_NE(h(id), nullptr);
    EXPECT_DOUBLE_EQ(h(id)->x, 300);
    EXPECT_DOUBLE_EQ(h(id)->image_alpha, 0);
    std::vector<int> runs; // lengths of the runs of one frame while fully shown
    int last = -1, full_from = -1, gone_at = -1;
    for (int f = 1; f <= 200 && gone_at < 0; ++f) {
        g.frames(1);
        auto* p = h(id);
        if (!p) {
            gone_at = f;
            break;
        }
        // Frames of fading in and out are left out, so the runs cover just the fully shown time.
        if (p->image_alpha < 1) continue;
        if (full_from < 0) full_from = f;
        const int frame = static_cast<int>(p->image_index);
        // last starts at -1, which no picture index equals, so the first pass adds a run before
        // back() is used.
        if (frame == last)
            ++runs.back();
        else
            runs.push_back(1);
        last = frame;
    }
    EXPECT_EQ(full_from, 11) << "one frame held, ten fading in";
    EXPECT_EQ(runs, (std::vector<int>{21, 13, 21, 13, 23}));
    // The runs add up to 91 frames, 11 to 101. Fading out starts in frame 102 and its seventh
    // frame is 108.
    EXPECT_EQ(gone_at, 11 + 91 + 6) << "seven frames fading out, gone in the last";
}

TEST_F(Help, ATapWithoutDestroyRepeatsEveryThreeSecondsPlusItsFades) {
    int id = help_set(300, 200, 300, 200, -4, true, false, false, 30);
    auto full = [&] { return h(id) && h(id)->image_alpha >= 1; };
    const int first = first_frame(full);
    // The last argument is the wait before the fade: 1 gave frame 11 above, and 30 gives 30 + 10 =
    // 40.
    EXPECT_EQ(first, 40);
    // The result is dropped; the call just moves on to the first frame of the fade out, which is
    // frame 40 + 91 = 131.
    first_frame([&] { return !full(); });
    // first_frame counts from the fade out, so the frames before it are added back. The expected
    // total is 131 + 196 = 327.
    const int second = first_frame(full) + first + 91;
    EXPECT_EQ(second, first + 91 + 7 + 180 + 9) << "fade out, three seconds, fade in";
    help_remove();
    EXPECT_EQ(instance_number<obj_help>(), 0);
}

TEST_F(Help, ADragFromTheTargetPressesAfterHalfASecondAndReachesTheEnd) {
    int id = help_set(200, 200, 400, 260, -4, false, true, true, 1);
    EXPECT_EQ(first_frame([&] { return h(id)->image_alpha >= 1; }), 11);
    // Covers 29 frames; the single frame after the loop is the thirtieth, where the press is due.
    for (int f = 1; f < 30; ++f) {
        g.frames(1);
        ASSERT_EQ(h(id)->image_index, 0);
        ASSERT_DOUBLE_EQ(h(id)->x, 200) << "it stands still until the press";
    }
    g.frames(1);
    EXPECT_EQ(h(id)->image_index, 1) << "half a second after it is fully shown";
    const int moving = first_frame([&] { return h(id)->image_index == 0; });
    EXPECT_NEAR(moving, 35, 2) << "about 35 frames whatever the distance";
    EXPECT_NEAR(h(id)->x, 400, 0.5);
    EXPECT_NEAR(h(id)->y, 260, 0.5);
    EXPECT_EQ(first_frame([&] { return !h(id); }), 60 + 6) << "a second, then seven frames fading out";
}

TEST_F(Help, ADragOfNoLengthStillEnds) {
    // Start and end are the same point, so the end cannot depend on movement. The sum is 107
    // frames, with none spent on the way.
    int id = help_set(200, 200, 200, 200, -4, false, true, true, 1);
    // The press and the release come in one frame; the release's one-second timer starts counting on
    // the next frame.
    EXPECT_EQ(first_frame([&] { return !h(id); }), 11 + 30 + 60 + 6);
}

TEST_F(Help, AFlyingDragComesInFromTheRightOfTheViewInAbout27Frames) {
    int id = help_set(300, 300, 500, 300, -4, false, false, true, 1);
    EXPECT_DOUBLE_EQ(h(id)->x, global.view_x2 + 100);
    EXPECT_DOUBLE_EQ(h(id)->y, room_height / 2.0 + 100);
    first_frame([&] { return h(id)->image_alpha >= 1; });
    // Measured once the hand is fully shown, so the distances below leave out the fade.
    const double far = h(id)->x;
    g.frames(2);
    const double early = far - h(id)->x;
    const int arrived = first_frame([&] { return h(id)->image_index == 1; });
    // Adds back the two frames already run to measure the early speed.
    EXPECT_NEAR(arrived + 2, 27, 2);
    EXPECT_NEAR(h(id)->x, 300, 0.5);
    EXPECT_LT(early, 0.05 * (far - 300)) << "slow at first: two frames at about 2 % of the distance";
}

TEST_F(Help, ANewHandReplacesTheOldUnlessNotSoloAndLiesAboveItsCaller) {
    auto* caller = instance_create<Listener>(0, 0, -50);
    int first = help_set(100, 100, 100, 100, -4, true);
    EXPECT_DOUBLE_EQ(h(first)->depth, -1000);
    // The caller lies at -50 and the hand is expected ten above it, at -60. Without a caller the
    // first hand got -1000.
    int second = help_set(100, 100, 100, 100, cb->id, true, false, false, 6, true, caller);
    EXPECT_FALSE(h(first));
    EXPECT_DOUBLE_EQ(h(second)->depth, -60);
    // The last argument turns replacing off, so the second hand stays beside this one.
    help_set(100, 100, 100, 100, -4, true, false, false, 6, false);
    EXPECT_EQ(instance_number<obj_help>(), 2);
}
