/*
 * Encodes a numbered test clip to MP4 wholly in memory and returns the bytes. For each frame,
 * paint() draws on an RGBA surface, swscale converts it to YUV 4:2:0, and drain() sends it through
 * the encoder into the muxer. The muxer writes through the out_write and out_seek callbacks into
 * an Out buffer. Failures are thrown as exceptions, and Encoder's destructor releases the FFmpeg
 * objects on every way out.
 */
#include "tools/standin/video_writer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "tools/standin/text_painter.h"

namespace standin {
namespace {

// The muxer writes its index last and then goes back to fill in sizes: a seekable buffer.
struct Out {
    std::string bytes;
    size_t pos = 0;
};

int out_write(void* opaque, uint8_t* buf, int n) { // const from FFmpeg 6 on
    auto* o = static_cast<Out*>(opaque);
    // Grows only when the write passes the end. After a seek back, bytes in the middle are
    // overwritten and the length stays, which is how sizes get filled in late.
    if (o->pos + n > o->bytes.size()) o->bytes.resize(o->pos + n);
    std::memcpy(o->bytes.data() + o->pos, buf, n);
    o->pos += n;
    return n;
}

int64_t out_seek(void* opaque, int64_t off, int whence) {
    auto* o = static_cast<Out*>(opaque);
    // A query for the total size, not a move: pos must stay where it is.
    if (whence & AVSEEK_SIZE) return static_cast<int64_t>(o->bytes.size());
    int64_t base = (whence & ~AVSEEK_FORCE) == SEEK_CUR   ? static_cast<int64_t>(o->pos)
                   : (whence & ~AVSEEK_FORCE) == SEEK_END ? static_cast<int64_t>(o->bytes.size())
                                                          : 0;
    // Refused before the cast, since a negative offset would become a huge size_t. With 100 bytes
    // held, SEEK_END and -4 gives 96.
    if (base + off < 0) return -1;
    o->pos = static_cast<size_t>(base + off);
    return static_cast<int64_t>(o->pos);
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("video: " + what); }

// Owns the FFmpeg objects of one encode.
struct Encoder {
    AVFormatContext* fmt = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* pkt = nullptr;
    SwsContext* sws = nullptr;
    ~Encoder() {
        sws_freeContext(sws);
        av_packet_free(&pkt);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (fmt) avformat_free_context(fmt);
        // avio_context_free leaves the buffer alone, so it is freed first. It is reached through
        // io->buffer because FFmpeg may have replaced the block passed in at the start.
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

// Sends one frame and writes whatever packets are ready, which may be none. A null frame tells the
// encoder that the input is over, so it hands out what it still holds.
void drain(Encoder& e, AVStream* st, AVFrame* f) {
    if (avcodec_send_frame(e.codec, f) < 0) fail("the encoder refused a frame");
    while (avcodec_receive_packet(e.codec, e.pkt) == 0) {
        if (e.pkt->duration <= 0) e.pkt->duration = 1; // one frame: the clip's last frame counts too
        // The encoder counts in frames, but the muxer may have picked a finer tick when the header
        // was written. From 1/30 to 1/15360, a packet at 2 moves to 1024.
        av_packet_rescale_ts(e.pkt, e.codec->time_base, st->time_base);
        e.pkt->stream_index = st->index;
        if (av_interleaved_write_frame(e.fmt, e.pkt) < 0) fail("cannot write a packet");
    }
}

void paint(SDL_Surface* s, int n, int frames, const std::string& title, TextPainter& text) {
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 30, 60, 110));
    const int bar = std::max(8, s->w / 8);
    // Starts just off the left edge and travels the width plus its own. With w = 320, bar = 40 and
    // 60 frames, x is -40 at frame 0, 140 at frame 30 and 314 at frame 59.
    SDL_Rect r{(s->w + bar) * n / std::max(1, frames) - bar, 0, bar, s->h};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, 250, 200, 60));
    text.draw(s, title, s->w / 2, s->h / 8, s->w - 8, s->h / 6, 18, 0xFFFFFF);
    text.draw(s, std::to_string(n), s->w / 2, s->h / 2, s->w - 8, s->h / 2, 96, 0xFFFFFF);
}
} // namespace

