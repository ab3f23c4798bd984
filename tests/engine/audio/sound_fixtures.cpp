/*
 * Makes the inputs the sound tests need: sine samples in memory, those samples encoded as Ogg
 * Vorbis or WAV files, plain text files, and a temporary folder to hold them. Samples are
 * interleaved 16-bit values throughout, so the output of the tone generator goes straight into
 * either writer. The writers report failure by returning false, so a test has to check the result
 * itself.
 */
#include "sound_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace fixtures {

std::vector<int16_t> tone(int64_t frames, int rate, int channels, double hz, double amp) {
    std::vector<int16_t> s(size_t(frames) * size_t(channels));
    for (int64_t i = 0; i < frames; ++i) {
        // Keep amp within 0 to 1 so the value fits 16 bits: 0.5 peaks near 16384.
        auto v = int16_t(std::lround(amp * 32767 * std::sin(2 * M_PI * hz * double(i) / rate)));
        for (int c = 0; c < channels; ++c)
            s[size_t(i) * size_t(channels) + size_t(c)] = v;
    }
    return s;
}

bool write_ogg(const std::string &path, const std::vector<int16_t> &samples, int rate, int channels) {
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    ogg_packet op;
    auto write_page = [&] {
        std::fwrite(og.header, 1, size_t(og.header_len), f);
        std::fwrite(og.body, 1, size_t(og.body_len), f);
    };
    {
        ogg_packet h, hc, hcode;
        vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
        ogg_stream_packetin(&os, &h);
        ogg_stream_packetin(&os, &hc);
        ogg_stream_packetin(&os, &hcode);
        // Flushing puts the three header packets on pages of their own, so audio data starts on a
        // fresh page as Vorbis requires.
        while (ogg_stream_flush(&os, &og))
            write_page();
    }
    // Moves each finished block through analysis and bitrate management into pages; it runs after
    // every chunk, so little piles up in the encoder.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og))
                    write_page();
            }
        }
    };
    size_t frames = samples.size() / size_t(channels);
    // The last chunk may be shorter: 2500 frames go in as 1024, 1024 and 452.
    for (size_t at = 0; at < frames; at += 1024) {
        size_t n = std::min<size_t>(1024, frames - at);
        float **buf = vorbis_analysis_buffer(&vd, int(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buf[c][i] = samples[(at + i) * size_t(channels) + size_t(c)] / 32768.0f;
        vorbis_analysis_wrote(&vd, int(n));
        drain();
    }
    // Zero frames marks the end of the stream; the encoder then releases its remaining blocks,
    // which the second drain collects.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og))
        write_page();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0;
}

namespace {
void put16(std::string &s, uint32_t v) {
    s += char(v & 0xff);
    s += char((v >> 8) & 0xff);
}
void put32(std::string &s, uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}
} // namespace

bool write_wav(const std::string &path, const std::vector<int16_t> &samples, int rate, int channels,
               int bits) {
    std::string data;
    for (int16_t v : samples) {
        // WAV keeps 8-bit samples unsigned: -32768 becomes 0, 0 becomes 128 and 32767 becomes 255.
        if (bits == 8)
            data += char(uint8_t((v >> 8) + 128));
        else
            put16(data, uint16_t(v));
    }
    std::string h = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. 100 mono 16-bit frames give 236.
    put32(h, uint32_t(36 + data.size()));
    h += "WAVEfmt ";
    put32(h, 16);
    put16(h, 1);
    put16(h, uint32_t(channels));
    put32(h, uint32_t(rate));
    put32(h, uint32_t(rate * channels * bits / 8));
    put16(h, uint32_t(channels * bits / 8));
    put16(h, uint32_t(bits));
    h += "data";
    put32(h, uint32_t(data.size()));
    std::ofstream f(path, std::ios::binary);
    f << h << data;
    return bool(f);
}

void write_text(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    do {
        dir = (base / ("audio_test_" + std::to_string(rd()))).string();
    } while (std::filesystem::exists(dir));
    std::filesystem::create_directories(dir);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace fixtures
