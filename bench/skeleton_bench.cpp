// 300 skeletons of 30 bones each, with a 200-vertex weighted mesh and two IK constraints,
// animating and drawn headless: frames per second, the time of one skeleton's update (advance +
// pose + constraints), the draw time (the mesh is weighted there) and draw calls per frame.
// Run by hand: skeleton_bench [frames].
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
constexpr int skeletons = 300, bones = 30, mesh_w = 20, mesh_h = 10;

// A 40 x 20 grid of 20 x 10 vertices in slot "m", each bound to two bones of one limb (60/40):
// a body that bends where the limb does.
std::string mesh_json() {
    std::ostringstream v, uv, tri;
    for (int y = 0; y < mesh_h; ++y)
        for (int x = 0; x < mesh_w; ++x) {
            int k = y * mesh_w + x;
            const char* sep = k ? "," : "";
            int limb = x * 3 / mesh_w; // b0/b3, b3/b6 or b6/b9 along the grid
            v << sep << "2," << limb * 3 << "," << x * 2 - 20 + limb * -12 << "," << y * 2 - 10 << ",0.6,"
              << limb * 3 + 3 << "," << x * 2 - 20 - (limb + 1) * 12 << "," << y * 2 - 10 << ",0.4";
            uv << sep << x / double(mesh_w - 1) << "," << y / double(mesh_h - 1);
            if (x + 1 < mesh_w && y + 1 < mesh_h)
                tri << (tri.tellp() > 0 ? "," : "") << k << "," << k + 1 << "," << k + mesh_w << "," << k + 1
                    << "," << k + mesh_w + 1 << "," << k + mesh_w;
        }
    return "\"m\":{\"skin\":{\"type\":\"mesh\",\"vertices\":[" + v.str() + "],\"uvs\":[" + uv.str() +
           "],\"triangles\":[" + tri.str() + "]}}";
}

// A tree of 30 bones (each hangs from the one three before it), a slot with a 16 x 8 picture on
// each, the weighted mesh, a two-bone IK (b3, b6 reaching for b29) and a one-bone IK (b10 aiming
// at b2), one 2 s animation turning and moving every bone, and an event every half second.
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
      << ",{\"name\":\"m\",\"bone\":\"b0\",\"attachment\":\"skin\"}],"
      << "\"ik\":[{\"name\":\"reach\",\"bones\":[\"b3\",\"b6\"],\"target\":\"b29\"},"
      << "{\"name\":\"aim\",\"order\":1,\"bones\":[\"b10\"],\"target\":\"b2\",\"mix\":0.7}],"
      << "\"skins\":[{\"name\":\"default\",\"attachments\":{" << att.str() << "," << mesh_json()
      << "}}],\"events\":{\"tick\":{}},"
      << "\"animations\":{\"run\":{\"bones\":{" << tl.str()
      << "},\"events\":[{\"time\":0.5,\"name\":\"tick\"},"
      << "{\"time\":1,\"name\":\"tick\"},{\"time\":1.5,\"name\":\"tick\"}]}}}";
    return j.str();
}

void write_png(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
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
    write_png(dir + "/dot.png", 16, 8);
    write_png(dir + "/skin.png", 32, 32);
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
    double update_us = 0, draw_us = 0, submit_us = 0, t0 = now_us();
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
            submit_us += now_us() - b; // weighting the meshes and batching (full batches go out here too)
            gfx_present(1024, 575);
            draw_us += now_us() - b;
        }
    }
    double total_s = (now_us() - t0) / 1e6;
    std::printf("%d skeletons x %d bones, a %d-vertex weighted mesh and %zu IK constraints each, %d frames\n",
                skeletons, bones, mesh_w * mesh_h, data->iks.size(), frames);
    std::printf("update: %.2f us per skeleton (advance + pose + constraints), %.3f ms per frame\n",
                update_us / frames / skeletons, update_us / frames / 1000);
    if (draw)
        std::printf(
            "draw:   %.3f ms per frame (%.2f us per skeleton), %.1f draw calls per frame, %zu picture(s)\n",
            draw_us / frames / 1000, draw_us / frames / skeletons, double(gfx_draw_calls() - calls0) / frames,
            data->images.size());
    if (draw)
        std::printf("        of which %.2f us per skeleton before the frame is presented\n",
                    submit_us / frames / skeletons);
    std::printf("frames per second: %.1f (events fired: %lld)\n", frames / total_s, events);
    all.clear();
    data.reset();
    gfx_shutdown();
    return 0;
}
