#pragma once
// Screenshots a test keeps for a person to look at, in the kept-shots folder of shots.h, read back
// from the presented frame for the test's own checks.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/gfx.h"
#include "tests/support/shots.h"
#include "tests/support/test_game.h"

struct Shot {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // 0xRRGGBB at a presented pixel.
    int at(int x, int y) const {
        const size_t i = (size_t(y) * w + x) * 4;
        return (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2];
    }
};

// Draws a frame, writes it as name under the build folder's screenshots and reads it back.
inline Shot screen_shot(TestGame& g, const std::string& name) {
    g.frames(1);
    const std::filesystem::path dir = shot_dir();
    g.screenshot((dir / name).string());
    Shot s;
    gfx_read_presented(s.rgba, s.w, s.h);
    if (!std::filesystem::exists(dir / name)) s.w = s.h = 0;
    return s;
}
