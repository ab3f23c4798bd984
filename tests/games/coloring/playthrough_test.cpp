// A picture from the menu by taps: colouring, saving, taking back, coming alive, the next picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/image.h"
#include "tests/games/coloring/coloring_fixture.h"

TEST(ColoringPlay, ATapColoursARegionAndSavesMapThumbAndProgress) {
    Coloring c;
    ASSERT_TRUE(c.boot());
    ASSERT_TRUE(c.to_gallery());
    ASSERT_TRUE(c.open_from_gallery(205, 110));
    auto* cv = Coloring::canvas();
    EXPECT_EQ(cv->numb, 1);
    EXPECT_EQ(cv->slots_cnt, 12);
    c.g.frames(30);
    c.tap(784, 201); // palette button 4
    EXPECT_EQ(cv->current_color, 3490034);
    auto [px, py] = Coloring::cell(2);
    c.tap(px, py);
    const auto map = read_json(c.file("saves/1.map"));
    ASSERT_EQ(map.size(), 128u);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(map[std::to_string(i)].get<int>(), i == 2 ? 3490034 : 16777215) << i;
    Image img;
    std::string err;
    ASSERT_TRUE(gfx_internal::image_load_png(c.file("saves/save_1.png"), img, err)) << err;
    EXPECT_EQ(img.w, 632);
    EXPECT_EQ(img.h, 378);
    for (int y = 0; y < img.h; y += 7)
        for (int x = 0; x < img.w; x += 7)
            ASSERT_EQ(img.px(x, y)[3], 255) << x << "," << y;
    EXPECT_EQ(read_json(c.file("saves/progress.data"))["1"], 0);
    const auto written = std::filesystem::last_write_time(c.file("saves/1.map"));
    const int sounds = cv->cur_sound;
    c.g.frames(60);
    c.tap(px, py);
    EXPECT_EQ(std::filesystem::last_write_time(c.file("saves/1.map")), written);
    EXPECT_EQ(cv->cur_sound, sounds);
    EXPECT_EQ(cv->tap_history, std::vector<int>{2});
}
