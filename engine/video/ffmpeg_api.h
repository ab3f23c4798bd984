/*
 * One macro list of library and function pairs drives the whole table: FfmpegApi expands it into a
 * pointer per function, and another expansion of the same list stays in step with the struct. Code
 * that uses FFmpeg asks ffmpeg_acquire() for the filled table, calls through its members, and
 * hands it back with ffmpeg_release(). The included headers supply the types, the constants and
 * inline helpers such as av_q2d, which need no entry because they compile into the caller. A
 * function left out of the list has no member here, so calling it directly would tie the program
 * to the library at link time.
 */
#pragma once
// The table of FFmpeg's functions that the clip reader calls through, filled from the libraries
// opened at run time. Only the reader and the loader include this: the FFmpeg headers come with it.
#include "engine/video/ffmpeg_load.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavformat/avformat.h>
#include <libavformat/version.h>
#include <libavutil/frame.h>
#include <libavutil/version.h>
#include <libswscale/swscale.h>
#include <libswscale/version.h>
}

// X(library, function) for every function the reader uses; the library is a FfmpegNames member.
#define FFMPEG_API_FUNCTIONS(X)                                                                              \
    X(avutil, av_log_set_level)                                                                              \
    X(avutil, av_malloc)                                                                                     \
    X(avutil, av_free)                                                                                       \
    X(avutil, av_freep)                                                                                      \
    X(avutil, av_frame_alloc)                                                                                \
    X(avutil, av_frame_free)                                                                                 \
    X(avutil, av_frame_unref)                                                                                \
    X(avutil, av_frame_get_buffer)                                                                           \
    X(swscale, sws_getCachedContext)                                                                         \
    X(swscale, sws_scale)                                                                                    \
    X(swscale, sws_freeContext)                                                                              \
    X(avcodec, avcodec_find_decoder)                                                                         \
    X(avcodec, avcodec_alloc_context3)                                                                       \
    X(avcodec, avcodec_parameters_to_context)                                                                \
    X(avcodec, avcodec_open2)                                                                                \
    X(avcodec, avcodec_send_packet)                                                                          \
    X(avcodec, avcodec_receive_frame)                                                                        \
    X(avcodec, avcodec_flush_buffers)                                                                        \
    X(avcodec, avcodec_free_context)                                                                         \
    X(avcodec, av_packet_alloc)                                                                              \
    X(avcodec, av_packet_free)                                                                               \
    X(avcodec, av_packet_unref)                                                                              \
    X(avformat, avio_alloc_context)                                                                          \
    X(avformat, avio_context_free)                                                                           \
    X(avformat, avformat_alloc_context)                                                                      \
    X(avformat, avformat_open_input)                                                                         \
    X(avformat, avformat_find_stream_info)                                                                   \
    X(avformat, av_find_best_stream)                                                                         \
    X(avformat, av_read_frame)                                                                               \
    X(avformat, av_seek_frame)                                                                               \
    X(avformat, avformat_close_input)

// Members carry the functions' own names, so a call through the table reads like a plain FFmpeg
// call, as in av.av_frame_alloc(). They start null and can be called only once filled.
struct FfmpegApi {
// The type is taken from the header's declaration, so a signature is never typed by hand, and
// decltype does not evaluate its operand, so no link reference arises. For example, X(avutil,
// av_malloc) becomes decltype(&::av_malloc) av_malloc = nullptr. The leading :: picks the global
// function rather than the member being declared. lib goes unused in this expansion.
#define FFMPEG_API_MEMBER(lib, fn) decltype(&::fn) fn = nullptr;
    // A new entry in the list gains its member here without further edits, provided an included
    // header declares the function; otherwise this line fails to compile.
    FFMPEG_API_FUNCTIONS(FFMPEG_API_MEMBER)
#undef FFMPEG_API_MEMBER
};
