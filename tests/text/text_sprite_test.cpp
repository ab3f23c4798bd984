// Texts rendered into sprites: shape, origin, wrapping, fitting a box, and the custom records.
#include <gtest/gtest.h>

#include <array>

#include "core/global.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"
#include "tests/text/text_fixture.h"
#include "text/custom_text.h"
#include "text/draw_text_outline.h"
#include "text/text_to_sprite.h"

TEST(TextToSprite, WithoutASizeNothingIsMade) {
    BareText t;
    const int before = sprite_count();
    EXPECT_EQ(_text_to_sprite("Sound"), -1);
    EXPECT_EQ(sprite_count(), before);
}

TEST(TextToSprite, WhiteLettersOnTransparentCentredOnTheLetters) {
    BareText t;
    const int spr = _text_to_sprite("Ok", 36, 6, 250);
    ASSERT_TRUE(sprite_exists(spr));
    EXPECT_EQ(sprite_get_number(spr), 1);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(spr), (sprite_get_bbox_left(spr) + sprite_get_bbox_right(spr)) / 2.0);
    EXPECT_DOUBLE_EQ(sprite_get_yoffset(spr), (sprite_get_bbox_top(spr) + sprite_get_bbox_bottom(spr)) / 2.0);

    // Drawn with a tint, the letters take that colour; the rest stays clear.
    const std::vector<uint8_t> px = pixels_of(spr, 0x0000FF);
    int opaque = 0, clear = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] == 255) {
            ++opaque;
            EXPECT_EQ(px[i], 255);
            EXPECT_EQ(px[i + 1], 0);
            EXPECT_EQ(px[i + 2], 0);
        }
        clear += px[i + 3] == 0;
    }
    EXPECT_GT(opaque, 20);
    EXPECT_GT(clear, 20);

    // The desktop renderer's buffer gives the very same picture.
    global.os_type = OS::Windows;
    const int desktop = _text_to_sprite("Ok", 36, 6, 250);
    EXPECT_EQ(pixels_of(desktop, 0x0000FF), px);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(desktop), sprite_get_xoffset(spr));
}

TEST(TextToSprite, WrapAndLines) {
    BareText t;
    // A negative width is no width.
    EXPECT_EQ(size_of(_text_to_sprite("retry download", 26, 6, -5)),
              size_of(_text_to_sprite("retry download", 26, 6, 0)));
    // One newline, two lines: as wide as the longer line.
    const Size two = size_of(_text_to_sprite("Like our game?\nRate it!", 32, 6));
    const Size first = size_of(_text_to_sprite("Like our game?", 32, 6));
    const Size second = size_of(_text_to_sprite("Rate it!", 32, 6));
    EXPECT_EQ(two.w, std::max(first.w, second.w));
    EXPECT_GT(two.h, first.h);
    // A width wraps at spaces.
    const Size wrapped = size_of(_text_to_sprite("select another language", 26, 6, 120));
    EXPECT_LE(wrapped.w, 120);
    EXPECT_GT(wrapped.h, size_of(_text_to_sprite("select another language", 26, 6)).h);
}

TEST(TextToSprite, EmptyTextIsOneClearPixel) {
    BareText t;
    const int spr = _text_to_sprite("", 24, 6, 400);
    ASSERT_TRUE(sprite_exists(spr));
    EXPECT_EQ(size_of(spr), (Size{1, 1}));
    EXPECT_EQ(pixels_of(spr)[3], 0);
}

TEST(QelResize, FitsByStepsOfTwoAndFreesTheRejected) {
    BareText t;
    const std::string text = "Hinterlasse eine Beurteilung";
    // Without a box: rendered once, unfitted.
    EXPECT_EQ(size_of(qel_resize(26, text, 6)), size_of(_text_to_sprite(text, 26, 6, 0)));

    // Already fitting: the first rendering.
    const Size at26 = size_of(_text_to_sprite(text, 26, 6, 1000));
    int before = sprite_count();
    int spr = qel_resize(26, text, 6, 1000, at26.h);
    EXPECT_EQ(size_of(spr), at26);
    EXPECT_EQ(sprite_count(), before + 1);

    // A box only size 20 fits into: three rejected, freed; the fourth kept.
    const Size at20 = size_of(_text_to_sprite(text, 20, 6, 1000));
    const Size at22 = size_of(_text_to_sprite(text, 22, 6, 1000));
    ASSERT_LT(at20.h, at22.h);
    before = sprite_count();
    spr = qel_resize(26, text, 6, 1000, at20.h);
    EXPECT_EQ(size_of(spr), at20);
    EXPECT_EQ(sprite_count(), before + 1);
}

TEST(QelResize, StopsAtTheSmallestSizeWithASprite) {
    BareText t;
    const int before = sprite_count();
    const int spr = qel_resize(32, "Like our game?\nRate it!", 6, 1, 1);
    EXPECT_EQ(sprite_count(), before + 1);
    ASSERT_TRUE(sprite_exists(spr));
    EXPECT_EQ(size_of(spr), size_of(_text_to_sprite("Like our game?\nRate it!", qel_resize_min_size, 6, 1)));
}

