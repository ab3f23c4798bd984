// A tap's save written behind the frame: whole for whoever reads it next, the same files as a save
// made at once, and a failed write reported with the old files kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/image.h"
#include "engine/io/debug.h"
#include "engine/io/write_behind.h"
#include "tests/games/coloring/coloring_fixture.h"

namespace {
bool open_picture_one(Coloring& c) { return c.boot() && c.to_gallery() && c.open_from_gallery(205, 110); }

std::string bytes_of(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The colour of a room point in the saved picture, which starts 316 x 189 left of and above the
// canvas's centre.
std::array<int, 3> saved_colour(const Image& img, const obj_g15_coloring& cv, std::pair<double, double> at) {
    const uint8_t* p = img.px(static_cast<int>(at.first - (cv.x - 316)), static_cast<int>(at.second - (cv.y - 189)));
    return {p[0], p[1], p[2]};
}
} // namespace

TEST(ColoringSaveBehind, TheTapsFilesAreWholeForTheNextReaderAndAsASaveNowWritesThem) {
    Coloring c;
    ASSERT_TRUE(open_picture_one(c));
    auto* cv = Coloring::canvas();
    c.g.frames(30);
    c.tap(784, 201); // palette button 4: 3490034, red 242 green 64 blue 53
    const auto [px, py] = Coloring::cell(2);
    c.g.press(0, px, py);
    c.g.frames(1);
    ASSERT_EQ(cv->colors[2], 3490034);
    // Straight after the tap's frame, with no wait of the test's own.
    Image img;
    std::string err;
    ASSERT_TRUE(gfx_internal::image_load_png(c.g.save("saves/save_1.png").string(), img, err)) << err;
    ASSERT_EQ(img.w, 632);
    ASSERT_EQ(img.h, 378);
    const auto painted = saved_colour(img, *cv, Coloring::cell(2)), white = saved_colour(img, *cv, Coloring::cell(5));
    EXPECT_NEAR(painted[0], 242, 30);
    EXPECT_NEAR(painted[1], 64, 30);
    EXPECT_NEAR(painted[2], 53, 30);
    // Unpainted regions are grey under the grid, not tinted.
    EXPECT_LT(std::max({white[0], white[1], white[2]}) - std::min({white[0], white[1], white[2]}), 20);
    EXPECT_GT(white[1] - painted[1], 50);
    EXPECT_FALSE(std::filesystem::exists(c.g.save("saves/save_1.png.tmp")));
    // The map, byte for byte what the save made at once writes for the same colours.
    ASSERT_TRUE(coloring_write_map(7, cv->colors));
    EXPECT_EQ(bytes_of(c.g.save("saves/1.map")), bytes_of(c.g.save("saves/7.map")));
    c.g.release(0, px, py);
    c.g.frames(1);
    EXPECT_FALSE(c.g.debug_has("cannot write"));
}

// Folders stand where the temporary files would go: both writes fail as they did on the frame,
// with the same lines in the same order, and the old map and picture stay as they were.
TEST(ColoringSaveBehind, AFailedWriteReportsAndKeepsTheOldMapAndPicture) {
    const std::string old_map = R"({"0":62207})";
    std::string old_png;
    Coloring c([&](const std::filesystem::path& save) {
        std::filesystem::create_directories(save / "saves/1.map.tmp");
        std::filesystem::create_directories(save / "saves/save_1.png.tmp");
        std::ofstream(save / "saves/1.map", std::ios::binary) << old_map;
        Image old;
        old.w = old.h = 2;
        old.rgba.assign(16, 90);
        ASSERT_TRUE(gfx_internal::image_save_png((save / "saves/save_1.png").string(), old));
        old_png = bytes_of(save / "saves/save_1.png");
    });
    ASSERT_TRUE(open_picture_one(c));
    auto* cv = Coloring::canvas();
    ASSERT_EQ(cv->colors[0], 62207);
    c.g.frames(30);
    debug_lines_clear();
    const auto [px, py] = Coloring::cell(2);
    c.g.press(0, px, py);
    c.g.frames(1);
    ASSERT_NE(cv->colors[2], 16777215);
    EXPECT_FALSE(c.g.debug_has("cannot write")) << "reported later, not on the tap's frame";
    io_writes_wait();
    const std::string saves = c.g.save("saves").string();
    const std::vector<std::string> want = {
        "io: cannot write " + saves + "/1.map.tmp",
        "map: ./saves/1.map could not be saved; the previous file stays",
        "surface_save: cannot write " + saves + "/save_1.png.tmp",
        "coloring: cannot write ./saves/save_1.png",
    };
    std::vector<std::string> got;
    for (const auto& l : c.g.debug())
        if (l.find("cannot") != std::string::npos || l.find("could not") != std::string::npos) got.push_back(l);
    EXPECT_EQ(got, want);
    EXPECT_EQ(bytes_of(c.g.save("saves/1.map")), old_map);
    EXPECT_EQ(bytes_of(c.g.save("saves/save_1.png")), old_png);
    c.g.release(0, px, py);
    c.g.frames(1);
}
