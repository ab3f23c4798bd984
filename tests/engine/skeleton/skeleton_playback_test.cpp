// Playback in engine frames: ends once per loop, events on their frame, frame set and get,
// rate, and mixes between animations.
#include "skeleton_fixture.h"

#include <cmath>

using namespace skel_fixture;

namespace {
struct Playback : ::testing::Test {
    std::shared_ptr<SkeletonData> data = parse_ok(two_bone_json);
    SkeletonInstance si{data};

    // The frames (1-based advance numbers) on which an event of that name came.
    std::vector<int> run(int advances, const std::string& what) { return run_on(si, advances, what); }
    std::vector<int> run_on(SkeletonInstance& on, int advances, const std::string& what) {
        std::vector<int> at;
        for (int i = 1; i <= advances; ++i)
            for (auto& n : names(on.advance())) {
                if (n == what) at.push_back(i);
            }
        return at;
    }
    double arm_angle() {
        BoneState b;
        EXPECT_TRUE(si.bone_state("arm", b));
        return b.angle;
    }
};
} // namespace

TEST_F(Playback, StartsOnTheFirstAnimationOfTheFile) {
    EXPECT_EQ(si.animation(), "walk");
    EXPECT_TRUE(si.loop());
    EXPECT_EQ(si.frame(), 0);
    EXPECT_EQ(si.frame_count(), 60);
}

TEST_F(Playback, LoopingAnimationEndsOncePerLoopWithItsName) {
    EXPECT_EQ(run(180, "end:walk"), (std::vector<int>{60, 120, 180}));
    EXPECT_EQ(si.frame(), 0);
    ASSERT_TRUE(si.set_animation("idle"));
    EXPECT_EQ(run(60, "end:idle"), (std::vector<int>{30, 60}));
}

TEST_F(Playback, AnimationThatDoesNotLoopEndsOnceAndHolds) {
    si.set_loop(false);
    EXPECT_EQ(run(200, "end:walk"), (std::vector<int>{60}));
    EXPECT_EQ(si.frame(), 60);
    EXPECT_NEAR(arm_angle(), 90, 1e-9);
    // Started again, it plays and ends again.
    si.set_animation("walk");
    EXPECT_EQ(run(70, "end:walk"), (std::vector<int>{60}));
}

TEST_F(Playback, NamedEventFiresOnItsFrameOncePerPassWithItsValues) {
    std::vector<SkeletonEvent> got;
    std::vector<int> at;
    for (int i = 1; i <= 120; ++i)
        for (auto& e : si.advance())
            if (e.kind == SkeletonEvent::Kind::event) got.push_back(e), at.push_back(i);
    // 0.5 s is frame 30 of each pass.
    EXPECT_EQ(at, (std::vector<int>{30, 90}));
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].name, "step");
    EXPECT_EQ(got[0].int_value, 7); // the event's own default
    EXPECT_EQ(got[0].string_value, "left");
}

TEST_F(Playback, EventsAtBothEndsFireOncePerPassInOrder) {
    si.set_animation("tick"); // 6 frames: "step" at 0 (int 3), "tock" at the end
    std::vector<std::vector<std::string>> steps;
    for (int i = 0; i < 12; ++i)
        steps.push_back(names(si.advance()));
    using V = std::vector<std::string>;
    EXPECT_EQ(steps[0], (V{"step"}));
    EXPECT_EQ(steps[5], (V{"tock", "end:tick"}));
    EXPECT_EQ(steps[6], (V{"step"}));
    EXPECT_EQ(steps[11], (V{"tock", "end:tick"}));
    for (int i : {1, 2, 3, 4, 7, 8, 9, 10})
        EXPECT_TRUE(steps[i].empty()) << i;
    si.set_animation("tick");
    EXPECT_EQ(si.advance()[0].int_value, 3); // the key's own value wins over the default
}

TEST_F(Playback, FastRateSkipsNoEventAndEndsPerLoop) {
    si.set_rate(7); // 60 frames do not divide by 7: passes end mid-step
    int steps = 0, ends = 0;
    for (int i = 0; i < 60; ++i)
        for (auto& n : names(si.advance()))
            steps += n == "step", ends += n == "end:walk";
    EXPECT_EQ(ends, 7); // 420 frames
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(si.frame(), 0);
    // One advance far larger than the animation still ends once per loop, in order.
    si.set_rate(1);
    auto ev = names(si.advance(150));
    EXPECT_EQ(ev, (std::vector<std::string>{"step", "end:walk", "step", "end:walk", "step"}));
    EXPECT_EQ(si.frame(), 30);
}

