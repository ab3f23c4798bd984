/*
 * Turns a string into a white-on-transparent picture, and from there into a sprite or pixels in
 * the current target. text_render does the work for both uses: it starts SDL_ttf when needed, lays
 * the text out in the selected family and rasterises it. text_prepare keeps one result in shared
 * state, which the size getters and text_draw_prepared read until the next call replaces it.
 */
#include "engine/gfx/text_render.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "engine/gfx/blend.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/debug.h"

using namespace gfx_internal;

namespace {
std::string family = "Noto Sans";
TextImage prepared;

FontSpec spec_for(double size, int style) {
    FontSpec s;
    s.family = family;
    // Sizes round to whole pixels and stay at 1 or more: 0.3 becomes 1, 17.5 becomes 18.
    s.px = std::max(1, int(std::lround(size)));
    s.italic = style & text_style_italic;
    s.bold = style & text_style_bold;
    s.underline = style & text_style_underline;
    return s;
}

// Centring wins when both alignment bits are set.
Align align_for(int style) {
    if (style & text_style_centre) return Align::centre;
    if (style & text_style_right) return Align::right;
    return Align::natural;
}
} // namespace

TextImage text_render(const std::string& text, double size, int style, double max_width) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        show_debug_message(std::string("text: TTF_Init failed: ") + TTF_GetError());
        return TextImage{1, 1, std::vector<uint8_t>(4, 0)};
    }
    TextLayout L = text_layout(spec_for(size, style), text, std::max(0.0, max_width), 0);
    // Without a font the layout still has a size, so the result is a blank picture rather than a
    // failure.
    if (!L.face.font) show_debug_message("text: no font covers \"" + text + "\"");
    return text_rasterise(L, align_for(style));
}

bool text_prepare(const std::string& text, double size, int style, double max_width) {
    prepared = text_render(text, size, style, max_width);
    return prepared.w > 0 && prepared.h > 0;
}

int text_prepared_width() { return prepared.w; }
int text_prepared_height() { return prepared.h; }
const TextImage& text_prepared_image() { return prepared; }

void text_draw_prepared(double x, double y) {
    if (prepared.w <= 0 || prepared.h <= 0) return;
    int tex = texture_create(prepared.w, prepared.h, prepared.rgba.data());
    bool blend = gpu_get_blendenable();
    // With blending off the quad replaces the target's pixels, alpha included, instead of mixing
    // with them.
    gpu_set_blendenable(false);
    const float uv[4] = {0, 0, 1, 1};
    Pt c[4] = {{x, y}, {x + prepared.w, y}, {x + prepared.w, y + prepared.h}, {x, y + prepared.h}};
    emit_quad(tex, c, uv, 0xFFFFFFFFu);
    // Sends the quad while blending is still off and its temporary texture still exists.
    batch_flush();
    gpu_set_blendenable(blend);
    texture_free(tex);
}

int sprite_from_text(const std::string& text, double size, int style, double max_width) {
    TextImage img = text_render(text, size, style, max_width);
    return sprite_create_from_rgba(img.rgba.data(), img.w, img.h, 0, 0);
}

bool text_select_family(const std::string& name) {
    std::string f = font_family_for(name);
    if (f.empty()) {
        show_debug_message("text_select_family: unknown family " + name + ", keeping " + family);
        return false;
    }
    family = f;
    return true;
}

std::string text_family() { return family; }
