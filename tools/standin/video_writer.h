#pragma once
// Stand-in clips: MPEG-4 video in an MP4 file, each frame showing its number over a bar that
// crosses the picture once in the clip's length.
#include <string>

#include "tools/standin/standin_data.h"

namespace standin {

class TextPainter;

// The whole file. Throws std::runtime_error when the encoder is missing or fails.
std::string encode_video(const Video& v, const std::string& title, TextPainter& text);

} // namespace standin
