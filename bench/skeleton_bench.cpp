// 300 skeletons of 30 bones each, animating and drawn headless: frames per second and the
// time of one skeleton's update (advance + pose). Run by hand: skeleton_bench [frames].
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/gfx/surface.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_load.h"

namespace {
constexpr int skeletons = 300, bones = 30;

// A tree of 30 bones (each hangs from the one three before it), a slot with a 16 x 8 picture on
// each, one 2 s animation turning and moving every bone, and an event every half second.
std::string skeleton_json() {
    std::ostringstream b, s, att, tl;
    for (int i = 0; i < bones; ++i) {
        const char* sep = i ? "," : "";
        b << sep << "{\"name\":\"b" << i << "\"";
        if (i) b << ",\"parent\":\"b" << std::max(0, i - 3) << "\"";
        b << ",\"x\":12,\"y\":" << i % 5 << ",\"length\":12}";
        s << sep << "{\"name\":\"s" << i << "\",\"bone\":\"b" << i << "\",\"attachment\":\"a\"}";
        att << sep << "\"s" << i << "\":{\"a\":{\"path\":\"dot\",\"width\":16,\"height\":8}}";
        tl << sep << "\"b" << i << "\":{\"rotate\":[{\"time\":0,\"value\":0},{\"time\":1,\"value\":" << 10 + i
           << "},{\"time\":2,\"value\":0}],\"translate\":[{\"time\":0},{\"time\":1,\"x\":3,\"y\":2},{"
              "\"time\":2}]}";
    }
    std::ostringstream j;
    j << "{\"skeleton\":{\"images\":\"./\"},\"bones\":[" << b.str() << "],\"slots\":[" << s.str()
      << "],\"skins\":[{\"name\":\"default\",\"attachments\":{" << att.str()
      << "}}],\"events\":{\"tick\":{}},"
      << "\"animations\":{\"run\":{\"bones\":{" << tl.str()
      << "},\"events\":[{\"time\":0.5,\"name\":\"tick\"},"
      << "{\"time\":1,\"name\":\"tick\"},{\"time\":1.5,\"name\":\"tick\"}]}}}";
    return j.str();
}

void write_png(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

double now_us() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    bool draw = gfx_init_headless(1024, 575);
    if (!draw) std::printf("no headless renderer: timing updates only\n");
    std::string dir = std::filesystem::temp_directory_path() / "skeleton_bench";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/bench.json") << skeleton_json();
    write_png(dir + "/dot.png");
    std::string err;
    auto data = skeleton_data_load(dir + "/bench.json", &err);
    if (!data) {
        std::printf("load failed: %s\n", err.c_str());
        return 1;
    }

    std::vector<std::unique_ptr<SkeletonInstance>> all;
    for (int i = 0; i < skeletons; ++i) {
        all.push_back(std::make_unique<SkeletonInstance>(data));
        all.back()->set_frame(i % 120);
        all.back()->set_rate(0.5 + (i % 4) * 0.25);
    }
    double update_us = 0, draw_us = 0, t0 = now_us();
    long long events = 0, calls0 = gfx_draw_calls();
    for (int f = 0; f < frames; ++f) {
        double a = now_us();
        for (auto& s : all) {
            events += (long long)s->advance().size();
            s->update_world();
        }
        double b = now_us();
        update_us += b - a;
        if (draw) {
            gfx_begin_frame(1024, 575);
            gfx_set_view(0, 0, 1024, 575);
            for (int i = 0; i < skeletons; ++i)
                all[i]->draw({40.0 + (i % 20) * 50, 40.0 + (i / 20) * 35, 0.5, 0.5, (double)(i % 7) * 10});
            gfx_present(1024, 575);
            draw_us += now_us() - b;
        }
    }
    double total_s = (now_us() - t0) / 1e6;
    std::printf("%d skeletons x %d bones, %d frames\n", skeletons, bones, frames);
    std::printf("update: %.2f us per skeleton (advance + pose), %.3f ms per frame\n",
                update_us / frames / skeletons, update_us / frames / 1000);
    if (draw)
        std::printf("draw:   %.3f ms per frame, %.1f draw calls per frame\n", draw_us / frames / 1000,
                    double(gfx_draw_calls() - calls0) / frames);
    std::printf("frames per second: %.1f (events fired: %lld)\n", frames / total_s, events);
    all.clear();
    data.reset();
    gfx_shutdown();
    return 0;
}
