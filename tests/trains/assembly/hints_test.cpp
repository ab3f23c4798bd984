// The slot-column screen's hints: column hands every idle delay after the start voice, the Play
// hint, and the automatic Play that only a child who changed nothing gets.
#include <gtest/gtest.h>

#include "shell/obj_hand.h"
#include "tests/trains/assembly/assembly_fixture.h"
#include "trains/assembly_ride/obj_inf_sborka_helper.h"

namespace {
struct Event {
    long long frame;
    std::string what;
    double x = 0, y = 0;
};

// Runs the screen frame by frame and notes the hints: new hands (with where they start), new
// voice and effect players (by name) and Play.
struct HintLog {
    Assembly& a;
    std::vector<Event> events;
    int last_hand = 0, last_snd = 0;
    bool played = false;
    long long voice_end = -1; // the frame the start voice called back

    void run(int frames, const std::function<void(long long)>& each = {}) {
        for (int i = 0; i < frames && room == room_id("rm_inf_sborka"); ++i) {
            a.g.frames(1);
            const long long f = a.g.frame();
            if (auto* h = instance_find<obj_inf_sborka_helper>(); h && voice_end < 0 && h->alarm[4] == 15)
                voice_end = f;
            for (auto* h : all_of<obj_hand>())
                if (h->id > last_hand) {
                    last_hand = h->id;
                    events.push_back({f, "hand", h->x, h->y});
                }
            for (auto* s : all_of<obj_snd>())
                if (s->id > last_snd) {
                    last_snd = s->id;
                    events.push_back({f, s->name});
                }
            if (auto* c = a.ctrl(); c && c->play_pressed && !played) {
                played = true;
                events.push_back({f, "play"});
            }
            if (each) each(f);
        }
    }
    std::vector<Event> named(const std::string& what) const {
        std::vector<Event> out;
        for (auto& e : events)
            if (e.what == what) out.push_back(e);
        return out;
    }
};

const std::string choice = "trains/games/inf_game/ph_choice_start_";
const std::string play_voice = "trains/games/inf_game/ph_light_tutor_play";

// Frames from the start voice's end to the column hints, the Play hint and the automatic Play.
void expect_idle_cycle(const HintLog& log, bool sound) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    ASSERT_GE(log.voice_end, 0) << "the start voice called back";
    auto hands = log.named("hand");
    ASSERT_EQ(hands.size(), 4u);
    const long long first = log.voice_end + 15 + seconds(6);
    const double xs[3] = {655, 400, 190};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hands[i].frame, first + i * seconds(6));
        EXPECT_EQ(hands[i].x, xs[i]);
        EXPECT_EQ(hands[i].y, 150);
        auto v = log.named(choice + std::to_string(i + 1));
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].frame, hands[i].frame);
    }
    EXPECT_EQ(hands[3].frame, hands[2].frame + seconds(4)) << "the Play hint";
    EXPECT_EQ(hands[3].x, log.a.ctrl()->xstart);
    EXPECT_EQ(hands[3].y, 288);
    EXPECT_TRUE(log.named(play_voice).empty()) << "no Play voice for a child who did nothing";
    auto play = log.named("play");
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].frame, hands[3].frame + 20);
}
} // namespace

TEST(AssemblyHints, WithNoTouchTheColumnsAreHintedThenPlayIsPressedWithTheDefaultTrain) {
    for (bool sound : {true, false}) {
        Assembly a("", {.draw = false}, sound);
        ASSERT_TRUE(a.enter_from_menu());
        a.ctrl()->xstart = a.ctrl()->x;
        HintLog log{a};
        log.run(seconds(2) + 15 + seconds(6) * 3 + seconds(4) + 60);
        expect_idle_cycle(log, sound);
        EXPECT_EQ(global.zagruzka_nabor,
                  (std::vector<std::string>{"g30_locomotive_garage", "g18_carriage_restaurant_garage",
                                            "g18_carriage_restaurant_garage"}));
        EXPECT_EQ(instance_number<obj_inf_sborka_helper>(), 0);
        EXPECT_EQ(instance_number<obj_hand>(), 0) << "Play removes the hint hand";
    }
}