TEST_F(Playback, FrameSetAndGetCountEngineFrames) {
    si.set_frame(45);
    EXPECT_EQ(si.frame(), 45);
    EXPECT_NEAR(arm_angle(), 90 * 45 / 60.0, 1e-9);
    si.set_frame(1000);
    EXPECT_EQ(si.frame(), 60);
    si.set_frame(-3);
    EXPECT_EQ(si.frame(), 0);
    // Setting the frame fires nothing, not even an event on that very frame; playing on does.
    si.set_frame(30);
    EXPECT_TRUE(si.advance().empty());
    si.set_frame(29);
    EXPECT_EQ(names(si.advance()), (std::vector<std::string>{"step"}));
    EXPECT_EQ(si.frame(), 30);
    si.set_frame(20);
    EXPECT_EQ(run(10, "step"), (std::vector<int>{10}));
    si.set_frame(58);
    EXPECT_EQ(run(2, "end:walk"), (std::vector<int>{2}));
}

TEST_F(Playback, RateZeroFreezesAndNegativePlaysBackwards) {
    si.set_frame(10);
    si.set_rate(0);
    EXPECT_TRUE(si.advance().empty());
    EXPECT_EQ(si.frame(), 10);
    si.set_rate(-1);
    EXPECT_EQ(run(10, "end:walk"), (std::vector<int>{10}));
    EXPECT_EQ(si.frame(), 60);
    // Backwards from the end: frame 30 is passed on the 30th step.
    EXPECT_EQ(run(30, "step"), (std::vector<int>{30}));
    si.set_rate(0.5);
    si.set_frame(0);
    si.advance(3);
    EXPECT_EQ(si.frame(), 1.5);
}

TEST_F(Playback, UnknownAnimationChangesNothing) {
    si.set_frame(12);
    EXPECT_FALSE(si.set_animation("fly"));
    EXPECT_FALSE(si.set_animation("idle", 5));
    EXPECT_EQ(si.animation(), "walk");
    EXPECT_EQ(si.frame(), 12);
}

// One it cannot play (no such name, or a file that failed to read) ends as one of no length, so
// whoever waits for its end goes on: at each advance that moves time while the track loops, once
// when it does not, never while the rate is 0, and no more once another is set or the track cleared.
TEST_F(Playback, AnAnimationItCannotPlayEndsAsOneOfNoLength) {
    SkeletonInstance empty(nullptr);
    EXPECT_FALSE(empty.set_animation("fly"));
    EXPECT_EQ(run_on(empty, 3, "end:fly"), (std::vector<int>{1, 2, 3})) << "the track loops";
    empty.set_loop(false);
    EXPECT_EQ(run_on(empty, 3, "end:fly"), (std::vector<int>{1}));
    EXPECT_FALSE(empty.set_animation("fly"));
    empty.set_rate(0);
    EXPECT_TRUE(run_on(empty, 5, "end:fly").empty()) << "frozen";
    empty.set_rate(1);
    EXPECT_EQ(run_on(empty, 2, "end:fly"), (std::vector<int>{1}));
    EXPECT_FALSE(empty.set_animation("fly", 1));
    empty.clear_track(1);
    EXPECT_TRUE(run_on(empty, 2, "end:fly").empty());

    // On a skeleton with animations: the one shown plays on, and a good one set cancels the end.
    si.set_loop(false);
    EXPECT_FALSE(si.set_animation("fly"));
    EXPECT_EQ(names(si.advance()), (std::vector<std::string>{"end:fly"}));
    EXPECT_EQ(si.animation(), "walk");
    EXPECT_EQ(si.frame(), 1);
    EXPECT_FALSE(si.set_animation("fly"));
    ASSERT_TRUE(si.set_animation("idle"));
    EXPECT_TRUE(run(2, "end:fly").empty());
}

TEST_F(Playback, EmptySkeletonPlaysNothing) {
    SkeletonInstance empty(nullptr);
    EXPECT_EQ(empty.animation(), "");
    EXPECT_EQ(empty.frame_count(), 0);
    EXPECT_TRUE(empty.advance().empty());
    BoneState b;
    EXPECT_FALSE(empty.bone_state("root", b));
    double l, t, r, bt;
    EXPECT_FALSE(empty.bounds({}, l, t, r, bt));
}

