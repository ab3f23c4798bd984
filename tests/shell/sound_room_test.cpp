// What a room change does to the players: a room that is left for good silences them and no
// callback reaches the next room; a room kept for an interstitial keeps them, and they call back
// after the return.
#include "shell/obj_fsnd.h"
#include "shell/obj_snd.h"
#include "shell/obj_sound_z2.h"
#include "shell/snd_play.h"
#include "shell/voice_play.h"
#include "tests/shell/sound_fixture.h"

namespace {
struct Rooms : SoundFixture {
    int a = sound_room("rm_sound_a"), b = sound_room("rm_sound_b");
    void go(int r) {
        room_goto(r);
        g.frames(1);
        ASSERT_EQ(room, r);
    }
};
} // namespace

TEST_F(Rooms, PlayersOfARoomLeftForGoodEndSilentlyWithoutCallbacks) {
    file("fr/talk.ogg", 2.0);
    file("fx.ogg", 2.0);
    file("fr/dino/talk.ogg", 2.0);
    const int streams = audio_stream_count();
    int here = voicePlay("talk", false, 0, cb->id, 1);
    // A player that has lived through a room start is persistent and moves on with the game.
    int moved = sndPlay("fx", false, 5, cb->id, 2);
    instance_get(moved)->on_room_start();
    voice_play(false, "talk", false, cb->id, 3);
    fsnd_play("dino/talk", cb->id, 4);
    g.frames(10);
    go(b);
    EXPECT_FALSE(instance_exists(here));
    ASSERT_TRUE(instance_exists(moved));
    EXPECT_EQ(audio_playing_count(), 1) << "only the one-voice player's voice runs on, faded out";
    g.frames(200);
    EXPECT_TRUE(cb->calls.empty());
    EXPECT_FALSE(instance_exists(moved));
    EXPECT_EQ(audio_stream_count(), streams) << "every stream given back once silent";
}

TEST_F(Rooms, PlayersOfARoomKeptForAReturnCallBackAfterIt) {
    file("fr/talk.ogg", 1.0);
    voicePlay("talk", false, 0, cb->id, 1);
    room_set_persistent(a, true);
    go(b);
    EXPECT_EQ(instance_number<obj_snd>(), 0) << "the player stays behind with its room";
    g.frames(120);
    EXPECT_TRUE(cb->calls.empty());
    room_set_persistent(a, false);
    go(a);
    EXPECT_TRUE(cb->calls.empty());
    g.frames(1);
    EXPECT_EQ(cb->count(1), 1) << "its voice ended meanwhile: called back in the first frame back";
}

TEST_F(Rooms, AOneVoiceRequestWaitingAcrossARoomChangeGoesWithoutCallback) {
    file("fr/first.ogg", 2.0);
    file("fr/second.ogg", 1.0);
    voice_play(false, "first");
    int waiting = voice_play(false, "second", false, cb->id, 1);
    ASSERT_GE(waiting, 0);
    instance_get(waiting)->persistent = true; // as if it lived on into the next room
    go(b);
    EXPECT_EQ(frames_until([&] { return !instance_exists(waiting); }, 100), 9);
    g.frames(200);
    EXPECT_TRUE(cb->calls.empty());
    EXPECT_EQ(instance_number<obj_sound_z2>(), 0);
}
