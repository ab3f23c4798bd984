#pragma once
// Writes short labels onto stand-in pictures with the first system font that loads. Without a
// font the pictures stay flat; the pack is still usable.
#include <cstdint>
#include <map>
#include <string>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace standin {

class TextPainter {
  public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool has_font() const { return !path_.empty(); }
    const std::string& font_path() const { return path_; }

    // Centres `text` on (cx, cy) at `size` points or smaller so that it fits max_w x max_h; nothing
    // when it would be too small to read.
    void draw(SDL_Surface* dst, const std::string& text, int cx, int cy, int max_w, int max_h, int size,
              uint32_t rgb);

  private:
    TTF_Font* font(int size);

    std::string path_;
    bool ttf_ = false;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace standin
