// Streamed effects and voices through obj_snd: when the callback comes (natural end, extra steps
// and end pause, English fallback, no file, sound off), the exclusive flag, looping players.
#include "shell/callback_target.h"
#include "shell/obj_snd.h"
#include "shell/player_calls.h"
#include "shell/snd_play.h"
#include "tests/shell/sound_fixture.h"

namespace {
// Each test starts players through sndPlay or voicePlay, lets frames run, and compares the frame
// in which the fixture's listener got its user event with the length of the sound file. The calls
// recorded by the listener are the shared state: called_in takes only the first match, so a test
// that runs several cases clears them before each one, while count shows whether a call came twice
// or not at all. The start frame must be read before the play call, because frames are counted
// from there.
struct Voices : SoundFixture {
    // The frame (1 = the first after the call) in which the listener got user event ev, or -1.
    long long called_in(long long start, int ev = 1) const {
        // The list holds event and frame pairs in order. A call recorded in the start frame itself
        // gives 1, hence the added one.
        for (auto& [n, f] : cb->calls)
            if (n == ev) return f - start + 1;
        return -1;
    }
};
} // namespace

TEST_F(Voices, AVoiceCallsBackInTheFrameItsSilenceIsLongEnough) {
    file("fr/trains/help/ph_help_plant.ogg", 2.0);
    struct Case {
        int extra_steps, end_pause;
        long long frame;
    };
    // Silent for extra_steps + end_pause + 1 frames in a row: the first silent frame is the 120th.
    for (Case c : {Case{0, 0, 120}, Case{2, 0, 122}, Case{0, 3, 123}, Case{2, 3, 125}}) {
        // Without this, called_in would find the call of the case before and give a frame from
        // before this start.
        cb->calls.clear();
        const long long start = now();
        int p = voicePlay("trains/help/ph_help_plant", false, c.extra_steps, cb->id, 1, c.end_pause);
        ASSERT_GE(p, 0);
        // Runs past the latest expected call, frame 125 for two extra steps and a pause of three
        // (120 + 2 + 3), so a second call would show in the count.
        g.frames(130);
        EXPECT_EQ(called_in(start), c.frame) << c.extra_steps << " extra steps, end pause " << c.end_pause;
        EXPECT_EQ(cb->count(1), 1);
        EXPECT_FALSE(instance_exists(p));
    }
}

TEST_F(Voices, TheLanguageFolderWinsThenEnglishThenTheCallbackComesNextFrame) {
    // The two files differ in length so that the callback frame tells which one played: 120 for
    // the two seconds of fr, 60 for the one second of en.
    file("fr/v/both.ogg", 2.0);
    file("en/v/both.ogg", 1.0);
    file("en/v/english.ogg", 1.0);
    struct Case {
        const char* name;
        bool made;
        long long frame;
    };
    for (Case c : {Case{"v/both", true, 120}, Case{"v/english", true, 60}, Case{"v/missing", false, 1}}) {
        cb->calls.clear();
        const long long start = now();
        int p = voicePlay(c.name, false, 0, cb->id, 1);
        EXPECT_EQ(p >= 0, c.made) << c.name;
        g.frames(130);
        EXPECT_EQ(called_in(start), c.frame) << c.name;
        EXPECT_EQ(cb->count(1), 1) << c.name;
    }
    EXPECT_TRUE(g.debug_has("voicePlay: no voice v/missing"));
    EXPECT_EQ(instance_number<obj_snd>(), 0);
}

TEST_F(Voices, WithSoundOffAVoiceRunsSilentlyToItsNaturalEnd) {
    file("fr/trains/help/ph_help_plant.ogg", 2.0);
    global.sound = 0;
    const long long start = now();
    int p = voicePlay("trains/help/ph_help_plant", false, 0, cb->id, 1);
    ASSERT_GE(p, 0) << "a silent voice still has a player";
    // Looked up before any frame runs, since the player is gone once its voice has ended.
    auto* s = instance_get_as<obj_snd>(p);
    EXPECT_TRUE(s->voice);
    EXPECT_EQ(s->name, "trains/help/ph_help_plant");
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(s->sound), 0);
    g.frames(130);
    EXPECT_EQ(called_in(start), 120);
}

