#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Tiny sound files made by the tests themselves.
namespace fixtures {

// A tone of `frames` frames, interleaved, the same in every channel.
std::vector<int16_t> tone(int64_t frames, int rate, int channels, double hz = 440, double amp = 0.5);

bool write_ogg(const std::string &path, const std::vector<int16_t> &samples, int rate, int channels);
// bits 8 (unsigned) or 16 (signed).
bool write_wav(const std::string &path, const std::vector<int16_t> &samples, int rate, int channels,
               int bits = 16);
void write_text(const std::string &path, const std::string &text);

// A fresh folder under the system temp folder, removed with the object.
struct TempDir {
    TempDir();
    ~TempDir();
    std::string path(const std::string &name) const { return dir + "/" + name; }
    std::string dir;
};

} // namespace fixtures
