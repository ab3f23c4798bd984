/*
 * Decodes a clip from a memory buffer into tightly packed RGBA frames. open() builds the chain:
 * FFmpeg reads the bytes through read_packet() and seek(), the demuxer picks a video stream, and a
 * codec and a scratch RGBA frame are set up for it. next() then moves packets into the decoder
 * until a frame comes out and converts it, while rewind() takes demuxer and decoder back to the
 * start. All state sits in Impl, whose destructor undoes a full or half-finished open() alike.
 */
#include "engine/video/video_reader.h"

#include <algorithm>
#include <cstring>

#include "engine/video/ffmpeg_api.h"

namespace {
constexpr int max_side = 4096;
constexpr int max_packets_per_frame = 2000; // a clip of nothing but other streams ends here

struct Memory {
    std::vector<uint8_t> bytes;
    size_t pos = 0;
};

int read_packet(void* opaque, uint8_t* buf, int n) {
    auto* m = static_cast<Memory*>(opaque);
    const size_t left = m->bytes.size() - m->pos;
    // FFmpeg expects this code at the end of the data, not a count of 0.
    if (left == 0) return AVERROR_EOF;
    const size_t k = std::min(left, static_cast<size_t>(n));
    std::memcpy(buf, m->bytes.data() + m->pos, k);
    m->pos += k;
    return static_cast<int>(k);
}

int64_t seek(void* opaque, int64_t off, int whence) {
    auto* m = static_cast<Memory*>(opaque);
    const auto size = static_cast<int64_t>(m->bytes.size());
    // This request asks for the total size and must not move the position.
    if (whence & AVSEEK_SIZE) return size;
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = static_cast<int64_t>(m->pos);
        break;
    case SEEK_END:
        base = size;
        break;
    default:
        return -1;
    }
    const int64_t to = base + off;
    // Landing exactly on the end is allowed. Refusing the rest keeps pos within the buffer, which
    // the unsigned subtraction in read_packet() relies on. With 1000 bytes, SEEK_END and -100 give
    // 900, while +1 is refused and pos stays put.
    if (to < 0 || to > size) return -1;
    m->pos = static_cast<size_t>(to);
    return to;
}
} // namespace

struct VideoReader::Impl {
    const FfmpegApi* av = nullptr; // counted as a user of the libraries while set
    Memory mem;
    AVIOContext* io = nullptr;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVPacket* pkt = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* rgb = nullptr; // padded rows: the scaler's wide writes stay inside
    int stream = -1;
    int w = 0, h = 0;
    double length = 0, time_base = 0;
    bool draining = false;

    ~Impl() {
        // open() sets av before it allocates anything from FFmpeg, so without it there is nothing
        // to free.
        if (!av) return;
        av->sws_freeContext(sws);
        av->av_frame_free(&frame);
        av->av_frame_free(&rgb);
        av->av_packet_free(&pkt);
        av->avcodec_free_context(&codec);
        av->avformat_close_input(&fmt);
        // The buffer is freed through the context because FFmpeg may have replaced the one given
        // to it, and avio_context_free() does not free it. The format context goes first, as it
        // reads through io.
        if (io) av->av_freep(&io->buffer);
        av->avio_context_free(&io);
        // Comes last: the calls above run code inside the libraries.
        ffmpeg_release();
    }
};

VideoReader::VideoReader() = default;
VideoReader::~VideoReader() = default;

