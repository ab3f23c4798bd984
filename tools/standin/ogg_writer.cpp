/*
 * Makes mono samples, either silence or a faded sine, and packs samples as Ogg Vorbis or 16-bit
 * WAV, returned as bytes in a string. The Vorbis way passes them in chunks through libvorbis,
 * which turns them into blocks and packets, and libogg gathers the packets into pages that are
 * appended to the result.
 */
#include "tools/standin/ogg_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace standin {

std::vector<float> sound_samples(const Sound& s, double hz) {
    // A length of 0 still gives one sample, so n - 1 below cannot wrap around.
    size_t n = std::max<size_t>(1, static_cast<size_t>(std::llround(s.length * kSoundRate)));
    std::vector<float> out(n, 0.0f);
    if (!s.tone) return out;
    // A click-free soft tone: linear fades of up to 50 ms at both ends.
    double fade = std::min(0.05 * kSoundRate, n / 4.0);
    for (size_t i = 0; i < n; ++i) {
        double env = 1.0;
        // The first and last samples get 0; with a fade of 250, sample 125 has half strength.
        if (fade >= 1) env = std::min({1.0, i / fade, (n - 1 - i) / fade});
        out[i] = static_cast<float>(0.2 * env * std::sin(2 * std::numbers::pi * hz * i / kSoundRate));
    }
    return out;
}

std::string encode_ogg(const std::vector<float>& samples, int rate, uint32_t serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.0f) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("the Vorbis encoder refuses mono " + std::to_string(rate) + " Hz");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "standin_gen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // Clearing the top bit keeps the serial from turning negative as an int: 0x80000001 becomes 1.
    ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));

    std::string out;
    ogg_page og;
    // The page only points into the stream's own memory, so its bytes are copied before the next
    // libogg call.
    auto put_page = [&] {
        out.append(reinterpret_cast<const char*>(og.header), og.header_len);
        out.append(reinterpret_cast<const char*>(og.body), og.body_len);
    };

    ogg_packet header, header_comm, header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comm);
    ogg_stream_packetin(&os, &header_code);
    // Vorbis audio must begin on a new page, so the headers are flushed out even though their last
    // page is not full.
    while (ogg_stream_flush(&os, &og) != 0)
        put_page();

    // Takes out every block that is ready after a write. ogg_stream_pageout gives a page only when
    // enough data has gathered, so a rest may stay in the stream.
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0)
                    put_page();
            }
        }
    };
    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        size_t n = std::min(kChunk, samples.size() - at);
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        std::copy(samples.begin() + at, samples.begin() + at + n, buf[0]);
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Writing 0 samples tells the encoder that the input has ended; the drain after it fetches the
    // last blocks, and the flush writes the page that is still partly filled.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og) != 0)
        put_page();

    // The info is cleared last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace standin

namespace standin {
std::string encode_wav(const std::vector<float>& samples, int rate) {
    std::string out;
    // Low byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(char((v >> (8 * i)) & 255));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(char(v & 255));
        out.push_back(char(v >> 8));
    };
    const auto bytes = uint32_t(samples.size() * 2);
    out += "RIFF";
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's head, then the samples. 100 samples take 200 bytes and give 236.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(uint32_t(rate));
    // Bytes per second, followed by bytes per sample and bits per sample.
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(bytes);
    for (float f : samples) {
        // Without the clamp a sample beyond 1 would not fit int16_t. The range used is -32767 to
        // 32767, and fractions are cut off: 0.5 becomes 16383.
        const float c = f < -1 ? -1 : (f > 1 ? 1 : f);
        u16(uint16_t(int16_t(c * 32767)));
    }
    return out;
}
} // namespace standin
