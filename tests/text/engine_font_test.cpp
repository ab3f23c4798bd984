// Engine font 6, the game's font for the texts drawn as strings (the menu's tag under locked
// tiles, the install-to-play window): a face and a size from the assets, read on first use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/draw_text.h"
#include "engine/io/save_area.h"
#include "tests/support/scratch_dir.h"
#include "tests/text/text_fixture.h"
#include "text/custom_text.h"

namespace {
double height_in(int font) {
    const int before = draw_get_font();
    draw_set_font(font);
    const double h = string_height("Ag");
    draw_set_font(before);
    return h;
}
} // namespace

TEST(EngineFont, FontSixIsTheStandInFaceAtItsSize) {
    BareText t;
    ASSERT_TRUE(font_exists(6));
    draw_set_font(6);
    EXPECT_EQ(draw_get_font(), 6);
    draw_set_font(-1);
    // The same face at 24 pixels: as high as a font made at that size, higher than the default 20.
    const int same = font_add("Noto Sans", 24, true, false);
    EXPECT_DOUBLE_EQ(height_in(6), height_in(same));
    EXPECT_GT(height_in(6), height_in(-1));
    font_delete(same);
    // Run-time fonts never take a game font's number.
    const int made = font_add("Noto Sans", 10, false, false);
    EXPECT_GE(made, first_added_font);
    font_delete(made);
    EXPECT_FALSE(t.g.debug_has("draw_set_font: no font 6"));
}

TEST(EngineFont, AMissingOrBrokenFontFileIsNoFontAndSaysWhy) {
    BareText t;
    ScratchDir dir;
    std::filesystem::create_directories(dir / "fonts");
    std::ofstream(dir / "fonts/font_7.json") << R"({"face": "Noto Sans"})"; // no size
    std::ofstream(dir / "fonts/font_8.json") << R"({"face": "Noto Sans", "size": 30, "bold": "yes"})";
    const std::string old_root = assets_root();
    assets_root_set(dir.path.string());
    EXPECT_FALSE(font_exists(5));
    EXPECT_TRUE(t.g.debug_has("font: no file"));
    EXPECT_FALSE(font_exists(7));
    EXPECT_TRUE(t.g.debug_has("needs a \"face\" and a \"size\""));
    // A flag of the wrong kind is only not set.
    ASSERT_TRUE(font_exists(8));
    EXPECT_GT(height_in(8), height_in(-1));
    // Drawing with a missing font keeps the current one.
    draw_set_font(-1);
    draw_set_font(5);
    EXPECT_EQ(draw_get_font(), -1);
    assets_root_set(old_root);
}

TEST(EngineFont, TheMenuTagRecordDrawsInFontSix) {
    BareText t;
    global.current_mod = "en";
    CustomText rec = customText_create("GET!", std::nullopt, std::nullopt, 6, 548621, std::nullopt, 6);
    ASSERT_TRUE(std::holds_alternative<std::string>(rec.text));
    auto draw_into = [](const std::function<void()>& draw) { return drawn_into(300, 120, draw); };
    const auto tag = draw_into([&] { customText_draw(rec, 20, 20); });
    const auto plain = draw_into([&] {
        CustomText no_font = rec;
        no_font.font = -1;
        customText_draw(no_font, 20, 20);
    });
    int opaque = 0;
    for (size_t i = 3; i < tag.size(); i += 4)
        opaque += tag[i] == 255;
    EXPECT_GT(opaque, 50);
    EXPECT_NE(tag, plain) << "font 6 is not the default font";
}
