// The one-voice player: the queue of waiting voices, callbacks, duplicates of a preloaded voice,
// sound off, missing files, silencing, and the calls on a player's sound.
#include "shell/obj_sound_z2.h"
#include "shell/player_calls.h"
#include "shell/sound_streams.h"
#include "shell/voice_play.h"
#include "tests/shell/sound_fixture.h"

namespace {
// Checks the players that let one voice sound at a time: a request made while another voice sounds
// gets a player that waits, tries again later and calls its listener back at the end. Tests make
// short files, start voices through the play calls and step frames, reading a player's sound field
// to tell waiting (-4) from playing (above 0). Times follow from 60 frames a second, so a 0.5 s
// file lasts 30 frames. The listener outlives the players, which is why callbacks are counted
// there after a player has gone.
struct OneVoice : SoundFixture {
    obj_sound_z2* z(int id) { return instance_get_as<obj_sound_z2>(id); }
    // Records which players were heard (got a sound) while frames run.
    std::vector<int> heard_during(int n, const std::vector<int>& ids) {
        // Ids are added in the order they are first heard, each once. The lookup is repeated every
        // frame and tested for null, because a player may be removed while the frames run.
        std::vector<int> heard;
        for (int f = 0; f < n; ++f) {
            g.frames(1);
            for (int id : ids)
                if (auto* p = z(id);
                    p && p->sound > 0 && std::find(heard.begin(), heard.end(), id) == heard.end())
                    heard.push_back(id);
        }
        return heard;
    }
};
} // namespace

TEST_F(OneVoice, OfThreeWaitingVoicesWithoutCallbackOnlyTheNewestIsHeard) {
    file("fr/v4.ogg", 1.0);
    for (const char* n : {"fr/v1.ogg", "fr/v2.ogg", "fr/v3.ogg"})
        file(n, 0.5);
    int v4 = voice_play(false, "v4");
    ASSERT_GT(z(v4)->sound, 0);
    int v1 = voice_play(false, "v1"), v2 = voice_play(false, "v2"), v3 = voice_play(false, "v3");
    EXPECT_TRUE(audio_playing(v1)) << "a waiting voice counts as playing for the games that poll it";
    EXPECT_FALSE(voice_is_playing(v4)) << "a waiting voice does not sound";
    // 200 frames would be enough for v4 and all three waiting voices in a row (60 + 3 x 30 = 150),
    // so the two missing ones were dropped and not merely late.
    auto heard = heard_during(200, {v1, v2, v3});
    EXPECT_EQ(heard, std::vector<int>{v3});
    EXPECT_EQ(instance_number<obj_sound_z2>(), 0);
}

TEST_F(OneVoice, AWaitingVoiceWithACallbackIsHeardAfterAndCallsBackAtItsEnd) {
    file("fr/v4.ogg", 1.0);
    file("fr/v5.ogg", 0.5);
    voice_play(false, "v4");
    int v5 = voice_play(false, "v5", false, cb->id, 2);
    // The busy voice lasts 60 frames and the waiting one tries again at intervals, so its start
    // may come up to 20 frames after that end.
    int played_at = frames_until([&] { return z(v5) && z(v5)->sound > 0; });
    EXPECT_GE(played_at, 60);
    EXPECT_LE(played_at, 60 + 20);
    // The voice lasts 30 frames: 29 frames after its start no callback may have come, and two more
    // carry it past the end.
    g.frames(29);
    EXPECT_EQ(cb->count(2), 0);
    g.frames(2);
    EXPECT_EQ(cb->count(2), 1);
}

TEST_F(OneVoice, AVoiceAskedWhenNoneSoundsStartsAtOnce) {
    file("fr/a.ogg", 0.2);
    file("fr/b.ogg", 1.0);
    file("fr/c.ogg", 0.5);
    voice_play(false, "a");
    int waits = voice_play(false, "b", false, cb->id, 1);
    // Voice a lasts 0.2 s, or 12 frames, so at frame 15 nothing sounds although b is still
    // waiting. The new request c does not queue behind b.
    g.frames(15); // a has ended; b's next try is still to come
    ASSERT_EQ(z(waits)->sound, -4);
    int c = voice_play(false, "c");
    EXPECT_GT(z(c)->sound, 0);
}

