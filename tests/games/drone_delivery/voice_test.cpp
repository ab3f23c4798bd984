// The delivery voice channel and its WAV reader: one voice at a time, queued or dropped, files by
// language, and voice-pack files that are cut or malformed give no sound and free the channel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/drone_delivery/voice_channel.h"
#include "games/drone_delivery/wav_reader.h"
#include "shell/sound_api.h"
#include "tests/games/drone_delivery/delivery_fixture.h"

namespace {
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
// The canonical 44-byte header with `extra` between the format and the data chunk.
std::vector<uint8_t> wav(uint32_t rate, size_t data_bytes, uint32_t stated, const std::string& extra = "") {
    // `data_bytes` is what is really appended and `stated` is what the data chunk claims, so a
    // test can make the header disagree with the file.
    std::vector<uint8_t> b;
    auto text = [&](const std::string& s) { b.insert(b.end(), s.begin(), s.end()); };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's head make 36. With 1000 data bytes it is 1036 in a file of 1044.
    put32(b, uint32_t(36 + extra.size() + data_bytes));
    text("WAVEfmt ");
    put32(b, 16);
    // Little-endian 16-bit fields: format 1 is plain PCM, then one channel.
    b.insert(b.end(), {1, 0, 1, 0});
    put32(b, rate);
    // Bytes per second: one channel of two-byte samples gives rate * 2, which agrees with the
    // block size of 2 and the 16 bits written next.
    put32(b, rate * 2);
    b.insert(b.end(), {2, 0, 16, 0});
    text(extra);
    text("data");
    put32(b, stated);
    // Neighbouring bytes differ, so a reader that starts one byte off or swaps the byte order is
    // caught: bytes 2 and 3 are 14 and 21, which form sample 1.
    for (size_t i = 0; i < data_bytes; ++i)
        b.push_back(uint8_t(i * 7));
    return b;
}
} // namespace

TEST(DeliveryWav, TheReaderTakesTheDataChunkAndHoldsItsLengthToTheBytes) {
    WavVoice v;
    auto canonical = wav(22050, 1000, 1000);
    ASSERT_EQ(canonical.size(), 1044u);
    ASSERT_TRUE(wav_read(canonical, v));
    EXPECT_EQ(v.rate, 22050);
    EXPECT_EQ(v.samples.size(), 500u);
    EXPECT_EQ(uint16_t(v.samples[1]), uint16_t(14 | (21 << 8))) << "little-endian samples from byte 44";

    ASSERT_TRUE(wav_read(wav(44100, 1000, 1000, "LIST\x06\0\0\0abcdef"), v)) << "a chunk before data";
    EXPECT_EQ(v.samples.size(), 500u);
    EXPECT_EQ(v.rate, 44100);

    // The header claims 100000 bytes but 1000 follow, so the count comes from the bytes present:
    // 500 samples.
    ASSERT_TRUE(wav_read(wav(22050, 1000, 100000), v)) << "a length beyond the file";
    EXPECT_EQ(v.samples.size(), 500u);
    // 1001 bytes hold 500 whole samples; the last single byte is left out.
    ASSERT_TRUE(wav_read(wav(22050, 1001, 1001), v)) << "an odd length";
    EXPECT_EQ(v.samples.size(), 500u);

    struct Bad {
        const char* why;
        std::vector<uint8_t> bytes;
    };
    // The data tag fills bytes 36 to 39 and its length 40 to 43, so 41 bytes keep the whole tag
    // and just one byte of the length.
    auto cut40 = canonical;
    cut40.resize(41);
    auto short_header = canonical;
    short_header.resize(20);
    // With 2000 filler bytes the tag starts at 36 + 2000 = 2036. The last start that is still
    // found is 26 + 1999 = 2025, which the filler of 1989 bytes further down reaches exactly.
    std::vector<Bad> bad = {
        {"cut inside the length", cut40},
        {"shorter than the header", short_header},
        {"no data bytes", wav(22050, 0, 0)},
        {"rate 0", wav(0, 100, 100)},
        {"data beyond the attempts", wav(22050, 100, 100, std::string(2000, 'x'))},
    };
    for (const Bad& b : bad)
        EXPECT_FALSE(wav_read(b.bytes, v)) << b.why;
    // The attempts count bytes from byte 26: a tag that starts on the last attempt is found.
    EXPECT_TRUE(wav_read(wav(22050, 100, 100, std::string(2000 - 10 - 1, 'x')), v));
    std::vector<uint8_t> empty;
    EXPECT_FALSE(wav_read(empty, v));
}

