/*
 * Gives each test a temporary folder of its own, runs the tool inside the test process and decodes
 * its output for the checks. Paths passed to the readers are relative to the output folder. The
 * png and ogg readers report a file that cannot be opened through ok = false, so a test must check
 * ok before it trusts the other fields.
 */
#include "standin_fixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include "tools/standin/standin_main.h"

namespace fs = std::filesystem;

void StandinTest::SetUp() {
    std::random_device rd;
    root = fs::temp_directory_path() / ("standin_test_" + std::to_string(rd()));
    data_dir = root / "data";
    out_dir = root / "out";
    fs::create_directories(data_dir);
}

void StandinTest::TearDown() {
    // With an error code, a failed removal is ignored instead of thrown out of the teardown.
    std::error_code ec;
    fs::remove_all(root, ec);
}

void StandinTest::data_file(const std::string& name, const std::string& text) {
    std::ofstream(data_dir / name, std::ios::binary) << text;
}

RunResult StandinTest::run() { return run({data_dir.string(), out_dir.string()}); }

RunResult StandinTest::run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    RunResult r;
    r.status = standin::standin_main(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::string StandinTest::read(const std::string& rel) const {
    std::ifstream in(out(rel), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

nlohmann::json StandinTest::read_json(const std::string& rel) const {
    // With exceptions off, a missing file, read as empty text, gives a discarded value that is not
    // an object.
    return nlohmann::json::parse(read(rel), nullptr, false);
}

PngInfo StandinTest::png(const std::string& rel) const {
    PngInfo info;
    SDL_Surface* s = IMG_Load(out(rel).string().c_str());
    if (!s) return info;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return info;
    info.ok = true;
    info.w = c->w;
    info.h = c->h;
    for (int y = 0; y < c->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than four times the width.
        const auto* row = static_cast<const uint8_t*>(c->pixels) + y * c->pitch;
        for (int x = 0; x < c->w; ++x) {
            const uint8_t* p = row + x * 4;
            // Packs the bytes as 0xRRGGBBAA, row by row from the top, whatever the machine's byte
            // order.
            info.rgba.push_back(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
        }
    }
    SDL_FreeSurface(c);
    return info;
}

OggInfo StandinTest::ogg(const std::string& rel) const {
    OggInfo info;
    OggVorbis_File vf;
    if (ov_fopen(out(rel).string().c_str(), &vf) != 0) return info;
    vorbis_info* vi = ov_info(&vf, -1);
    info.ok = vi != nullptr;
    if (vi) info.channels = vi->channels, info.rate = vi->rate;
    info.seconds = ov_time_total(&vf, -1);
    float** pcm = nullptr;
    int section = 0;
    long n;
    // Each call returns the number of samples decoded, and zero or less ends the loop. The peak is
    // taken from the first channel.
    while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
        for (long i = 0; i < n; ++i)
            info.peak = std::max(info.peak, std::abs(pcm[0][i]));
    ov_clear(&vf);
    return info;
}
