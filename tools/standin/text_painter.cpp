/*
 * Draws centred labels onto SDL surfaces, shrinking the text until it fits its box. The
 * constructor settles on the first font in the list that opens and keeps its path; draw then asks
 * font() for that face at each size it tries. Opened sizes stay in a map until the destructor.
 */
#include "tools/standin/text_painter.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

namespace standin {
namespace {

constexpr int kMinSize = 7;

const char* const kFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
};

} // namespace

TextPainter::TextPainter() {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) return;
    for (const char* p : kFonts) {
        if (TTF_Font* f = TTF_OpenFont(p, 24)) {
            path_ = p;
            // The probe is kept as the size 24 entry, so the first label at 24 needs no second
            // open.
            fonts_[24] = f;
            return;
        }
    }
}

TextPainter::~TextPainter() {
    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes after this loop.
    for (auto& [size, f] : fonts_)
        TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

TTF_Font* TextPainter::font(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
    // Only a successful open is stored; a size that fails is tried again on the next call.
    if (f) fonts_[size] = f;
    return f;
}

void TextPainter::draw(SDL_Surface* dst, const std::string& text, int cx, int cy, int max_w, int max_h,
                       int size, uint32_t rgb) {
    if (!has_font() || text.empty() || max_w < kMinSize || max_h < kMinSize) return;
    for (int tries = 0; tries < 6 && size >= kMinSize; ++tries) {
        TTF_Font* f = font(size);
        int w = 0, h = 0;
        if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0 || w <= 0 || h <= 0) return;
        if (w > max_w || h > max_h) {
            double k = std::min(static_cast<double>(max_w) / w, static_cast<double>(max_h) / h);
            // Scales by the tighter side, but always drops at least one point so that rounding
            // cannot stall the loop. At size 24 a text 200 wide in a box of 100 gives k = 0.5, so
            // 12 is tried next.
            size = std::min(size - 1, static_cast<int>(size * k));
            continue;
        }
        SDL_Color c{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                    255};
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c);
        if (!s) return;
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_Rect at{cx - s->w / 2, cy - s->h / 2, s->w, s->h};
        SDL_BlitSurface(s, nullptr, dst, &at);
        SDL_FreeSurface(s);
        return;
    }
}

} // namespace standin