TEST(AssemblyHints, AfterAChangeByTheChildPlayIsNeverPressedForThem) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    HintLog log{a};
    log.run(seconds(2) + 15 + seconds(6) + 10); // past the first column hint
    ASSERT_EQ(log.named("hand").size(), 1u);
    a.g.touch(0, 400, 288); // a change (the places start empty)
    EXPECT_EQ(instance_number<obj_hand>(), 0) << "a press removes the hand";
    EXPECT_EQ(instance_find<obj_inf_sborka_helper>()->alarm[7], -1) << "the guide is not done yet";
    log.run(seconds(60));
    EXPECT_TRUE(log.named("play").empty());
    auto hands = log.named("hand");
    auto plays = log.named(play_voice);
    ASSERT_GE(plays.size(), 2u) << "the Play hint repeats with its voice";
    // After the third column hint: a Play tap with the voice 4 s later, then the columns again.
    int third = -1;
    for (size_t i = 0; i < hands.size(); ++i)
        if (hands[i].x == 190) {
            third = static_cast<int>(i);
            break;
        }
    ASSERT_GE(third, 0);
    ASSERT_GT(hands.size(), static_cast<size_t>(third + 2));
    EXPECT_EQ(hands[third + 1].frame, hands[third].frame + seconds(4));
    EXPECT_EQ(hands[third + 1].y, 288);
    EXPECT_EQ(plays[0].frame, hands[third + 1].frame);
    EXPECT_EQ(hands[third + 2].frame, hands[third + 1].frame + seconds(6));
    EXPECT_EQ(hands[third + 2].x, 655) << "the cycle starts again at the locomotives";
}

TEST(AssemblyHints, OnceTheGuideIsDoneTheFirstChangeBringsThePlayHint) {
    Assembly a(userdata_guide(0));
    ASSERT_TRUE(a.enter_from_menu());
    a.g.frames(5);
    a.g.touch(0, 190, 288);
    auto* h = instance_find<obj_inf_sborka_helper>();
    ASSERT_EQ(h->alarm[7], seconds(4) - 1);
    a.g.touch(0, 400, 288); // a later change does not re-arm it
    EXPECT_EQ(h->alarm[7], seconds(4) - 3);
    HintLog log{a};
    int idle_after = -2;
    log.run(seconds(4), [&](long long) {
        if (idle_after == -2 && !log.named("hand").empty()) idle_after = h->alarm[3];
    });
    auto hands = log.named("hand");
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0].y, 288);
    ASSERT_EQ(log.named(play_voice).size(), 1u);
    EXPECT_EQ(log.named(play_voice)[0].frame, hands[0].frame);
    EXPECT_EQ(idle_after, seconds(6)) << "then the column hints after the idle delay";
}

TEST(AssemblyHints, AnAutomaticPlayWhileACellIsHeldIsIgnoredAndTheHintsResumeAfterTheRelease) {
    Assembly a;
    ASSERT_TRUE(a.enter_from_menu());
    HintLog log{a};
    log.run(seconds(2) + 15 + seconds(6) * 3 + seconds(4) + 2); // the Play hint is showing
    ASSERT_EQ(log.named("hand").size(), 4u);
    a.g.press(0, 655, 288);
    log.run(40); // alarm 6 comes and goes while the cell is held
    EXPECT_TRUE(log.named("play").empty());
    a.g.release(0, 655, 288);
    const long long released = a.g.frame() + 1;
    log.run(seconds(6) + 5);
    auto hands = log.named("hand");
    ASSERT_EQ(hands.size(), 5u);
    EXPECT_EQ(hands[4].x, 655);
    EXPECT_EQ(hands[4].frame, released + seconds(6) - 1);
}
