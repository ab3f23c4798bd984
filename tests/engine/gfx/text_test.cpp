#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/gfx/font_faces.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/utf8.h"
#include "engine/io/debug.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
int opaque_pixels(const TextImage& img) {
    int n = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        n += img.rgba[i] > 0;
    return n;
}

// Columns that hold ink, as the first and last inked x.
std::pair<int, int> ink_span(const TextImage& img) {
    int l = img.w, r = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.rgba[(size_t(y) * img.w + x) * 4 + 3] > 0) {
                l = std::min(l, x);
                r = std::max(r, x);
            }
    return {l, r};
}
} // namespace

using Text = Gfx;

TEST_F(Text, WhiteOnTransparentWithLinesAndWrap) {
    TextImage one = text_render("Hello", 24, 0, 0);
    ASSERT_GT(one.w, 20);
    ASSERT_GT(one.h, 20);
    EXPECT_GT(opaque_pixels(one), 50);
    for (size_t i = 0; i < one.rgba.size(); i += 4)
        ASSERT_EQ(one.rgba[i], 255); // white everywhere
    EXPECT_EQ(one.rgba[3], 0);       // a transparent corner

    TextImage two = text_render("Hello\nHi", 24, 0, 0);
    EXPECT_EQ(two.w, one.w); // as wide as the longer line
    EXPECT_GT(two.h, one.h * 3 / 2);

    TextImage wrapped = text_render("one two three four", 24, 0, 90);
    EXPECT_LE(wrapped.w, 90);
    EXPECT_GE(wrapped.h, one.h * 2);
    // A negative width is no wrap, like 0.
    TextImage neg = text_render("one two three four", 24, 0, -5);
    TextImage zero = text_render("one two three four", 24, 0, 0);
    EXPECT_EQ(neg.rgba, zero.rgba);
    EXPECT_EQ(neg.h, one.h);
    // A single word wider than the width is cut between letters.
    TextImage cut = text_render("abcdefghijklmnop", 24, 0, 40);
    EXPECT_LE(cut.w, 40);
    EXPECT_GT(cut.h, one.h * 2);
}

TEST_F(Text, StylesBoldAndCentredLines) {
    TextImage plain = text_render("Settings", 28, 0, 0);
    TextImage bold = text_render("Settings", 28, text_style_bold, 0);
    EXPECT_GT(opaque_pixels(bold), opaque_pixels(plain));
    // Style 4 centres each line; without it the short line starts at the left.
    TextImage left = text_render("Wide line here\nab", 28, 0, 0);
    TextImage centred = text_render("Wide line here\nab", 28, text_style_centre, 0);
    auto bottom_half = [](const TextImage& img) {
        TextImage b;
        b.w = img.w;
        b.h = img.h / 2;
        b.rgba.assign(img.rgba.begin() + long(size_t(img.h - b.h) * img.w * 4), img.rgba.end());
        return b;
    };
    EXPECT_LT(ink_span(bottom_half(left)).first, 5);
    EXPECT_GT(ink_span(bottom_half(centred)).first, centred.w / 4);
    // Underlined links have more ink than the same text plain.
    EXPECT_GT(opaque_pixels(text_render("link", 20, 22, 300)),
              opaque_pixels(text_render("link", 20, 6, 300)));
}