TEST(DeliveryVoices, InstructionsQueueColoursDropAndFilesFollowTheLanguage) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    auto* ch = instance_find<snd_controller>();
    ASSERT_NE(ch, nullptr);
    ASSERT_EQ(ch->sound_queue.size(), 1u) << "the second instruction waits";
    // Kept now because global.last_sound moves on to the second instruction once that starts.
    const int first = global.last_sound;
    ASSERT_GE(first, 0);
    long long first_end = -1, second_start = -1;
    // Each lambda call records only the first frame at which its event is seen, and the wait ends
    // when both are known. They may be noticed in either order, hence the tolerance of one frame
    // below.
    ASSERT_TRUE(d.g.run_until(
        [&] {
            if (first_end < 0 && !audio_is_playing(first)) first_end = d.g.frame();
            if (second_start < 0 && ch->sound_queue.empty()) second_start = d.g.frame();
            return second_start >= 0 && first_end >= 0;
        },
        300));
    EXPECT_LE(std::abs(second_start - first_end), 1) << "the second follows the first one's length";
    EXPECT_NEAR(audio_sound_length(global.last_sound), 2.5, 0.01);
    EXPECT_TRUE(audio_is_playing(global.last_sound));

    // A colour while the help voice sounds is dropped, not queued.
    EXPECT_EQ(snd_colors("en_gc_red"), -1);
    EXPECT_TRUE(ch->sound_queue.empty());

    ASSERT_TRUE(d.g.run_until([&] { return ch->allow_sound; }, 300));
    // The baseline for the file counts below: a pack voice adds one while it sounds and gives it
    // back at its end.
    const int held = voice_files_held();
    EXPECT_GE(snd_colors("en_gc_red"), 0) << "English plays the built-in asset";
    EXPECT_EQ(voice_files_held(), held) << "no file is read in English";

    // French: the Ogg beats the WAV of the same key, and its stream goes when the voice ends.
    ASSERT_TRUE(d.g.run_until([&] { return ch->allow_sound; }, 300));
    // The asset name stays the English one; the language alone decides which file is played for
    // it.
    global.current_mod = "fr";
    const int streams = audio_stream_count();
    const int fr = snd_colors("en_gc_red");
    ASSERT_GE(fr, 0);
    EXPECT_EQ(audio_stream_count(), streams + 1) << "the Ogg is opened as a stream";
    EXPECT_EQ(voice_files_held(), held + 1);
    // The voice's 0.8 seconds turned into frames, with three more for the channel to notice the
    // end and free it.
    d.g.frames(int(0.8 * room_speed) + 3);
    EXPECT_EQ(audio_stream_count(), streams) << "freed when the voice ended";
    EXPECT_EQ(voice_files_held(), held);

    // German: WAV files only; a sound made from the samples, freed at its end too.
    ASSERT_TRUE(d.g.run_until([&] { return ch->allow_sound; }, 300));
    global.current_mod = "de";
    const int de = snd_colors("en_gc_red");
    ASSERT_GE(de, 0);
    EXPECT_NEAR(audio_sound_length(de), 0.8, 0.001);
    EXPECT_EQ(audio_stream_count(), streams);
    EXPECT_EQ(voice_files_held(), held + 1);
    d.g.frames(int(0.8 * room_speed) + 3);
    EXPECT_EQ(voice_files_held(), held);
    // A key without a file in the language: no sound, the channel free one frame later.
    EXPECT_EQ(snd_colors("en_gc_black"), -1);
    // Even a voice that could not be played takes the channel until the next frame, so a caller
    // can't ask again within the same frame.
    EXPECT_FALSE(ch->allow_sound);
    d.g.frames(1);
    EXPECT_TRUE(ch->allow_sound);
}

TEST(DeliveryVoices, ABrokenVoicePackFileGivesNoSoundAndFreesTheChannel) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    global.current_mod = "de";
    auto* ch = instance_find<snd_controller>();
    // An empty queue matters as much as a free channel: a waiting instruction would start next and
    // make the colours below drop for the wrong reason.
    ASSERT_TRUE(d.g.run_until([&] { return ch->allow_sound && ch->sound_queue.empty(); }, 400));
    d.g.frames(200);
    ASSERT_TRUE(ch->allow_sound);
    const std::filesystem::path packs = d.g.save_dir() / "fake_packs";
    std::filesystem::create_directories(packs / "de/delivery");
    // From here voices are looked up under this root, as language/delivery/key.wav, where the key
    // is the asset name without its "en_".
    packs_area_set(packs.string());
    auto write = [&](const std::string& key, std::vector<uint8_t> bytes) {
        std::ofstream(packs / ("de/delivery/" + key + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    // Forty bytes end right after the data tag, with no length at all.
    auto cut = wav(22050, 1000, 1000);
    cut.resize(40);
    write("gc_red", cut);
    write("gc_blue", wav(22050, 100, 100, std::string(2100, 'x')));
    write("gc_green", wav(22050, 200, 9999999));
    for (const char* asset : {"en_gc_red", "en_gc_blue"}) {
        EXPECT_EQ(snd_colors(asset), -1) << asset;
        EXPECT_FALSE(ch->allow_sound);
        d.g.frames(1);
        EXPECT_TRUE(ch->allow_sound) << asset << ": free one frame later";
    }
    const int held = voice_files_held();
    const int green = snd_colors("en_gc_green");
    ASSERT_GE(green, 0) << "a length beyond the file is held to it";
    // 200 bytes are 100 samples, about 4.5 ms at 22050 Hz, so three frames are enough for the
    // voice to end and its file to be let go.
    EXPECT_NEAR(audio_sound_length(green), 100.0 / 22050, 1e-6);
    EXPECT_EQ(voice_files_held(), held + 1);
    d.g.frames(3);
    EXPECT_EQ(voice_files_held(), held);
}
