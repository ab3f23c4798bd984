/*
 * Prepares a text with the renderer, turns the prepared picture into a sprite and puts the origin
 * on the middle of the letters. The calls that read the prepared text take no handle, so no other
 * text may be prepared between text_prepare and the making of the sprite.
 */
#include "text/text_to_sprite.h"

#include <cstdint>
#include <vector>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/text_render.h"
#include "engine/io/debug.h"

namespace {
int blank_sprite() {
    const uint8_t px[4] = {0, 0, 0, 0};
    return sprite_create_from_rgba(px, 1, 1, 0, 0);
}

// The phones' renderer draws into a surface the size of the prepared text.
int sprite_through_surface(int w, int h) {
    const int surf = surface_create(w, h);
    // The negative result sends _text_to_sprite on to the pixel buffer.
    if (surf < 0) return -1;
    surface_set_target(surf);
    text_draw_prepared(0, 0);
    surface_reset_target();
    const int spr = sprite_create_from_surface(surf, 0, 0, w, h, 0, 0);
    surface_free(surf);
    return spr;
}

// The desktop renderer fills a pixel buffer that the caller owns.
int sprite_through_buffer(int w, int h) {
    std::vector<uint8_t> buffer(static_cast<size_t>(w) * h * 4, 0);
    const TextImage& img = text_prepared_image();
    // The image is taken only if it has exactly w * h * 4 bytes, the amount the sprite call is
    // told to expect; otherwise the zeros stay and the sprite is transparent.
    if (img.rgba.size() == buffer.size()) buffer = img.rgba;
    return sprite_create_from_rgba(buffer.data(), w, h, 0, 0);
}
} // namespace

int _text_to_sprite(const std::string& text) {
    show_debug_message("_text_to_sprite: no size for \"" + text + "\"");
    return -1;
}

int _text_to_sprite(const std::string& text, double size, int style, double max_width) {
    if (max_width < 0) max_width = 0;
    int spr = -1;
    if (!text.empty() && text_prepare(text, size, style, max_width)) {
        const int w = text_prepared_width(), h = text_prepared_height();
        spr = global.os_type == OS::Windows ? sprite_through_buffer(w, h) : sprite_through_surface(w, h);
        // Without a drawing surface the pixels are taken as the renderer made them.
        if (spr < 0) spr = sprite_through_buffer(w, h);
    }
    // An empty text and a failed rendering end here too, so a call with a size still gets a sprite
    // to draw and free.
    if (spr < 0) return blank_sprite();
    // Halves are kept: edges at 10 and 29 give an origin of 19.5.
    const double cx = (sprite_get_bbox_left(spr) + sprite_get_bbox_right(spr)) / 2.0;
    const double cy = (sprite_get_bbox_top(spr) + sprite_get_bbox_bottom(spr)) / 2.0;
    sprite_set_offset(spr, cx, cy);
    return spr;
}

int qel_resize(double size, const std::string& text, int style, std::optional<double> max_w, double max_h) {
    // Without a width, max_h is ignored as well.
    if (!max_w) return _text_to_sprite(text, size, style, 0);
    int spr = _text_to_sprite(text, size, style, *max_w);
    // The next size is tested before it is used: from 26 the last try is 8, from 25 it is 9, since
    // 7 would be below the limit.
    while ((sprite_get_width(spr) > *max_w || sprite_get_height(spr) > max_h) &&
           size - 2 >= qel_resize_min_size) {
        size -= 2;
        // Each rejected sprite is freed before its id is overwritten.
        sprite_delete_safe(spr);
        spr = _text_to_sprite(text, size, style, *max_w);
    }
    return spr;
}

void text_sprite_align(int spr, int halign, int valign) {
    if (!sprite_exists(spr)) return;
    // Values below 0 count as 0 and values above 2 as 2; a centred extent of 101 gives 50.5.
    auto place = [](int align, int extent) { return align <= 0 ? 0.0 : align == 1 ? extent / 2.0 : extent; };
    sprite_set_offset(spr, place(halign, sprite_get_width(spr)), place(valign, sprite_get_height(spr)));
}