TEST_F(Text, ScriptsFindAFaceThatCoversThem) {
    const char* texts[] = {"Привет мир", "مرحبا بالعالم", "سلام دنیا",  "नमस्ते दुनिया",
                           "สวัสดีชาวโลก", "你好世界",      "こんにちは", "Ünïcödé café"};
    for (const char* t : texts) {
        gfx_internal::FontSpec spec;
        spec.px = 30;
        spec.bold = true;
        gfx_internal::ChosenFont face = gfx_internal::font_for_text(spec, t);
        ASSERT_NE(face.font, nullptr) << t;
        for (char32_t cp : gfx_internal::utf8_decode(t)) {
            if (cp == U' ') continue;
            EXPECT_TRUE(TTF_GlyphIsProvided32(face.font, Uint32(cp)))
                << t << " U+" << std::hex << uint32_t(cp);
        }
        EXPECT_GT(opaque_pixels(text_render(t, 30, 6, 0)), 100) << t;
    }
    EXPECT_TRUE(gfx_internal::font_for_text({}, "مرحبا").rtl);
    EXPECT_FALSE(gfx_internal::font_for_text({}, "Hello").rtl);
    // Right-to-left text is laid out from the right: a short last line ends at the right edge.
    TextImage rtl = text_render("مرحبا بالعالم الكبير\nمرحبا", 30, 0, 0);
    auto half = rtl;
    half.rgba.assign(rtl.rgba.begin() + long(size_t(rtl.h / 2) * rtl.w * 4), rtl.rgba.end());
    half.h = rtl.h - rtl.h / 2;
    EXPECT_GT(ink_span(half).first, rtl.w / 4);
}

// The CJK collection holds megabytes per face: its texts at every size share one face, which draws
// each size as a face opened at that size would, also when a layout made before another text
// resized the face is drawn after it.
TEST_F(Text, ALargeFontFileKeepsOneFaceForEverySize) {
    using namespace gfx_internal;
    const char* cjk = "NotoSansCJK-Bold.ttc";
    const std::vector<int> sizes = {22, 24, 26, 32, 36, 42};
    auto fresh = [](const std::string& t, int size) {
        fonts_close_idle(LLONG_MAX);
        return text_render(t, size, text_style_bold, 0);
    };
    // Every size in turn, each compared with the same text drawn by a face of its own.
    auto every_size = [&](const std::string& t) {
        std::vector<TextImage> alone;
        for (int size : sizes)
            alone.push_back(fresh(t, size));
        fonts_close_idle(LLONG_MAX);
        for (size_t i = 0; i < sizes.size(); ++i) {
            const TextImage img = text_render(t, sizes[i], text_style_bold, 0);
            EXPECT_EQ(img.w, alone[i].w) << t << " at " << sizes[i];
            EXPECT_EQ(img.h, alone[i].h) << t << " at " << sizes[i];
            EXPECT_EQ(img.rgba, alone[i].rgba) << t << " at " << sizes[i];
        }
    };
    every_size("\u786e\u5b9a\u8981\u9000\u51fa\u5417");
    EXPECT_EQ(fonts_open_count(cjk), 1);
    every_size("Hello, quit?");

    const TextImage small = fresh("\u4f60\u597d", 22);
    FontSpec spec;
    spec.px = 22;
    spec.bold = true;
    const TextLayout laid = text_layout(spec, "\u4f60\u597d", 0, 0);
    const TextImage big = text_render("\u4e16\u754c", 42, text_style_bold, 0);
    EXPECT_GT(big.h, small.h * 3 / 2);
    const TextImage late = text_rasterise(laid, Align::natural);
    EXPECT_EQ(late.h, small.h);
    EXPECT_EQ(late.rgba, small.rgba) << "drawn at the size it was laid out at";
    EXPECT_EQ(fonts_open_count(cjk), 1);
}

TEST_F(Text, PreparedTextAndTextSprites) {
    ASSERT_TRUE(text_prepare("Go", 30, 6, 0));
    int w = text_prepared_width(), h = text_prepared_height();
    EXPECT_EQ(text_prepared_image().w, w);
    target(w, h, 0x0000FF, 1);
    text_draw_prepared(0, 0);
    // The surface now holds the text's own pixels: white letters, transparent elsewhere.
    EXPECT_EQ(px(0, 0), 0x00FFFFFFu);
    std::vector<uint8_t> got;
    surface_read_rgba(surf, 0, 0, w, h, got);
    EXPECT_EQ(got, text_prepared_image().rgba);

    int s = sprite_from_text("Go", 30, 6, 0);
    EXPECT_EQ(sprite_get_width(s), w);
    EXPECT_EQ(sprite_get_height(s), h);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(s), 0);
    EXPECT_GT(sprite_get_bbox_left(s), 0);
    EXPECT_LT(sprite_get_bbox_right(s), w - 1);
    sprite_delete(s);
    // An empty text is one transparent line, still a valid picture.
    TextImage empty = text_render("", 30, 6, 0);
    EXPECT_EQ(empty.w, 1);
    EXPECT_GT(empty.h, 0);
}

