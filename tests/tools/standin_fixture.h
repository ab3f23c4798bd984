#pragma once
// A temporary data dir and out dir for running the stand-in generator, and readers for what it
// writes (PNG through SDL_image, Ogg through vorbisfile).
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "engine/io/json.h"

struct RunResult {
    int status = -1;
    std::string out, err;
};

struct PngInfo {
    bool ok = false;
    int w = 0, h = 0;
    std::vector<uint32_t> rgba; // 0xRRGGBBAA, row by row
    uint32_t at(int x, int y) const { return rgba[static_cast<size_t>(y) * w + x]; }
};

struct OggInfo {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    double seconds = 0;
    float peak = 0; // largest sample magnitude
};

class StandinTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void data_file(const std::string& name, const std::string& text);
    RunResult run();
    RunResult run(const std::vector<std::string>& args);

    std::filesystem::path out(const std::string& rel) const { return out_dir / rel; }
    std::string read(const std::string& rel) const;
    nlohmann::json read_json(const std::string& rel) const;
    PngInfo png(const std::string& rel) const;
    OggInfo ogg(const std::string& rel) const;

    std::filesystem::path root, data_dir, out_dir;
};