bool VideoReader::open(std::vector<uint8_t> bytes) {
    // A new Impl drops any clip opened before. It lives on the heap, so the &d.mem handed to
    // FFmpeg stays valid.
    d_ = std::make_unique<Impl>();
    Impl& d = *d_;
    d.mem.bytes = std::move(bytes);
    if (d.mem.bytes.empty()) return d_.reset(), false;
    d.av = ffmpeg_acquire();
    if (!d.av) return d_.reset(), false;
    const FfmpegApi& av = *d.av;
    constexpr int buf_size = 1 << 14;
    auto* buf = static_cast<uint8_t*>(av.av_malloc(buf_size));
    if (!buf) return d_.reset(), false;
    d.io = av.avio_alloc_context(buf, buf_size, 0, &d.mem, read_packet, nullptr, seek);
    if (!d.io) {
        // No context has taken the buffer yet, so the destructor would not find it.
        av.av_free(buf);
        return d_.reset(), false;
    }
    d.fmt = av.avformat_alloc_context();
    if (!d.fmt) return d_.reset(), false;
    d.fmt->pb = d.io;
    d.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (av.avformat_open_input(&d.fmt, nullptr, nullptr, nullptr) < 0) {
        d.fmt = nullptr; // freed by the failed open
        return d_.reset(), false;
    }
    if (av.avformat_find_stream_info(d.fmt, nullptr) < 0) return d_.reset(), false;
    d.stream = av.av_find_best_stream(d.fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (d.stream < 0) return d_.reset(), false;
    AVStream* st = d.fmt->streams[d.stream];
    const AVCodec* dec = av.avcodec_find_decoder(st->codecpar->codec_id);
    if (!dec) return d_.reset(), false;
    d.codec = av.avcodec_alloc_context3(dec);
    if (!d.codec || av.avcodec_parameters_to_context(d.codec, st->codecpar) < 0) return d_.reset(), false;
    d.codec->thread_count = 1;
    if (av.avcodec_open2(d.codec, dec, nullptr) < 0) return d_.reset(), false;
    d.w = d.codec->width;
    d.h = d.codec->height;
    // The limit bounds a frame at 4096 x 4096 x 4 bytes, which is 64 MiB.
    if (d.w <= 0 || d.h <= 0 || d.w > max_side || d.h > max_side) return d_.reset(), false;
    d.time_base = av_q2d(st->time_base);
    // The stream's own duration comes first, in time base units: 128000 at 1/12800 is 10 s. The
    // container's is the fallback.
    if (st->duration > 0 && d.time_base > 0)
        d.length = st->duration * d.time_base;
    else if (d.fmt->duration > 0)
        d.length = d.fmt->duration / static_cast<double>(AV_TIME_BASE);
    d.pkt = av.av_packet_alloc();
    d.frame = av.av_frame_alloc();
    d.rgb = av.av_frame_alloc();
    if (!d.pkt || !d.frame || !d.rgb) return d_.reset(), false;
    d.rgb->format = AV_PIX_FMT_RGBA;
    d.rgb->width = d.w;
    d.rgb->height = d.h;
    if (av.av_frame_get_buffer(d.rgb, 64) < 0) return d_.reset(), false;
    return true;
}

int VideoReader::width() const { return d_ ? d_->w : 0; }
int VideoReader::height() const { return d_ ? d_->h : 0; }
double VideoReader::length() const { return d_ ? d_->length : 0; }

bool VideoReader::next(std::vector<uint8_t>& rgba, double& seconds) {
    if (!d_) return false;
    Impl& d = *d_;
    const FfmpegApi& av = *d.av;
    for (int i = 0; i < max_packets_per_frame; ++i) {
        const int got = av.avcodec_receive_frame(d.codec, d.frame);
        if (got == 0) {
            // A frame whose size changed mid-clip is not drawn into the clip's box.
            if (d.frame->width != d.w || d.frame->height != d.h) {
                av.av_frame_unref(d.frame);
                continue;
            }
            // The scaler is reused from frame to frame and rebuilt only when the pixel format
            // changes.
            d.sws = av.sws_getCachedContext(d.sws, d.w, d.h, static_cast<AVPixelFormat>(d.frame->format), d.w,
                                            d.h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!d.sws) {
                av.av_frame_unref(d.frame);
                return false;
            }
            av.sws_scale(d.sws, d.frame->data, d.frame->linesize, 0, d.h, d.rgb->data, d.rgb->linesize);
            rgba.resize(static_cast<size_t>(d.w) * d.h * 4);
            // Rows are copied one at a time because the scratch frame pads them: 100 pixels fill
            // 400 bytes, but rows aligned to 64 lie at least 448 apart.
            for (int row = 0; row < d.h; ++row)
                std::memcpy(rgba.data() + static_cast<size_t>(row) * d.w * 4,
                            d.rgb->data[0] + row * d.rgb->linesize[0], static_cast<size_t>(d.w) * 4);
            const int64_t pts = d.frame->best_effort_timestamp;
            // A frame with no timestamp gets 0, which a player treats as already due.
            seconds = pts == AV_NOPTS_VALUE ? 0 : pts * d.time_base;
            av.av_frame_unref(d.frame);
            return true;
        }
        if (got == AVERROR_EOF) return false;
        if (got != AVERROR(EAGAIN)) return false;
        if (d.draining) return false;
        const int r = av.av_read_frame(d.fmt, d.pkt);
        if (r < 0) {
            // The null packet tells the decoder that no more input follows, so it gives up the
            // frames it still holds; later turns collect them.
            d.draining = true;
            av.avcodec_send_packet(d.codec, nullptr);
            continue;
        }
        // The result is not checked: a packet the decoder refuses is dropped and the loop reads
        // on.
        if (d.pkt->stream_index == d.stream) av.avcodec_send_packet(d.codec, d.pkt);
        av.av_packet_unref(d.pkt);
    }
    return false;
}

bool VideoReader::rewind() {
    if (!d_) return false;
    Impl& d = *d_;
    const FfmpegApi& av = *d.av;
    if (av.av_seek_frame(d.fmt, d.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Frames from before the seek are discarded, and a drained decoder accepts packets again.
    // draining is cleared to match, or next() would stop at the first request for input.
    av.avcodec_flush_buffers(d.codec);
    d.draining = false;
    return true;
}
