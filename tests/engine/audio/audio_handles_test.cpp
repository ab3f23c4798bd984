// Sounds and plays by id: failures give -1 without throwing, ids only grow, freeing stops plays.
#include "audio_test.h"

#include "engine/audio/audio_state.h"

#include <set>

namespace {

TEST_F(AudioTest, BadFilesGiveMinusOneAndADebugLine) {
    // Two bytes are fewer than the four of an Ogg signature, so even the check of the file type
    // meets a short read.
    fixtures::write_text(tmp.path("short.ogg"), "Og");
    fixtures::write_text(tmp.path("text.ogg"), "this is no sound at all");
    // These two start with a valid signature followed by filler, so the failure has to come from
    // parsing the contents, not from the file type check.
    fixtures::write_text(tmp.path("broken.ogg"), std::string("OggS") + std::string(200, '\x01'));
    fixtures::write_text(tmp.path("broken.wav"), std::string("RIFF") + std::string(60, '\0'));
    const char *files[] = {"missing.ogg", "short.ogg", "text.ogg", "broken.ogg", "broken.wav", ""};
    for (const char *f : files) {
        SCOPED_TRACE(f);
        debug_lines_clear();
        // Starts at -2, so the -1 expected below must have come from the call.
        int s = -2;
        EXPECT_NO_THROW(s = audio_create_stream(tmp.path(f)));
        EXPECT_EQ(s, -1);
        EXPECT_TRUE(logged("audio_create_stream"));
    }
    // A failed add must not leave the name behind, or a later lookup would return an id without a
    // sound.
    EXPECT_EQ(audio_sound_add("snd_gone", tmp.path("missing.ogg")), -1);
    EXPECT_EQ(audio_get_sound("snd_gone"), -1);
    EXPECT_EQ(audio_stream_count(), 0);
    EXPECT_EQ(audio_play_sound(-1, 10, false), -1);
}

TEST_F(AudioTest, AssetsAreFoundByName) {
    std::string path = tmp.path("fx.wav");
    // 4410 frames at 44100 per second are the 0.1 s checked below.
    ASSERT_TRUE(fixtures::write_wav(path, fixtures::tone(4410, 44100, 1), 44100, 1));
    int a = audio_sound_add("fx_button", path);
    ASSERT_GT(a, 0);
    EXPECT_EQ(audio_get_sound("fx_button"), a);
    EXPECT_EQ(audio_get_sound("fx_other"), -1);
    EXPECT_DOUBLE_EQ(audio_sound_length(a), 0.1);
    EXPECT_EQ(audio_sound_add("fx_button", path), a); // kept, reported
    EXPECT_TRUE(logged("already added"));
    EXPECT_EQ(audio_stream_count(), 0); // assets are not streams
}

TEST_F(AudioTest, IdsOnlyGrowAndAreNeverShared) {
    std::set<int> seen;
    // Ids are compared with the one before, so starting at 0 also demands that the first is
    // positive.
    int last = 0;
    for (int round = 0; round < 20; ++round) {
        int snd = buffer_sound(10);
        int h1 = audio_play_sound(snd, 0, false);
        int h2 = audio_play_sound(snd, 0, false);
        // Listed in the order they were made. Sounds and plays draw from one rising sequence,
        // which is what lets calls such as audio_is_playing take either kind of id.
        for (int id : {snd, h1, h2}) {
            EXPECT_GT(id, last);
            EXPECT_TRUE(seen.insert(id).second);
            last = id;
        }
        // 10 ms is less than a frame, so both plays end here and the sound is then freed. Each
        // round thus offers old ids that must not come back.
        audio_tick();
        EXPECT_TRUE(audio_free_buffer_sound(snd));
    }
    audio_quit(); // a restart of the sound layer does not start the count again
    audio_init(false);
    EXPECT_GT(buffer_sound(10), last);
}

TEST_F(AudioTest, StaleHandlesAnswerNoAndActionsAreReportedNoOps) {
    int snd = buffer_sound(1000);
    int h = audio_play_sound(snd, 0, false);
    int kept = audio_play_sound(snd, 0, false);
    audio_stop_sound(h);
    ASSERT_TRUE(audio_free_buffer_sound(snd));
    EXPECT_FALSE(audio_is_playing(kept)); // freeing stopped it
    // Drops whatever the setup logged, so the empty check below speaks for the calls on the ended
    // play alone.
    debug_lines_clear();

    // Ended plays: quiet answers, quiet no-ops (stopping an ended sound is routine).
    audio_stop_sound(h);
    audio_pause_sound(h);
    audio_sound_gain(h, 0.5, 0);
    EXPECT_TRUE(debug_lines().empty());
    EXPECT_FALSE(audio_exists(h));
    // -1 means there is nothing with this id; 0 is the length of a sound without samples.
    EXPECT_DOUBLE_EQ(audio_sound_length(h), -1);

    // A freed sound and ids never made: reported.
    for (int id : {snd, -4, -1, 0, 1 << 30}) {
        // Covers the freed sound, negative numbers, 0, and 1 << 30, far above any id handed out in
        // this test.
        SCOPED_TRACE(id);
        debug_lines_clear();
        EXPECT_FALSE(audio_is_playing(id));
        EXPECT_FALSE(audio_is_paused(id));
        EXPECT_DOUBLE_EQ(audio_sound_get_track_position(id), 0.0);
        EXPECT_TRUE(debug_lines().empty()); // asking is never reported: players poll every frame
        EXPECT_EQ(audio_play_sound(id, 0, false), -1);
        audio_stop_sound(id);
        audio_resume_sound(id);
        audio_sound_pitch(id, 2);
        audio_sound_set_track_position(id, 1);
        EXPECT_FALSE(audio_free_buffer_sound(id));
        // One line for each of the six actions: play, stop, resume, pitch, set position and free.
        // The three queries before them added none.
        EXPECT_EQ(debug_lines().size(), 6u);
    }
    EXPECT_EQ(audio_playing_count(), 0);
}

TEST_F(AudioTest, StopBySoundIdStopsEveryPlayOfIt) {
    int snd = buffer_sound(1000);
    int other = audio_play_sound(buffer_sound(1000), 0, false);
    int a = audio_play_sound(snd, 0, false);
    int b = audio_play_sound(snd, 0, true);
    EXPECT_EQ(audio_playing_count(), 3);
    // Stops both the looping and the plain play of this sound, and leaves the play of the other
    // sound alone.
    audio_stop_sound(snd);
    EXPECT_FALSE(audio_is_playing(a));
    EXPECT_FALSE(audio_is_playing(b));
    EXPECT_TRUE(audio_is_playing(other));
    EXPECT_TRUE(audio_exists(snd)); // the sound itself stays
    audio_stop_all();
    EXPECT_EQ(audio_playing_count(), 0);
}

TEST_F(AudioTest, DestroyedStreamStopsItsPlaysAndIsGone) {
    std::string path = tmp.path("voice.ogg");
    ASSERT_TRUE(fixtures::write_ogg(path, fixtures::tone(22050, 22050, 1), 22050, 1));
    int s1 = audio_create_stream(path);
    int s2 = audio_create_stream(path); // the same file twice is two streams
    ASSERT_GT(s1, 0);
    ASSERT_GT(s2, s1);
    EXPECT_EQ(audio_stream_count(), 2);
    int a = audio_play_sound(s1, 10, true);
    int b = audio_play_sound(s1, 10, false);
    int c = audio_play_sound(s2, 10, false);
    ticks(3);
    // Takes the stream and both its plays away in one call. The second stream keeps playing
    // although it was opened from the same path, so the two share no lifetime.
    EXPECT_TRUE(audio_destroy_stream(s1));
    EXPECT_FALSE(audio_is_playing(a));
    EXPECT_FALSE(audio_is_playing(b));
    EXPECT_TRUE(audio_is_playing(c));
    EXPECT_EQ(audio_stream_count(), 1);
    EXPECT_EQ(audio_playing_count(), 1);
    EXPECT_FALSE(audio_exists(s1));
    EXPECT_DOUBLE_EQ(audio_sound_length(s1), -1);
    // Destroying it a second time returns false and logs a line, and does not touch the other
    // stream.
    EXPECT_FALSE(audio_destroy_stream(s1));
    EXPECT_TRUE(logged("was freed"));

    int buf = buffer_sound(10); // each kind is freed by its own call
    EXPECT_FALSE(audio_destroy_stream(buf));
    EXPECT_FALSE(audio_free_buffer_sound(s2));
    EXPECT_TRUE(audio_exists(buf));
    EXPECT_TRUE(audio_exists(s2));
}

TEST_F(AudioTest, EndlessOpeningAndDestroyingKeepsNothingOpen) {
    std::string path = tmp.path("fx.wav");
    ASSERT_TRUE(fixtures::write_wav(path, fixtures::tone(600, 6000, 1), 6000, 1));
    for (int i = 0; i < 300; ++i) {
        int s = audio_create_stream(path);
        ASSERT_GT(s, 0);
        // The sound lasts 0.1 s, or 6 ticks. Every third play loops and is destroyed while
        // running; the others get 1, 2, 4 or 5 ticks and are cut off, or 7 or 8 and have already
        // ended.
        audio_play_sound(s, 10, i % 3 == 0);
        ticks(i % 9);
        audio_destroy_stream(s);
    }
    EXPECT_EQ(audio_stream_count(), 0);
    EXPECT_EQ(audio_playing_count(), 0);
}

TEST_F(AudioTest, BufferSoundsCheckTheirShape) {
    std::vector<int16_t> three(3, 100);
    // Refused in turn: a rate of 0, three channels, and an odd number of samples for stereo. Each
    // gives -1, not a sound of doubtful length.
    EXPECT_EQ(audio_create_buffer_sound(three, 0, 1), -1);
    EXPECT_EQ(audio_create_buffer_sound(three, 8000, 3), -1);
    EXPECT_EQ(audio_create_buffer_sound(three, 8000, 2), -1); // half a frame
    int mono = audio_create_buffer_sound(three, 8000, 1);
    ASSERT_GT(mono, 0);
    EXPECT_DOUBLE_EQ(audio_sound_length(mono), 3.0 / 8000);
    std::vector<int16_t> four(4, 100);
    // Length counts frames, not samples: four stereo samples are two frames, so 2 / 8000 s.
    EXPECT_DOUBLE_EQ(audio_sound_length(audio_create_buffer_sound(four, 8000, 2)), 2.0 / 8000);
}

TEST_F(AudioTest, HeadlessKeepsLengthsButNoSamples) {
    std::string path = tmp.path("music.ogg");
    ASSERT_TRUE(fixtures::write_ogg(path, fixtures::tone(44100, 44100, 2), 44100, 2));
    int s = audio_create_stream(path);
    ASSERT_GT(s, 0);
    // Without a real output nothing plays the samples, so pcm stays null and the frame clock works
    // from the length alone. Code that reads pcm has to allow for this.
    EXPECT_EQ(audio_detail::find_sound(s)->data.pcm, nullptr);
    EXPECT_EQ(audio_detail::find_sound(buffer_sound(100))->data.pcm, nullptr);
}

} // namespace