TEST_F(OneVoice, ASecondRequestOfAPreloadedVoiceIsHeardOnceAndBothCallersAreCalledBack) {
    file("fr/busy.ogg", 1.0);
    file("fr/dup.ogg", 0.5);
    // Loads the stream ahead of time. With true as first argument voice_play takes such a stream
    // id, with false a name.
    const int s = voice_load("dup");
    voice_play(false, "busy", false, cb->id, 9);
    int with_cb = voice_play(true, s, false, cb->id, 1);
    int plain = voice_play(true, s);
    // At frame 70 busy has ended at 60 and the duplicates have been merged. The surviving voice
    // cannot end before frame 90, so its callback must still be open.
    g.frames(70);
    EXPECT_FALSE(instance_exists(with_cb)) << "the duplicate is removed";
    EXPECT_EQ(cb->count(1), 0) << "its caller waits for the voice that replaced it";
    // Frame 130 lies beyond the latest end: 60 for busy, up to 20 of waiting and 30 for the voice
    // itself.
    g.frames(60);
    EXPECT_FALSE(instance_exists(plain));
    EXPECT_EQ(cb->count(1), 1) << "called back when the surviving voice ended";
    EXPECT_TRUE(audio_exists(s)) << "a preloaded stream stays open";
}

TEST_F(OneVoice, RemovingAPlayingDuplicateStopsItsSound) {
    file("fr/dup.ogg", 1.0);
    file("fr/busy.ogg", 0.5);
    const int s = voice_load("dup");
    int held = voice_play(true, s, false, cb->id, 1);
    // Pausing the first player keeps it alive while busy sounds, so the later request for the same
    // stream meets a duplicate that already has a sound.
    audio_pause(held);
    voice_play(false, "busy", false, cb->id, 9);
    int again = voice_play(true, s);
    // The sound id is copied now, because the player that holds it is gone when it is checked.
    const int held_sound = z(held)->sound;
    frames_until([&] { return !instance_exists(held); }, 60);
    EXPECT_FALSE(audio_is_playing(held_sound)) << "no voice left sounding without its player";
    // Removing the duplicate must not fire its callback; the request passes to the surviving
    // player and is answered when that one ends.
    EXPECT_EQ(cb->count(1), 0);
    frames_until([&] { return !instance_exists(again); }, 200);
    EXPECT_EQ(cb->count(1), 1);
}

// A request that cannot sound must still answer its caller, or a game waiting for the callback
// would hang. The play call returns noone, yet a player exists for one frame to deliver the event
// and then goes.
TEST_F(OneVoice, WithSoundOffOrNoFileTheCallbackComesInTheFirstFrame) {
    file("fr/v.ogg", 1.0);
    file("fx.ogg", 1.0);
    struct Case {
        double sound;
        bool voice;
        const char* name;
    };
    // Covers both reasons for silence, the switch at 0 and an absent file, for voices as well as
    // for effects.
    for (Case c :
         {Case{0, true, "v"}, Case{0, false, "fx"}, Case{1, true, "missing"}, Case{1, false, "missing"}}) {
        global.sound = c.sound;
        cb->calls.clear();
        int p = c.voice ? voice_play(false, c.name, false, cb->id, 1)
                        : sound_play(false, c.name, false, cb->id, 1);
        EXPECT_EQ(p, noone);
        EXPECT_EQ(instance_number<obj_sound_z2>(), 1);
        g.frames(1);
        EXPECT_EQ(cb->count(1), 1) << c.name << " sound " << c.sound;
        EXPECT_EQ(instance_number<obj_sound_z2>(), 0);
    }
    EXPECT_TRUE(g.debug_has("voice_play: file does not exist: fr/missing.ogg"));
    EXPECT_EQ(voice_play(true, -4, false, cb->id, 2), noone) << "a preload that failed";
    g.frames(1);
    EXPECT_EQ(cb->count(2), 1);
}

