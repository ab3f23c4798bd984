/*
 * Decides once, when the record is made, between a text sprite and a plain string; the type held
 * in the variant then steers drawing and freeing. A record with a sprite has to be passed to
 * customText_destroy, since CustomText has no destructor that does it, and copies of a record
 * share one sprite id.
 */
#include "text/custom_text.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "text/text_to_sprite.h"

bool text_lang_rendered(const std::string& lang) {
    for (const char* code : {"hi", "ar", "fa", "es", "pl", "tr", "uk", "pt"})
        if (lang == code) return true;
    return false;
}

CustomText customText_create(const std::string& text, std::optional<double> max_w, std::optional<double> size,
                             std::optional<int> style, std::optional<int> colour,
                             std::optional<std::string> lang, std::optional<int> font) {
    CustomText rec;
    const double w = max_w.value_or(999);
    // Only the string drawing uses this wider limit, 1198.8 for the default 999; the sprite is
    // wrapped at w itself.
    rec.max_width = 1.2 * w;
    rec.color = colour.value_or(16777215);
    rec.font = font.value_or(-1);
    if (text_lang_rendered(lang.value_or(global.current_mod)))
        rec.text = _text_to_sprite(text, size.value_or(24), style.value_or(2), w);
    else
        rec.text = text;
    return rec;
}

void customText_draw(const CustomText& rec, double x, double y, double scale, double sep, double sprite_scale,
                     double alpha) {
    if (const auto* s = std::get_if<std::string>(&rec.text)) {
        const int old_colour = draw_get_colour(), old_font = draw_get_font();
        draw_set_colour(rec.color);
        draw_set_alpha(alpha);
        if (rec.font != -1) draw_set_font(rec.font);
        draw_text_ext_transformed(x, y + 3 * scale, *s, sep, rec.max_width, scale, scale, 0);
        draw_set_font(old_font);
        // Alpha is set to 1 whatever it was before the call, while colour and font get their
        // former values back.
        draw_set_alpha(1);
        draw_set_colour(old_colour);
        return;
    }
    const int spr = std::get<int>(rec.text);
    if (sprite_exists(spr)) draw_sprite_ext(spr, 0, x, y, sprite_scale, sprite_scale, 0, rec.color, alpha);
}

void customText_destroy(CustomText& rec) {
    // The record keeps the old id, which is why customText_draw tests sprite_exists before it
    // draws.
    if (const int* spr = std::get_if<int>(&rec.text)) sprite_delete_safe(*spr);
}