TEST_F(Voices, AnEffectThatCannotStartReturnsNoneAndStillCallsBack) {
    file("games/trains/driver/sound/driver_start.ogg", 1.0);
    file("snd_music_x.ogg", 1.0);
    struct Case {
        const char* name;
        double sound, music;
        bool plays;
    };
    // The rows show which setting rules which name: the driver effect follows sound and plays with
    // music at 0, while snd_music_x stays out with music at 0 although sound is 1.
    for (Case c :
         {Case{"games/trains/driver/sound/driver_start", 0, 1, false},
          Case{"games/trains/driver/sound/driver_start", 1, 0, true}, Case{"snd_music_x", 1, 0, false},
          Case{"snd_music_x", 1, 1, true}, Case{"no/such/effect", 1, 1, false}}) {
        global.sound = c.sound;
        global.music = c.music;
        cb->calls.clear();
        const long long start = now();
        int p = sndPlay(c.name, false, 0, cb->id, 4);
        EXPECT_EQ(p >= 0, c.plays) << c.name << " sound " << c.sound << " music " << c.music;
        // A negative return does not mean that nothing was made: a player still exists to deliver
        // the callback in the first frame, and is gone by the end of the run.
        EXPECT_EQ(instance_number<obj_snd>(), 1) << "the player is made all the same";
        g.frames(70);
        EXPECT_EQ(called_in(start, 4), c.plays ? 60 : 1) << c.name;
        EXPECT_EQ(instance_number<obj_snd>(), 0);
    }
}

TEST_F(Voices, ExclusiveVoiceStopsEverythingExclusiveEffectOnlyEffects) {
    file("fx.ogg", 1.0);
    file("fr/talk.ogg", 1.0);
    int fx = sndPlay("fx", false, 0, cb->id, 1);
    int voice = voicePlay("talk", false, 0, cb->id, 2);
    // The last argument is the exclusive flag; the 0 before it is the end pause.
    int fx2 = sndPlay("fx", false, 0, cb->id, 3, 0, true);
    EXPECT_FALSE(audio_playing(fx)) << "the older effect is stopped";
    EXPECT_TRUE(audio_playing(voice)) << "voices go on";
    voicePlay("talk", false, 0, cb->id, 5, 0, true);
    EXPECT_FALSE(audio_playing(voice));
    EXPECT_FALSE(audio_playing(fx2));
    // Longer than the 60 frames of either file, so a stopped player that still called back at its
    // natural end would be caught.
    g.frames(80);
    EXPECT_EQ(cb->count(1) + cb->count(2) + cb->count(3), 0) << "stopped players never call back";
    EXPECT_EQ(cb->count(5), 1);
    EXPECT_EQ(instance_number<obj_snd>(), 0);
}

TEST_F(Voices, ALoopingEffectEndsOnlyThroughAudioStopWithItsCallback) {
    file("loop.ogg", 0.5);
    int a = sndPlay("loop", true, 0, cb->id, 1);
    int b = sndPlay("loop", true, 0, cb->id, 2);
    // A pass of the loop lasts 30 frames, so this covers more than six without a callback.
    g.frames(200);
    EXPECT_TRUE(cb->calls.empty());
    EXPECT_TRUE(audio_playing(a));
    audio_stop(a);
    event_user(*instance_get(b), 0);
    g.frames(3);
    EXPECT_EQ(cb->count(1), 1) << "audio_stop ends it like a normal end";
    EXPECT_EQ(cb->count(2), 0) << "user event 0 drops the callback";
    EXPECT_FALSE(instance_exists(a));
    EXPECT_FALSE(instance_exists(b));
}

TEST_F(Voices, StoppingThePlayersThenPlayingLeavesOnlyTheNewEffect) {
    file("fx.ogg", 1.0);
    file("fr/talk.ogg", 1.0);
    sndPlay("fx", false, 0, cb->id, 1);
    voicePlay("talk", false, 0, cb->id, 2);
    // Must come before the new play: the event goes to every obj_snd alive at that moment and
    // would end the new effect too.
    event_user_all<obj_snd>(0);
    int fresh = sndPlay("fx", false, 0, cb->id, 3);
    EXPECT_EQ(stop_voices(), 0);
    EXPECT_EQ(instance_number<obj_snd>(), 2) << "the stopped effect and the new one";
    // One fewer than the players, as the stopped effect's instance is still there but no longer
    // sounds.
    EXPECT_EQ(audio_playing_count(), 1);
    EXPECT_TRUE(audio_playing(fresh));
    g.frames(70);
    EXPECT_EQ(cb->count(1) + cb->count(2), 0);
    EXPECT_EQ(cb->count(3), 1);
}

TEST_F(Voices, ACallbackToAnObjectTypeReachesEachInstanceThatExistsThen) {
    file("fx.ogg", 0.25);
    auto* other = instance_create<Listener>(0, 0);
    sndPlay("fx", false, 0, object_type<Listener>(), 7);
    // Made after the play call and destroyed in time: the effect lasts 15 frames and this one goes
    // after 5, so the type is resolved when the callback is due, and only the two remaining
    // listeners are checked.
    auto* gone = instance_create<Listener>(0, 0);
    g.frames(5);
    instance_destroy(gone);
    g.frames(20);
    EXPECT_EQ(cb->count(7), 1);
    EXPECT_EQ(other->count(7), 1);
}
