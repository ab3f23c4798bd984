#pragma once
// Screenshots that tests keep for a person to look at: written under the build folder (beside the
// test program, in "shots/"), never the working folder, and read back so the test can assert on
// the very pixels it kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/input/input.h"
#include "tests/support/test_game.h"

inline std::filesystem::path shot_dir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    auto dir = (ec ? std::filesystem::current_path() : exe.parent_path()) / "shots";
    std::filesystem::create_directories(dir, ec);
    return dir;
}

struct ShotPixel {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ShotPixel&) const = default;
};

struct KeptShot {
    Image img;
    std::filesystem::path path;
    bool ok() const { return img.w > 0 && img.h > 0; }
    ShotPixel at(int x, int y) const {
        const uint8_t* p = img.px(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    // How many distinct colours a box holds (to tell a drawn screen from a flat one).
    int colours_in(int x0, int y0, int x1, int y1, int step = 4) const {
        std::vector<uint32_t> seen;
        for (int y = y0; y < y1 && y < img.h; y += step)
            for (int x = x0; x < x1 && x < img.w; x += step) {
                const uint8_t* p = img.px(x, y);
                uint32_t c = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
            }
        return static_cast<int>(seen.size());
    }
};

// Writes the screen to shots/<name> and reads the file back.
inline KeptShot keep_shot(TestGame& g, const std::string& name) {
    KeptShot s;
    s.path = shot_dir() / name;
    std::filesystem::remove(s.path);
    g.screenshot(s.path.string());
    std::string err;
    if (!gfx_internal::image_load_png(s.path.string(), s.img, err)) ADD_FAILURE() << s.path << ": " << err;
    return s;
}

// The kept pixel under a room point (through view 0 and the presentation, as a touch is mapped).
inline ShotPixel pixel_at_room(const KeptShot& s, double rx, double ry) {
    double wx = 0, wy = 0;
    input_room_to_window(rx, ry, wx, wy);
    const int x = std::clamp(static_cast<int>(wx), 0, s.img.w - 1);
    const int y = std::clamp(static_cast<int>(wy), 0, s.img.h - 1);
    return s.at(x, y);
}

inline std::ostream& operator<<(std::ostream& o, const ShotPixel& p) {
    return o << p.r << "," << p.g << "," << p.b << "," << p.a;
}