TEST_F(Text, FamilySelection) {
    EXPECT_EQ(text_family(), "Noto Sans");
    EXPECT_TRUE(text_select_family("Roboto"));
    EXPECT_EQ(text_family(), "Noto Sans");
    EXPECT_TRUE(text_select_family("DejaVu Sans"));
    TextImage dejavu = text_render("Family", 30, 0, 0);
    EXPECT_FALSE(text_select_family("Comic Whatever"));
    EXPECT_EQ(text_family(), "DejaVu Sans");
    EXPECT_TRUE(text_select_family("Roboto"));
    TextImage noto = text_render("Family", 30, 0, 0);
    EXPECT_NE(dejavu.rgba, noto.rgba);
}

TEST_F(Text, EngineFontsAlignAndCache) {
    int f = font_add("Noto Sans", 20, false, false);
    ASSERT_TRUE(font_exists(f));
    draw_set_font(f);
    double w = string_width("Hello"), h = string_height("Hello");
    EXPECT_GT(w, 30);
    EXPECT_GT(h, 15);
    EXPECT_GT(string_height("Hello\nHello"), 1.5 * h);
    EXPECT_LE(string_width_ext("aaa bbb ccc ddd", -1, 60), 60);
    EXPECT_EQ(string_width(""), 0);

    target(200, 100);
    draw_set_colour(0x0000FF);
    draw_set_halign(fa_right);
    draw_set_valign(fa_bottom);
    draw_text(100, 50, "Hello");
    // Right-bottom aligned: the ink lies left of x and above y, in the draw colour.
    std::vector<uint8_t> got;
    surface_read_rgba(surf, 0, 0, 200, 100, got);
    int l = 200, r = -1, t = 100, b = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint8_t* p = &got[(size_t(y) * 200 + x) * 4];
            if (p[3] == 0) continue;
            EXPECT_EQ(p[1], 0);
            l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        }
    EXPECT_LT(r, 100);
    EXPECT_GT(l, 100 - w - 2);
    EXPECT_LT(b, 50);

    // Drawing the same text again renders nothing new.
    int cached = text_cache_entries();
    for (int i = 0; i < 10; ++i)
        draw_text(100, 50, "Hello");
    EXPECT_EQ(text_cache_entries(), cached);
    draw_text(100, 50, "Other");
    EXPECT_EQ(text_cache_entries(), cached + 1);
    draw_text_transformed(100, 50, "Hello", 2, 2, 90);
    draw_text_ext(10, 10, "wrap me please", -1, 50);
    draw_text_ext_transformed(10, 10, "wrap me please", 30, 50, 1, 1, 0);
    font_delete(f);
    EXPECT_EQ(draw_get_font(), -1);
    EXPECT_GT(string_width("Hello"), 0); // the default engine font

    // A font that is not there keeps the current one, and says so once however often it is asked.
    debug_lines_clear();
    for (int i = 0; i < 5; ++i)
        draw_set_font(f);
    EXPECT_EQ(draw_get_font(), -1);
    EXPECT_EQ(
        std::count(debug_lines().begin(), debug_lines().end(), "draw_set_font: no font " + std::to_string(f)),
        1);
}

TEST_F(Text, CacheStaysBoundedWhenEveryFrameDrawsNewTexts) {
    target(100, 40);
    for (int i = 0; i < 1500; ++i)
        draw_text(0, 0, "score " + std::to_string(i));
    gfx_flush();
    EXPECT_LE(text_cache_entries(), 512);
    // What is drawn after evictions still shows.
    draw_clear_alpha(0, 0);
    draw_text(0, 0, "score 1");
    std::vector<uint8_t> got;
    surface_read_rgba(surf, 0, 0, 100, 40, got);
    int ink = 0;
    for (size_t i = 3; i < got.size(); i += 4)
        ink += got[i] > 0;
    EXPECT_GT(ink, 40);
}
