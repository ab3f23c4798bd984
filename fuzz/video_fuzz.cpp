// Clips from the assets, damaged: opened by the clip reader, decoded to the end, rewound.
#include <vector>

#include "engine/video/video_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VideoReader r;
    if (!r.open(std::vector<uint8_t>(data, data + size))) return 0;
    std::vector<uint8_t> rgba;
    double t = 0;
    for (int i = 0; i < 60 && r.next(rgba, t); ++i)
        if (rgba.size() != static_cast<size_t>(r.width()) * r.height() * 4) __builtin_trap();
    if (r.rewind())
        for (int i = 0; i < 3 && r.next(rgba, t); ++i) {
        }
    return 0;
}
