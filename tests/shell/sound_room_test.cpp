// What a room change does to the players: a room that is left for good silences them and no
// callback reaches the next room; a room kept for an interstitial keeps them, and they call back
// after the return.
#include "shell/obj_fsnd.h"
#include "shell/obj_snd.h"
#include "shell/obj_sound_z2.h"
#include "shell/obj_voice.h"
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
    file("chain.ogg", 1.0);
    const int chain = audio_sound_add("room_chain", (assets / "chain.ogg").string());
    const struct Player {
        const char* name;
        std::function<int()> start;
    } players[] = {
        {"obj_snd", [&] { return voicePlay("talk", false, 0, cb->id, 1); }},
        {"obj_sound_z2", [&] { return voice_play(false, "talk", false, cb->id, 1); }},
        {"obj_fsnd", [&] { return fsnd_play("talk", cb->id, 1); }},
        {"obj_voice", [&] { return play_voice({chain}, cb->id, 1); }},
    };
    for (const Player& p : players) {
        // Away while the voice goes on (no ad paused it): it ends meanwhile and calls back in the
        // first frame back. Away with every sound paused (the interstitial): it calls back once
        // its voice has played out after the return.
        for (bool paused : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (paused ? ", sounds paused while away" : ""));
            go(a);
            cb->calls.clear();
            const int player = p.start();
            ASSERT_GE(player, 0);
            g.frames(6);
            room_set_persistent(a, true);
            go(b);
            EXPECT_FALSE(instance_exists(player)) << "the player stays behind with its room";
            if (paused) audio_pause_all();
            g.frames(120);
            EXPECT_TRUE(cb->calls.empty());
            room_set_persistent(a, false);
            go(a);
            ASSERT_TRUE(instance_exists(player) || !cb->calls.empty()) << "back with its room";
            if (paused) {
                audio_resume_all();
                EXPECT_TRUE(cb->calls.empty()) << "its voice has most of a second to go";
                const int left = frames_until([&] { return !cb->calls.empty(); }, 120);
                EXPECT_GE(left, 40);
                EXPECT_LE(left, 80);
            } else {
                g.frames(3);
            }
            EXPECT_EQ(cb->count(1), 1) << "called back after the return, once";
            g.frames(60);
            EXPECT_EQ(cb->count(1), 1);
            EXPECT_FALSE(instance_exists(player));
        }
    }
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
