#pragma once
// A bare headless game for the loaders, room changes, sprite instances and cables: an assets root
// of tiny files written by the tests, the run-wide globals fresh.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/runtime/globals.h"
#include "tests/support/test_game.h"

namespace loadtest {

inline std::filesystem::path assets_dir() {
    return std::filesystem::temp_directory_path() / ("core_load_assets_" + std::to_string(::getpid()));
}
// The folder goes with the test process.
inline const struct AssetsCleanup {
    ~AssetsCleanup() {
        std::error_code ec;
        std::filesystem::remove_all(assets_dir(), ec);
    }
} assets_cleanup;

inline void write_text(const std::string& rel, const std::string& text) {
    auto p = assets_dir() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A flat picture; colour is 0xAABBGGRR.
inline void write_png(const std::string& rel, int w, int h, uint32_t colour = 0xFF0000FF) {
    auto p = assets_dir() / rel;
    std::filesystem::create_directories(p.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            px[0] = colour & 255;
            px[1] = (colour >> 8) & 255;
            px[2] = (colour >> 16) & 255;
            px[3] = (colour >> 24) & 255;
        }
    IMG_SavePNG(s, p.string().c_str());
    SDL_FreeSurface(s);
}

// One bone and the three confetti animations of half a second.
inline const char* tiny_skeleton = R"({"skeleton":{"width":10,"height":10},"bones":[{"name":"root"}],
"animations":{
 "action_0":{"bones":{"root":{"rotate":[{"time":0,"value":0},{"time":0.5,"value":10}]}}},
 "action_1":{"bones":{"root":{"rotate":[{"time":0,"value":0},{"time":0.5,"value":20}]}}},
 "action_2":{"bones":{"root":{"rotate":[{"time":0,"value":0},{"time":0.5,"value":30}]}}}}})";

inline int count_lines(const std::string& text) {
    int n = 0;
    for (const auto& l : debug_lines())
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

// A room of the tests; registering it again replaces its definition.
inline int test_room(const std::string& name, std::function<void()> creation = {}) {
    RoomDef def;
    def.name = name;
    def.width = 1024;
    def.height = 575;
    def.creation_code = std::move(creation);
    return room_register(std::move(def));
}

class LoadingTest : public ::testing::Test {
  protected:
    std::unique_ptr<TestGame> g;

    void SetUp() override {
        write_png("pics/a.png", 5, 3);
        write_png("pics/b.png", 8, 4, 0xFF00FF00);
        write_png("pics/strip.png", 8, 4);
        write_text("skel/ok.json", tiny_skeleton);
        write_text("skel/broken.json", R"({"bones":[{"name":"root")");
        write_text("UI/parade/konfiti_1.json", tiny_skeleton);
        rm_free_res_register();
    }
    void TearDown() override { g.reset(); }

    // Starts a bare game in the room.
    void start(int room, TestGameOptions o = {}) {
        g.reset();
        global_reset();
        variable_global_clear_all();
        o.boot_game = false;
        o.start_room = room;
        g = std::make_unique<TestGame>(
            o, [](const std::filesystem::path&) { assets_root_set(assets_dir().string()); });
    }
    void start_empty() { start(test_room("rm_test_empty")); }

    AnalyticsService& analytics() { return g->platform().analytics(); }
};
} // namespace loadtest
