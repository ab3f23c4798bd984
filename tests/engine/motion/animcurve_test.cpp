/*
 * Tests animation curves, which are handles owning channels, which are handles holding points. The
 * tests build channels point by point or load them from JSON files in a per-process temporary
 * folder, then compare evaluated values with ones worked out by hand. Failures show as -1 or 0
 * together with a debug line, so tests clear the log before the calls whose messages they check.
 * Curves are destroyed at the end of each test that makes them, since no fixture does it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/io/debug.h"
#include "engine/motion/animcurve.h"

namespace {

// This process's own folder (cases run side by side), removed when it ends.
const std::filesystem::path& test_dir() {
    // Built on the first call and destroyed at normal process exit, so the tests share one folder
    // and none of them has to clean up.
    static const struct Dir {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("test_engine_motion_" + std::to_string(::getpid()));
        ~Dir() {
            // The error_code overload reports failure without throwing, which matters because an
            // exception leaving a destructor ends the process.
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } dir;
    return dir.path;
}

std::string write_file(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(test_dir());
    auto file = test_dir() / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a loader opens it. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

bool logged(const std::string& part) {
    for (const auto& l : debug_lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(AnimCurve, LinearInsideAndOutside) {
    int c = animcurve_create("arc");
    // The last argument picks the interpolation: 0 is linear, 1 is smooth.
    int ch = animcurve_add_channel(c, "y", 0);
    // Added out of order; positions before the first and after the last read the end values.
    animcurve_channel_add_point(ch, 0.8, 0);
    animcurve_channel_add_point(ch, 0.2, 0);
    animcurve_channel_add_point(ch, 0.5, 1);
    struct Case {
        // 0.35 lies halfway between the points at 0.2 and 0.5, so it reads 0.5; 0.65 mirrors it on
        // the falling side.
        double pos, value;
    } cases[] = {{0.2, 0}, {0.35, 0.5}, {0.5, 1}, {0.65, 0.5}, {0.8, 0}, {0, 0}, {-4, 0}, {1, 0}, {9, 0}};
    for (auto [pos, value] : cases)
        EXPECT_NEAR(animcurve_channel_evaluate(ch, pos), value, 1e-12) << pos;

    int ramp = animcurve_add_channel(c, "ramp", 0);
    animcurve_channel_add_point(ramp, 0.25, 10);
    animcurve_channel_add_point(ramp, 1, 40);
    EXPECT_DOUBLE_EQ(animcurve_channel_evaluate(ramp, -1), 10);
    // 0.5 is a third of the way from 0.25 to 1, so the value is 10 + 30 / 3 = 20.
    EXPECT_DOUBLE_EQ(animcurve_channel_evaluate(ramp, 0.5), 20);
    EXPECT_DOUBLE_EQ(animcurve_channel_evaluate(ramp, 2), 40);
    // NaN compares false with every number, so it needs a defined answer; here it reads the first
    // point's value.
    EXPECT_DOUBLE_EQ(animcurve_channel_evaluate(ramp, std::nan("")), 10);
    animcurve_destroy(c);
}

TEST(AnimCurve, SmoothPassesThroughItsPointsAndRounds) {
    int c = animcurve_create();
    int smooth = animcurve_add_channel(c, "bob", 1);
    int straight = animcurve_add_channel(c, "bob_linear", 0);
    // Both channels get the same points, one wave up and down, so that a difference between them
    // comes from the interpolation.
    for (int ch : {smooth, straight}) {
        animcurve_channel_add_point(ch, 0, 0);
        animcurve_channel_add_point(ch, 0.25, 1);
        animcurve_channel_add_point(ch, 0.5, 0);
        animcurve_channel_add_point(ch, 0.75, -1);
        animcurve_channel_add_point(ch, 1, 0);
    }
    for (double pos : {0.0, 0.25, 0.5, 0.75, 1.0})
        EXPECT_NEAR(animcurve_channel_evaluate(smooth, pos), animcurve_channel_evaluate(straight, pos),
                    1e-12);
    // Between the points the smooth channel bulges past the straight line, like a wave.
    EXPECT_GT(animcurve_channel_evaluate(smooth, 0.2), animcurve_channel_evaluate(straight, 0.2));
    EXPECT_LT(animcurve_channel_evaluate(smooth, 0.8), animcurve_channel_evaluate(straight, 0.8));
    // Point-symmetric data, point-symmetric curve.
    EXPECT_NEAR(animcurve_channel_evaluate(smooth, 0.1), -animcurve_channel_evaluate(smooth, 0.9), 1e-12);

    // On evenly rising points the smooth curve is the straight line.
    int even = animcurve_add_channel(c, "even", 1);
    for (int i = 0; i <= 4; ++i)
        animcurve_channel_add_point(even, i / 4.0, i * 3.0);
    // The points lie on value = 12 * position, so 0.6 gives 7.2.
    EXPECT_NEAR(animcurve_channel_evaluate(even, 0.6), 7.2, 1e-12);
    animcurve_destroy(c);
}

TEST(AnimCurve, LoadsChannelsByNameAndIndex) {
    // The points of x are listed backwards on purpose: the loader has to accept any order. Channel
    // y has a single point, which makes it constant.
    std::string file = write_file("pull.json", R"({"name": "pull", "channels": [
        {"name": "x", "interpolation": 0, "points": [{"x": 1, "value": 4}, {"x": 0, "value": 2}]},
        {"name": "y", "interpolation": 1, "points": [{"x": 0.5, "value": -3}]}]})");
    int c = animcurve_load(file);
    ASSERT_GE(c, 0);
    EXPECT_TRUE(animcurve_exists(c));
    int x = animcurve_get_channel(c, "x");
    EXPECT_EQ(animcurve_get_channel(c, 0), x);
    // From 2 at position 0 to 4 at position 1, a quarter of the way gives 2.5.
    EXPECT_DOUBLE_EQ(animcurve_channel_evaluate(x, 0.25), 2.5);
    int y = animcurve_get_channel(c, 1);
    EXPECT_EQ(animcurve_get_channel(c, "y"), y);
    EXPECT_DOUBLE_EQ(animcurve_channel_evaluate(y, 0), -3);
    EXPECT_DOUBLE_EQ(animcurve_channel_evaluate(y, 0.9), -3);

    // Old lines are dropped so that the checks below can match just what these lookups log.
    debug_lines_clear();
    EXPECT_EQ(animcurve_get_channel(c, "z"), -1);
    EXPECT_EQ(animcurve_get_channel(c, 2), -1);
    EXPECT_TRUE(logged("no channel \"z\""));

    animcurve_destroy(c);
    EXPECT_FALSE(animcurve_exists(c));
    debug_lines_clear();
    // Destroying the curve also ended its channels; a stale channel handle evaluates to 0 and logs
    // a line instead of reaching freed data.
    EXPECT_EQ(animcurve_channel_evaluate(x, 0.5), 0);
    EXPECT_EQ(animcurve_get_channel(c, "x"), -1);
    EXPECT_TRUE(logged("channel " + std::to_string(x) + " does not exist"));
    EXPECT_TRUE(logged("curve " + std::to_string(c) + " does not exist"));
    // Handles only grow.
    int next = animcurve_create();
    // Since a handle is not reused, one kept from a destroyed curve cannot come to mean a newer
    // curve.
    EXPECT_GT(next, c);
    animcurve_destroy(next);
}

TEST(AnimCurve, BadFilesLoadNothingAndSayWhy) {
    struct Case {
        const char* name;
        const char* text; // nullptr: no file
        const char* why;
    };
    // Each row breaks one rule of the format and names a part of the message expected for it. In
    // the text_value row the value is "1" in quotes, which is not accepted as a number.
    const Case cases[] = {
        {"missing.json", nullptr, "cannot open"},
        {"truncated.json", R"({"channels": [{"name": "x", "points": [{"x": 0,)", "not JSON"},
        {"array.json", R"([1, 2])", "no list of channels"},
        {"no_name.json", R"({"channels": [{"points": [{"x": 0, "value": 1}]}]})", "no name"},
        {"no_points.json", R"({"channels": [{"name": "x", "points": []}]})", "needs a list of points"},
        {"text_value.json", R"({"channels": [{"name": "x", "points": [{"x": 0, "value": "1"}]}]})",
         "numbers x and value"},
        {"x_range.json", R"({"channels": [{"name": "x", "points": [{"x": 1.5, "value": 1}]}]})",
         "outside 0..1"},
        {"interp.json",
         R"({"channels": [{"name": "x", "interpolation": 2, "points": [{"x": 0, "value": 1}]}]})",
         "interpolation must be 0 or 1"},
    };
    for (const auto& c : cases) {
        std::string file = c.text ? write_file(c.name, c.text) : (test_dir() / c.name).string();
        debug_lines_clear();
        EXPECT_EQ(animcurve_load(file), -1) << c.name;
        // The message must name the file as well as the reason, so that a bad asset can be found
        // from the log.
        EXPECT_TRUE(logged(file)) << c.name;
        EXPECT_TRUE(logged(c.why)) << c.name;
    }
    // A good channel before a bad one makes no half curve either.
    int before = animcurve_create();
    animcurve_destroy(before);
    std::string file =
        write_file("half.json", R"({"channels": [{"name": "a", "points": [{"x": 0, "value": 1}]},
        {"name": "b", "points": [{"x": 2, "value": 1}]}]})");
    EXPECT_EQ(animcurve_load(file), -1);
    EXPECT_FALSE(animcurve_exists(before + 1));
}
