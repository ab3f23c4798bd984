// An endless ride does not grow its open streams: every player gives back the stream it opened
// once nothing plays it.
#include "shell/obj_fsnd.h"
#include "shell/snd_play.h"
#include "shell/sound_manager.h"
#include "shell/sound_streams.h"
#include "shell/voice_play.h"
#include "tests/shell/sound_fixture.h"

namespace {
// Puffs every 10 frames, speaks now and then through every player, and restarts its room.
struct Ride : Instance {
    int t = 0;
    void on_step() override {
        ++t;
        if (t % 10 == 0) sndPlay("games/trains/puff");
        if (t % 45 == 0) voicePlay("trains/ride/talk", false, 0, id, 1);
        if (t % 70 == 0) voice_play(false, "trains/ride/talk");
        if (t % 95 == 0) sound_play(false, "games/trains/puff", false, id, 2);
        if (t % 130 == 0) fsnd_play("trains/ride/talk", id, 3);
        if (t % 150 == 0) global.sound_manager->play_file_snd("snd_door");
        if (t % 40 == 0) sndPlay("games/trains/missing");
    }
    void on_draw() override {}
};
} // namespace

TEST_F(SoundFixture, TenThousandFramesOfARideLeaveTheOpenStreamsFlat) {
    file("games/trains/puff.ogg", 0.3);
    file("fr/trains/ride/talk.ogg", 1.2);
    file("games/healplatf/sound/snd_door.ogg", 0.5);
    RoomDef def;
    def.name = "rm_sound_ride";
    def.placed.push_back(place<Ride>(0, 0));
    const int ride = room_register(def);
    const int before = audio_stream_count();
    room_goto(ride);
    g.frames(1000);
    const int settled = audio_stream_count();
    int most = 0;
    for (int f = 0; f < 9000; ++f) {
        if (f % 2500 == 0) room_restart();
        g.frames(1);
        most = std::max(most, audio_stream_count());
    }
    EXPECT_LE(most, settled + 4) << "a few players at a time, never a growing heap";
    EXPECT_LE(stream_release_pending(), 2);
    room_goto(sound_room("rm_sound_b"));
    g.frames(200);
    EXPECT_EQ(audio_stream_count(), before) << "all given back once the ride is left";
}

TEST_F(SoundFixture, PreloadedStreamsGivenBackAreFreed) {
    file("fr/trains/ride/talk.ogg", 1.2);
    file("games/trains/puff.ogg", 0.3);
    const int before = audio_stream_count();
    for (int i = 0; i < 200; ++i) {
        stream_destroy(voice_load("trains/ride/talk"));
        stream_destroy(sound_load("games/trains/puff"));
    }
    EXPECT_EQ(audio_stream_count(), before) << "200 pairs of each leave the count where it started";

    // A preloaded stream that still plays: its plays stop, and its player ends as an ended one does.
    const int voice = voice_load("trains/ride/talk");
    ASSERT_GT(voice, 0);
    const int player = voice_play(true, voice, false, cb->id, 1);
    ASSERT_GE(player, 0);
    g.frames(5);
    ASSERT_TRUE(audio_is_playing(voice));
    EXPECT_EQ(audio_stream_count(), before + 1);
    stream_destroy(voice);
    EXPECT_FALSE(audio_is_playing(voice));
    EXPECT_FALSE(audio_exists(voice));
    EXPECT_EQ(audio_stream_count(), before);
    EXPECT_GE(frames_until([&] { return !instance_exists(player); }, 30), 0);
    EXPECT_EQ(cb->count(1), 1);

    // What is no open stream is left alone.
    const int other = voice_load("trains/ride/talk");
    for (int bad : {-4, -1, 0, voice, other + 1000})
        stream_destroy(bad);
    EXPECT_TRUE(audio_exists(other));
    EXPECT_EQ(audio_stream_count(), before + 1);
    stream_destroy(other);
    EXPECT_EQ(audio_stream_count(), before);
}
