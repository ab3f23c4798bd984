/*
 * Builds a temporary assets folder for the core tests and fills and reads back their save folders.
 * The first call of core_test_assets generates a logo strip and a short tone, and later calls
 * share that folder until the process ends. launch_with returns a setup step that points the
 * assets root there and writes the given files into the save folder.
 */
#include "tests/core/core_fixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "core/obj_start.h"
#include "engine/io/save_area.h"

namespace {
void write_file(const std::filesystem::path& p, const std::string& data) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << data;
}

// Appends the lowest bytes of v, least significant first, as WAV needs: 22050 in 4 bytes becomes
// 22 56 00 00 in hex.
void le(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s += static_cast<char>((v >> (8 * i)) & 255);
}

// 16-bit mono PCM, a soft tone.
std::string wav(double seconds) {
    const int rate = 22050, n = static_cast<int>(seconds * rate);
    std::string data;
    for (int i = 0; i < n; ++i)
        le(data, static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))), 2);
    std::string s = "RIFF";
    // The RIFF size counts what follows this field: 0.2 seconds give 4410 samples, 8820 data bytes
    // and a size of 8856.
    le(s, 36 + data.size(), 4);
    s += "WAVEfmt ";
    le(s, 16, 4);
    le(s, 1, 2);
    le(s, 1, 2);
    le(s, rate, 4);
    le(s, rate * 2, 4);
    le(s, 2, 2);
    le(s, 16, 2);
    s += "data";
    le(s, data.size(), 4);
    return s + data;
}
} // namespace

namespace {
struct AssetsDir {
    std::filesystem::path dir;
    AssetsDir() {
        dir = std::filesystem::temp_directory_path() / ("core_test_assets_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(dir);
        auto logo = dir / start_logo_file;
        std::filesystem::create_directories(logo.parent_path());
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, start_logo_frames * 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 160, 48, 255));
        IMG_SavePNG(s, logo.string().c_str());
        SDL_FreeSurface(s);
        write_file(dir / start_logo_sound_file, wav(0.2));
    }
    ~AssetsDir() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
} // namespace

std::filesystem::path core_test_assets() {
    static AssetsDir a;
    return a.dir;
}

std::function<void(const std::filesystem::path&)> launch_with(SavedFiles files) {
    return [files = std::move(files)](const std::filesystem::path& save) {
        assets_root_set(core_test_assets().string());
        for (auto& [name, text] : files)
            write_file(save / name, text);
    };
}

SavedFiles saved_files(const TestGame& g) {
    SavedFiles out;
    // Subfolders are not entered, so the result holds just the files directly in the save folder.
    for (auto& e : std::filesystem::directory_iterator(g.save_dir()))
        if (e.is_regular_file()) out[e.path().filename().string()] = read_text(e.path());
    return out;
}

int logo_frames() { return static_cast<int>(start_logo_frames / start_logo_speed); }