std::string encode_video(const Video& v, const std::string& title, TextPainter& text) {
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!mpeg4) fail("libavcodec has no MPEG-4 encoder");
    Encoder e;
    Out out;
    if (avformat_alloc_output_context2(&e.fmt, nullptr, "mp4", nullptr) < 0 || !e.fmt) fail("no MP4 muxer");
    e.fmt->flags |= AVFMT_FLAG_BITEXACT; // the same data gives the same file
    constexpr int buf_size = 1 << 15;
    auto* buf = static_cast<uint8_t*>(av_malloc(buf_size));
    e.io = avio_alloc_context(buf, buf_size, 1, &out, nullptr, out_write, out_seek);
    if (!e.io) fail("out of memory");
    e.fmt->pb = e.io;
    e.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;

    AVStream* st = avformat_new_stream(e.fmt, nullptr);
    e.codec = avcodec_alloc_context3(mpeg4);
    if (!st || !e.codec) fail("out of memory");
    e.codec->width = v.w;
    e.codec->height = v.h;
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.codec->time_base = AVRational{1, v.fps};
    e.codec->framerate = AVRational{v.fps, 1};
    // A key frame about every half second, 15 frames at 30 fps; at 1 fps the division gives 0, so
    // 1 is used.
    e.codec->gop_size = v.fps / 2 > 0 ? v.fps / 2 : 1;
    e.codec->bit_rate = 600000;
    e.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    // MP4 keeps the codec's setup data in the file header, not in the packets. The flag must be
    // set before the encoder is opened, as that is when the data is made.
    if (e.fmt->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(e.codec, mpeg4, nullptr) < 0) fail("cannot open the MPEG-4 encoder");
    if (avcodec_parameters_from_context(st->codecpar, e.codec) < 0) fail("cannot set the stream");
    st->time_base = e.codec->time_base;
    if (avformat_write_header(e.fmt, nullptr) < 0) fail("cannot write the MP4 header");

    e.frame = av_frame_alloc();
    e.pkt = av_packet_alloc();
    if (!e.frame || !e.pkt) fail("out of memory");
    e.frame->format = AV_PIX_FMT_YUV420P;
    e.frame->width = v.w;
    e.frame->height = v.h;
    if (av_frame_get_buffer(e.frame, 0) < 0) fail("out of memory");
    e.sws = sws_getContext(v.w, v.h, AV_PIX_FMT_RGBA, v.w, v.h, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                           nullptr, nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, v.w, v.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!e.sws || !s) {
        SDL_FreeSurface(s);
        fail("out of memory");
    }
    // Rounds to the nearest frame and makes at least one: 0.01 s at 30 fps would otherwise give 0.
    const int frames = std::max(1, static_cast<int>(v.length * v.fps + 0.5));
    // The surface is not owned by Encoder, so it is freed by hand both here on a throw and after
    // the loop.
    try {
        for (int n = 0; n < frames; ++n) {
            paint(s, n, frames, title, text);
            // The encoder may still hold a reference to the last picture; this gives the frame a
            // buffer of its own before it is overwritten.
            if (av_frame_make_writable(e.frame) < 0) fail("out of memory");
            const uint8_t* src[4] = {static_cast<const uint8_t*>(s->pixels), nullptr, nullptr, nullptr};
            const int stride[4] = {s->pitch, 0, 0, 0};
            sws_scale(e.sws, src, stride, 0, v.h, e.frame->data, e.frame->linesize);
            // Counted in units of the codec's time base, 1/fps, so the frame number is the
            // timestamp.
            e.frame->pts = n;
            drain(e, st, e.frame);
        }
        // Has to come before the trailer, or packets held back by the encoder would be lost.
        drain(e, st, nullptr);
    } catch (...) {
        SDL_FreeSurface(s);
        throw;
    }
    SDL_FreeSurface(s);
    if (av_write_trailer(e.fmt) < 0) fail("cannot finish the MP4 file");
    // Pushes anything left in the I/O buffer through out_write before the bytes are returned.
    avio_flush(e.io);
    return out.bytes;
}

} // namespace standin
