#pragma once
// The FFmpeg libraries are opened when the first clip opens, not at start-up: with what they pull
// in they are some 25 MB of resident pages, and most rooms play no clip.
#include <string>

struct FfmpegApi;

// The files the libraries are opened from, in the order they are opened (each after those it needs).
struct FfmpegNames {
    std::string avutil, swscale, avcodec, avformat;
};
// The sonames of the libraries the headers describe ("libavformat.so.59"): another major version
// may lay out the structures the reader reads differently.
FfmpegNames ffmpeg_default_names();

// The process's libraries, shared by every reader on any thread. acquire() opens them on first need
// and counts a user; nullptr (after one debug message naming the library) when they cannot be
// opened, and every later call fails the same way without trying again.
const FfmpegApi* ffmpeg_acquire();
void ffmpeg_release();
// Opens the libraries on a thread of their own, so the frame that opens a clip does not; a failure
// is said by the next acquire().
void ffmpeg_preload();
// Closes the libraries when no reader uses them; the next acquire() opens them again.
void ffmpeg_unload_if_unused();
// Where the next load looks (tests point it at a missing library); forgets an earlier failure.
void ffmpeg_set_names(const FfmpegNames& names);
