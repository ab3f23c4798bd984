/*
 * Breaks a text into lines that fit a width and turns those lines into one picture. text_layout
 * picks a face, splits the decoded text into paragraphs, wraps each one by measuring it, and
 * records line strings, widths and the overall size. text_rasterise takes that layout, renders
 * each line and merges the rows' alpha into a white image. Both rely on the same face and step, so
 * the layout must be passed on unchanged.
 */
#include "engine/gfx/text_layout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/utf8.h"

namespace gfx_internal {
namespace {
// Code points that must stay with the character before them: combining accents, Arabic, Devanagari
// and Thai signs, and the zero-width joiners. tokens and clusters use it so that a line never
// starts with a mark cut from its base.
bool is_mark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
           (c >= 0x0962 && c <= 0x0963) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || c == 0x200C || c == 0x200D;
}

bool is_cjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

int width_of(TTF_Font* f, const std::u32string& s) {
    if (!f || s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, utf8_encode(s).c_str(), &w, &h);
    return w;
}

// Spaces at a line's end are neither measured nor kept, so a word that fits is not pushed down by
// the space after it.
std::u32string rtrim(std::u32string s) {
    while (!s.empty() && s.back() == U' ')
        s.pop_back();
    return s;
}

// Words with their following spaces; CJK characters stand alone.
std::vector<std::u32string> tokens(const std::u32string& p) {
    std::vector<std::u32string> out;
    std::u32string cur;
    for (size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        if (is_cjk(c)) {
            if (!cur.empty()) out.push_back(cur);
            // A CJK character takes its marks and following spaces along, then closes its token,
            // which allows a break on either side of it.
            cur = c;
            while (i + 1 < p.size() && (is_mark(p[i + 1]) || p[i + 1] == U' '))
                cur += p[++i];
            out.push_back(cur);
            cur.clear();
            continue;
        }
        // A token ends where a letter follows a space, so "ab  cd" gives "ab  " and "cd". Leading
        // spaces become a token of their own.
        if (c != U' ' && !cur.empty() && cur.back() == U' ') {
            out.push_back(cur);
            cur.clear();
        }
        cur += c;
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Letters with the marks that sit on them.
std::vector<std::u32string> clusters(const std::u32string& w) {
    std::vector<std::u32string> out;
    for (char32_t c : w) {
        // A mark with nothing before it starts its own cluster, so no code point is lost.
        if (!out.empty() && is_mark(c))
            out.back() += c;
        else
            out.push_back(std::u32string(1, c));
    }
    return out;
}

// Fills lines greedily. A token that does not fit closes the current line and is tried alone on a
// new one; if it is still too wide it is cut between clusters, and its last piece stays in cur so
// that the next token can join it.
void wrap(TTF_Font* f, const std::u32string& para, int max_w, std::vector<std::u32string>& lines) {
    std::u32string cur;
    for (const auto& tok : tokens(para)) {
        if (width_of(f, rtrim(cur + tok)) <= max_w) {
            cur += tok;
            continue;
        }
        if (!cur.empty()) lines.push_back(rtrim(cur));
        cur.clear();
        if (width_of(f, rtrim(tok)) <= max_w) {
            cur = tok;
            continue;
        }
        for (const auto& cl : clusters(tok)) {
            // An empty line accepts a cluster of whatever width, so a letter wider than max_w
            // still gets placed and no empty line is pushed before it.
            if (cur.empty() || width_of(f, rtrim(cur + cl)) <= max_w) {
                cur += cl;
            } else {
                lines.push_back(rtrim(cur));
                cur = cl;
            }
        }
    }
    // Runs for an empty paragraph as well, which keeps blank lines and gives each paragraph at
    // least one line.
    lines.push_back(rtrim(cur));
}
} // namespace

TextLayout text_layout(const FontSpec& spec, const std::string& text, double max_width, double sep) {
    TextLayout L;
    L.face = font_for_text(spec, text);
    TTF_Font* f = L.face.font;
    std::u32string all = utf8_decode(text);
    // Starting with one paragraph means that even an empty text yields a line, so lines.size() - 1
    // below cannot wrap around.
    std::vector<std::u32string> paras(1);
    for (char32_t c : all) {
        if (c == U'\n')
            paras.emplace_back();
        else if (c != U'\r')
            paras.back() += c;
    }
    // The width is floored to whole pixels, so a value between 0 and 1 becomes 0 and turns
    // wrapping off.
    int max_w = max_width > 0 ? int(std::floor(max_width)) : 0;
    std::vector<std::u32string> lines;
    for (const auto& p : paras) {
        if (max_w <= 0 || !f)
            lines.push_back(p);
        else
            wrap(f, p, max_w, lines);
    }
    int font_h = f ? TTF_FontHeight(f) : std::max(1, spec.px);
    L.step = sep > 0 ? int(std::lround(sep)) : (f ? TTF_FontLineSkip(f) : font_h);
    L.w = 1;
    for (const auto& l : lines) {
        L.lines.push_back(utf8_encode(l));
        L.widths.push_back(width_of(f, l));
        L.w = std::max(L.w, L.widths.back());
    }
    // The last line counts with its full font height rather than the step: three lines with step
    // 20 and height 24 give 64.
    L.h = std::max(1, int(L.lines.size() - 1) * L.step + font_h);
    return L;
}

TextImage text_rasterise(const TextLayout& L, Align align) {
    font_apply(L.face);
    std::vector<SDL_Surface*> rows(L.lines.size(), nullptr);
    int w = L.w;
    for (size_t i = 0; i < L.lines.size(); ++i) {
        if (!L.face.font || L.lines[i].empty()) continue;
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(L.face.font, L.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        // RGBA32 fixes the byte order in memory, so byte 3 of a pixel is its alpha on every
        // platform.
        rows[i] = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        // A rendered row can come out wider than its measured width; the picture grows to hold it.
        if (rows[i]) w = std::max(w, rows[i]->w);
    }
    TextImage img;
    img.w = w;
    img.h = L.h;
    img.rgba.assign(size_t(img.w) * img.h * 4, 0);
    // Transparent pixels are white too, so soft edges do not pick up a dark fringe when the
    // picture is filtered.
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
    if (align == Align::natural) align = L.face.rtl ? Align::right : Align::left;
    for (size_t i = 0; i < rows.size(); ++i) {
        SDL_Surface* s = rows[i];
        if (!s) continue;
        int x0 = align == Align::left ? 0 : align == Align::right ? img.w - s->w : (img.w - s->w) / 2;
        int y0 = int(i) * L.step;
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= img.h) continue;
            const uint8_t* src = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= img.w) continue;
                uint8_t& a = img.rgba[(size_t(ty) * img.w + tx) * 4 + 3];
                // Rows overlap when the step is smaller than the row height. Keeping the larger
                // alpha stops a row from erasing the letters above it.
                a = std::max(a, src[x * 4 + 3]);
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    return img;
}
} // namespace gfx_internal