TEST_F(OneVoice, SilencingFadesOutAndDropsTheCallbackAudioStopEndsWithout) {
    file("loop.ogg", 0.5);
    file("fr/v.ogg", 0.5);
    int looped = sound_play(false, "loop", true, cb->id, 1);
    int silenced = sound_play(false, "loop", true, cb->id, 2);
    int voice = voice_play(false, "v", false, cb->id, 3);
    // Three ways to end up silent: the first loop is stopped outright, while the second loop and
    // the voice are silenced through user event 0.
    audio_stop(looped);
    event_user(*z(silenced), 0);
    event_user(*z(voice), 0);
    g.frames(5);
    EXPECT_FALSE(instance_exists(looped));
    EXPECT_TRUE(instance_exists(silenced)) << "a repeating sound goes on, silent";
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(z(silenced)->sound), 0);
    // The voice's 30 frames are over by now, so its player has gone at the natural end, and event
    // 3 was still not sent.
    g.frames(60);
    EXPECT_FALSE(instance_exists(voice));
    EXPECT_TRUE(cb->calls.empty());
}

TEST_F(OneVoice, APausedVoiceHoldsItsPlayerUntilTheResume) {
    file("fr/v.ogg", 0.5);
    int v = voice_play(false, "v", false, cb->id, 1);
    g.frames(10);
    audio_pause_all();
    EXPECT_TRUE(audio_paused(v));
    g.frames(300);
    EXPECT_TRUE(instance_exists(v));
    audio_resume_all();
    // Ten of the 30 frames were played before the pause, so 20 remain and 21 passes the end. The
    // 300 paused frames do not count.
    g.frames(21);
    EXPECT_EQ(cb->count(1), 1);
}

TEST_F(OneVoice, CallsOnAGoneOrNoPlayerDoNothing) {
    EXPECT_FALSE(audio_playing(noone));
    EXPECT_FALSE(audio_paused(-1));
    audio_stop(noone);
    // Asking after a player that is gone is no error; acting on one is.
    EXPECT_FALSE(audio_playing(987654));
    // Must come before the audio_gain call, whose error contains the same text.
    EXPECT_FALSE(g.debug_has("no player 987654"));
    audio_gain(987654, 0.5, 0);
    EXPECT_TRUE(g.debug_has("error: audio_gain: no player 987654"));
}

TEST_F(OneVoice, MusicPlayPlaysTheRoomsMusicOnceAtItsGain) {
    file("sounds/snd_music_4.ogg", 3.0);
    EXPECT_EQ(music_play(), noone) << "this room has no music";
    room_goto(sound_room("rm_city"));
    // The room change takes effect when a frame runs, and music_play chooses by the current room.
    g.frames(1);
    global.music = 0;
    EXPECT_EQ(music_play(), noone);
    global.music = 1;
    int m = music_play();
    ASSERT_NE(z(m), nullptr);
    EXPECT_TRUE(z(m)->loop);
    EXPECT_FALSE(z(m)->stream_delete) << "a sound of the package is not the player's to free";
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(z(m)->sound), 0.25);
    EXPECT_EQ(music_play(), noone) << "already playing";
}

TEST_F(OneVoice, TheTestVoiceLoaderShortensNamesOfDownloadedLanguages) {
    file("test/trains/ph_a.ogg", 0.5);
    file("test/ph_a.ogg", 0.5);
    global.current_mod = "en";
    EXPECT_GE(voice_load_test("trains/ph_a"), 0);
    global.current_mod = "de";
    // No "nowhere" folder exists, so the voice can only be found by dropping the folder and
    // reading test/ph_a.ogg. In English the folder is part of the name.
    EXPECT_GE(voice_load_test("nowhere/ph_a"), 0);
    EXPECT_LT(voice_load_test("nowhere/ph_b"), 0);
}