TEST_F(Playback, MixBlendsFromTheOldPoseOverItsDuration) {
    si.set_frame(30); // arm at 45 degrees in "walk"
    si.set_mix("walk", "idle", 0.5);
    ASSERT_TRUE(si.set_animation("idle")); // "idle" holds the arm at 45 too, and lifts the root by 10
    BoneState root;
    std::vector<double> ys;
    for (int i = 0; i <= 31; ++i) {
        ASSERT_TRUE(si.bone_state("root", root));
        ys.push_back(root.y);
        si.advance();
    }
    // 30 frames of mix: a tenth of the way every 3 frames, then the new pose alone.
    for (int i = 0; i <= 30; ++i)
        EXPECT_NEAR(ys[i], 10.0 * i / 30, 1e-9) << i;
    EXPECT_NEAR(ys[31], 10, 1e-9);
    // Without a mix for the pair the change is immediate.
    si.set_frame(0);
    ASSERT_TRUE(si.set_animation("walk"));
    ASSERT_TRUE(si.bone_state("root", root));
    EXPECT_EQ(root.y, 0);
    EXPECT_EQ(si.mix("idle", "walk"), 0);
}

TEST_F(Playback, MixTurnsBonesTheShortWayRound) {
    auto d = parse_ok(R"({"bones":[{"name":"b"}],"animations":{
        "a":{"bones":{"b":{"rotate":[{"time":0,"value":170},{"time":1,"value":170}]}}},
        "c":{"bones":{"b":{"rotate":[{"time":0,"value":-170},{"time":1,"value":-170}]}}}}})");
    SkeletonInstance s(d);
    s.set_default_mix(1);
    ASSERT_TRUE(s.set_animation("c"));
    for (int i = 0; i < 15; ++i)
        s.advance();
    BoneState b;
    ASSERT_TRUE(s.bone_state("b", b));
    // A quarter of the way from 170 to 190 (= -170), never back through 0.
    EXPECT_NEAR(std::fmod(b.angle + 360, 360), 175, 1e-6);
}

// Track 1 mixes as track 0 does: from what it played, while what it does not key follows track 0.
TEST_F(Playback, MixOnTrackOneBlendsFromItsOldAnimation) {
    auto d = parse_ok(R"({"bones":[{"name":"root"},{"name":"arm","parent":"root"}],"animations":{
        "walk":{"bones":{"root":{"translate":[{"time":0},{"time":1,"x":60}]}}},
        "wave":{"bones":{"arm":{"rotate":[{"time":0,"value":10},{"time":1,"value":10}]}}},
        "point":{"bones":{"arm":{"rotate":[{"time":0,"value":50},{"time":1,"value":50}]}}}}})");
    SkeletonInstance s(d);
    ASSERT_TRUE(s.set_animation("wave", 1));
    s.advance();
    s.set_mix("wave", "point", 0.5);
    ASSERT_TRUE(s.set_animation("point", 1));
    BoneState arm, root;
    for (int i = 0; i <= 31; ++i) {
        ASSERT_TRUE(s.bone_state("arm", arm));
        ASSERT_TRUE(s.bone_state("root", root));
        EXPECT_NEAR(arm.angle, 10 + 40.0 * std::min(i, 30) / 30, 1e-6) << i;
        EXPECT_NEAR(root.x, 1 + i, 1e-6) << i; // track 0 walks on, unblended
        s.advance();
    }
    // Without a mix for the pair track 1 changes at once.
    ASSERT_TRUE(s.set_animation("wave", 1));
    ASSERT_TRUE(s.bone_state("arm", arm));
    EXPECT_NEAR(arm.angle, 10, 1e-6);
}

TEST_F(Playback, SetupPoseAsAnAnimationHoldsAndNeverEnds) {
    si.set_frame(30); // the arm half turned
    ASSERT_TRUE(si.set_animation("__setup"));
    EXPECT_EQ(si.animation(), "__setup");
    for (int i = 0; i < 300; ++i)
        for (auto& n : names(si.advance()))
            ADD_FAILURE() << "fired " << n;
    EXPECT_NEAR(arm_angle(), 0, 1e-9) << "the setup pose";
    ASSERT_TRUE(si.set_animation("idle"));
    EXPECT_EQ(si.animation(), "idle");
    EXPECT_EQ(run(30, "end:idle"), (std::vector<int>{30}));
}
