#pragma once
// Decodes the video stream of a clip held in memory into RGBA frames. FFmpeg stays inside the
// .cpp, its libraries opened by the first open(); a file it cannot read, or libraries that cannot
// be opened, fail open() or end early, never more.
#include <cstdint>
#include <memory>
#include <vector>

class VideoReader {
  public:
    VideoReader();
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    bool open(std::vector<uint8_t> bytes);
    int width() const;
    int height() const;
    double length() const; // seconds, 0 when unknown
    // The next frame into rgba (width x height x 4) and its time in seconds; false at the end.
    bool next(std::vector<uint8_t>& rgba, double& seconds);
    bool rewind();

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
