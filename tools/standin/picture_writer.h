#pragma once
// Stand-in pictures: a flat colour in the picture's shape, a thin darker border, the file's
// short name and, on strips, each frame's number.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/standin/standin_data.h"

struct SDL_Surface;

namespace standin {

class TextPainter;

// `frame_labels`: one per frame, or empty for none. The caller frees the surface.
SDL_Surface* paint_picture(const Picture& p, uint32_t rgb, const std::string& title,
                           const std::vector<std::string>& frame_labels, TextPainter& text);

// Writes the surface as PNG through a temporary file, so a failed write leaves no half picture.
// Throws std::runtime_error.
void write_png(SDL_Surface* s, const std::filesystem::path& path);

} // namespace standin
