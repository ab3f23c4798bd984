// The stall watchdogs of obj_snd (27 frames) and obj_fsnd (10 frames), and that a paused sound
// (an interstitial, the age window) is held rather than dropped.
#include "engine/io/debug.h"
#include "shell/obj_fsnd.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"
#include "tests/shell/sound_fixture.h"

namespace {
// Holds a play at one position, as a stuck decoder would, before the players look at it.
struct Staller : Instance {
    int play = -1;
    void on_begin_step() override {
        if (audio_is_playing(play)) audio_sound_set_track_position(play, 0.5);
    }
    void on_draw() override {}
};

struct Watchdog : SoundFixture {
    Staller* staller = instance_create<Staller>(0, 0);
    bool dropped() const {
        for (auto& l : debug_lines())
            if (l == "Drop Sound!!!!!") return true;
        return false;
    }
};
} // namespace

TEST_F(Watchdog, AStalledSoundIsDroppedOnItsTwentySeventhFrameWithoutProgress) {
    file("fr/stuck.ogg", 2.0);
    int p = voicePlay("stuck", false, 0, cb->id, 1);
    const int sound = instance_get_as<obj_snd>(p)->sound;
    staller->play = sound;
    // Frame 1 moves from the start to the held position; frames 2 .. 28 do not move.
    g.frames(27);
    EXPECT_TRUE(audio_is_playing(sound));
    EXPECT_FALSE(dropped());
    g.frames(1);
    EXPECT_TRUE(dropped());
    EXPECT_FALSE(audio_is_playing(sound));
    EXPECT_EQ(cb->count(1), 1) << "called back as after a normal end";
}

TEST_F(Watchdog, APausedSoundIsHeldAndCallsBackAtItsEndAfterTheResume) {
    file("fr/long.ogg", 1.0);
    file("fr/dino/long.ogg", 1.0);
    voicePlay("long", false, 0, cb->id, 1);
    fsnd_play("dino/long", cb->id, 2);
    g.frames(30);
    audio_pause_all();
    g.frames(300);
    EXPECT_FALSE(dropped());
    EXPECT_FALSE(g.debug_has("KIlll true"));
    EXPECT_TRUE(cb->calls.empty());
    EXPECT_EQ(instance_number<obj_snd>(), 1);
    EXPECT_EQ(instance_number<obj_fsnd>(), 1);
    audio_resume_all();
    const long long resumed = now();
    g.frames(40);
    ASSERT_EQ(cb->calls.size(), 2u);
    for (auto& [ev, f] : cb->calls)
        EXPECT_EQ(f - resumed + 1, 30) << "event " << ev;
}

TEST_F(Watchdog, ACallbackVoiceThatStallsIsGivenUpAfterTenFrames) {
    file("fr/dino/stuck.ogg", 2.0);
    int f = fsnd_play("dino/stuck", cb->id, 3);
    staller->play = instance_get_as<obj_fsnd>(f)->sound;
    g.frames(10);
    EXPECT_EQ(cb->count(3), 0);
    g.frames(1);
    EXPECT_EQ(cb->count(3), 1);
    EXPECT_TRUE(g.debug_has("KIlll true"));
    EXPECT_FALSE(instance_exists(f));
}