TEST(CustomText, SpriteOrStringByLanguage) {
    BareText t;
    const std::string text = "PARA JUGAR A ESTE NIVEL, ¡INSTALA LA NUEVA VERSIÓN!";
    CustomText es = customText_create(text, 400, 24, 6, 2973857, std::string("es"), 6);
    EXPECT_DOUBLE_EQ(es.max_width, 480);
    EXPECT_EQ(es.color, 2973857);
    ASSERT_TRUE(std::holds_alternative<int>(es.text));
    const int spr = std::get<int>(es.text);
    EXPECT_EQ(size_of(spr), size_of(_text_to_sprite(text, 24, 6, 400))); // wrapped at 400, not 480

    CustomText fr = customText_create("INSTALLEZ !", 400, 24, 6, 548621, std::string("fr"), 6);
    ASSERT_TRUE(std::holds_alternative<std::string>(fr.text));
    EXPECT_EQ(std::get<std::string>(fr.text), "INSTALLEZ !");

    // Skipped parameters take their defaults; the language is the current one at the call.
    global.current_mod = "pl";
    CustomText pl = customText_create("OTRZYMAĆ!");
    EXPECT_DOUBLE_EQ(pl.max_width, 1.2 * 999);
    EXPECT_EQ(pl.color, 16777215);
    EXPECT_EQ(pl.font, -1);
    ASSERT_TRUE(std::holds_alternative<int>(pl.text));
    EXPECT_EQ(size_of(std::get<int>(pl.text)), size_of(_text_to_sprite("OTRZYMAĆ!", 24, 2, 999)));
    global.current_mod = "XX";
    EXPECT_TRUE(std::holds_alternative<std::string>(customText_create("GET!").text));

    // Freeing: the sprite goes; a string record frees nothing; drawing a freed one is harmless.
    const int count = sprite_count();
    customText_destroy(fr);
    EXPECT_EQ(sprite_count(), count);
    customText_destroy(es);
    EXPECT_FALSE(sprite_exists(spr));
    const int s = surface_create(64, 64);
    surface_set_target(s);
    customText_draw(es, 32, 32);
    surface_reset_target();
    EXPECT_EQ(surface_getpixel_ext(s, 32, 32) >> 24, 0u);
    surface_free(s);
}

TEST(CustomText, StringDrawingRestoresTheDrawState) {
    BareText t;
    const int font = font_add("Noto Sans", 24, false, false);
    CustomText rec = customText_create("GET!", 999, 24, 6, 548621, std::string("en"), font);
    const int other = font_add("Noto Sans", 12, false, false);

    auto draw_into = [](const std::function<void()>& draw) { return drawn_into(200, 120, draw); };
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    const auto drawn = draw_into([&] {
        draw_set_colour(0x123456);
        draw_set_alpha(0.5);
        draw_set_font(other);
        customText_draw(rec, 20, 20, 2);
        EXPECT_EQ(draw_get_colour(), 0x123456);
        EXPECT_EQ(draw_get_font(), other);
        EXPECT_DOUBLE_EQ(draw_get_alpha(), 1);
    });
    // At scale 2 the text sits 6 below y, in the record's font and colour.
    const auto expected = draw_into([&] {
        draw_set_colour(548621);
        draw_set_alpha(1);
        draw_set_font(font);
        draw_text_ext_transformed(20, 26, "GET!", -1, 1.2 * 999, 2, 2, 0);
    });
    EXPECT_EQ(drawn, expected);
    // Both pictures hold the text, in the record's colour, all of it from 6 below y down: two
    // empty pictures would agree too.
    int letters = 0, above = 0;
    for (size_t i = 0; i < drawn.size(); i += 4) {
        if (drawn[i + 3] != 255) continue;
        const int y = static_cast<int>(i / 4 / 200);
        ++letters;
        above += y < 26;
        EXPECT_EQ((std::array<int, 3>{drawn[i], drawn[i + 1], drawn[i + 2]}),
                  (std::array<int, 3>{13, 95, 8}));
    }
    EXPECT_GT(letters, 50);
    EXPECT_EQ(above, 0);
    // The record's font is the one drawn with: the smaller font gives another picture.
    const auto smaller = draw_into([&] {
        draw_set_colour(548621);
        draw_set_font(other);
        draw_text_ext_transformed(20, 26, "GET!", -1, 1.2 * 999, 2, 2, 0);
    });
    EXPECT_NE(drawn, smaller);
    draw_set_font(-1);
}

TEST(DrawTextOutline, LeavesTheTextColourAndBreaksAtHashes) {
    BareText t;
    const int s = surface_create(200, 120);
    surface_set_target(s);
    draw_set_colour(0x00FF00);
    draw_text_outline_t(40, 20, "A#B", 0xFFFFFF, 0x0000FF, 1, 0);
    EXPECT_EQ(draw_get_colour(), 0xFFFFFF);
    surface_reset_target();
    // Two lines were drawn: something below the first line's height.
    bool red = false, second_line = false;
    const double line = string_height("A");
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint32_t p = surface_getpixel_ext(s, x, y);
            if ((p >> 24) == 0) continue;
            red = red || (p & 0xFFFFFF) == 0x0000FF;
            second_line = second_line || y > 20 + line + 1;
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(second_line);
    surface_free(s);
}
