// Pushing a dragged tool out of the banner's keep-out rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/sprite.h"
#include "tests/trains/welding/welding_fixture.h"
#include "trains/driving_welding/welding/ins_out_of_square.h"

namespace {
int box_sprite(int w, int h) {
    std::vector<uint8_t> px(size_t(w) * h * 4, 255);
    return sprite_create_from_rgba(px.data(), w, h, 0, 0);
}
} // namespace

TEST(WeldingKeepOut, ResultsMovesAndTies) {
    TestGame g({.boot_game = false, .draw = true});
    Instance self;
    self.sprite_index = box_sprite(20, 10); // its origin is ignored: the box is centred on (x, y)
    EXPECT_EQ(ins_out_of_square(self), -1);
    EXPECT_TRUE(g.debug_has("ins_out_of_square return -1: Не передан массив с точками прямоугольника"));
    EXPECT_EQ(ins_out_of_square(self, 5), -2);
    EXPECT_TRUE(g.debug_has("ins_out_of_square return -2: argument[0] не массив"));
    EXPECT_EQ(ins_out_of_square(self, nlohmann::json::array({1, 2, 3})), -3);
    EXPECT_TRUE(g.debug_has("ins_out_of_square return -3: argument[0] длина массива != 4 элементам"));
    EXPECT_EQ(ins_out_of_square(self, nlohmann::json::array({0, 0, 90, 90}), 0, 123456), -4);
    EXPECT_TRUE(g.debug_has("ins_out_of_square return -4: Отсутствует спрайт"));

    const nlohmann::json sq = nlohmann::json::array({0, 0, 90, 90}); // grown by 10: -10..100, cells 36.67
    struct Case {
        double x, y, margin;
        int result;
        double ex, ey;
    };
    const Case cases[] = {
        {45, 5, 10, 1, 45, -10 - 5},   // top middle: up
        {5, 45, 10, 1, -10 - 10, 45},  // middle left: left
        {85, 45, 10, 1, 100 + 10, 45}, // middle right: right
        {45, 95, 10, 1, 45, 100 + 5},  // bottom middle: down
        {95, 80, 10, 1, 110, 80},      // cell 8, nearer the right edge: right
        {80, 95, 10, 1, 80, 105},      // cell 8, nearer the bottom: down
        {-5, 10, 10, 1, -20, 10},      // cell 0, nearer the left edge: left
        {10, -5, 10, 1, 10, -15},      // cell 0 near its top edge: up
        {-5, 20, 10, 1, -20, 20},      // cell 0 nearer the left: left
        {0, 0, 10, 1, -20, 0},         // cell 0 on its diagonal: the strict test takes left
        {95, 95, 10, 1, 95, 105},      // cell 8 on its diagonal: the strict test takes down
        {5, 85, 10, 1, 5, 105},        // cell 6 on its diagonal: down
        {85, 5, 10, 1, 110, 5},        // cell 2 on its diagonal: right
        {45, -15, 10, 1, 45, -15},     // the box touches the grown top edge: still moved (to the same place)
        {45, -15.01, 10, 0, 45, -15.01}, // a hair above: no overlap
        {45, -42, 40, 1, 45, -45},       // a margin of 40 reaches further
    };
    for (const Case& c : cases) {
        self.x = c.x;
        self.y = c.y;
        EXPECT_EQ(ins_out_of_square(self, sq, c.margin), c.result) << c.x << "," << c.y;
        EXPECT_NEAR(self.x, c.ex, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(self.y, c.ey, 1e-9) << c.x << "," << c.y;
    }
    // A box larger than the rectangle, none of its eight points inside, stays.
    self.x = 45;
    self.y = 45;
    EXPECT_EQ(ins_out_of_square(self, nlohmann::json::array({40, 40, 50, 50}), 0, std::nullopt, 10, 10), 0);
    // Without a banner the rectangle lies far outside the room.
    EXPECT_EQ(ins_out_of_square(self, nlohmann::json::array({-3000, -3000, -2999, -2999}), 10), 0);
    sprite_delete(self.sprite_index);
}
