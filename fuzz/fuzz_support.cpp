#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/register_all.h"
#include "engine/gfx/gfx.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/platform/scripted_platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"

namespace fs = std::filesystem;

const std::string& fuzz_dir() {
    // One folder per process, removed when the process ends.
    struct Dir {
        std::string path;
        ~Dir() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Dir dir = [] {
        // In memory where the system has it: the game syncs every save, and on a disk each
        // of the thousands of inputs would wait for it.
        const std::string name = "game_fuzz_" + std::to_string(::getpid());
        fs::path p = fs::path("/dev/shm") / name;
        std::error_code ec;
        fs::remove_all(p, ec);
        if (!fs::create_directories(p, ec)) {
            p = fs::temp_directory_path() / name;
            fs::remove_all(p, ec);
            fs::create_directories(p, ec);
        }
        save_area_set(p.string());
        debug_set_echo(false);
        return Dir{p.string()};
    }();
    return dir.path;
}

void fuzz_write(const std::string& abs_path, const uint8_t* data, size_t size) {
    std::ofstream o(abs_path, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
void fuzz_write(const std::string& abs_path, const std::string& text) {
    fuzz_write(abs_path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}
std::string fuzz_text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

bool fuzz_gfx() {
    static const bool ok = [] {
        fuzz_dir();
        return gfx_init_headless(256, 144);
    }();
    return ok;
}

namespace {
EngineConfig game_config() {
    EngineConfig cfg;
    cfg.headless = true;
    cfg.draw = false;
    cfg.seed = 1;
    cfg.start_room = room_id("rm_start");
    return cfg;
}

void game_start(ScriptedPlatform& p) {
    const fs::path save = fuzz_dir();
    std::ofstream(save / "first_start.txt") << "kek";
    std::ofstream(save / "setting.json") << R"({"lang":"en","run":3,"sound":1,"music":1,"rate":0})";
    engine_init(game_config());
    p.device().send_assets_copy();
    for (int i = 0; i < 1500 && room != room_id("rm_menu"); ++i)
        engine_frame();
}
} // namespace

ScriptedPlatform& fuzz_game() {
    static ScriptedPlatform* p = [] {
        fuzz_dir();
#ifdef GAME_STANDIN_DIR
        assets_root_set(GAME_STANDIN_DIR);
#endif
        auto* pl = new ScriptedPlatform;
        pl->device().set_language("en");
        platform_set(pl);
        game_register_all();
        game_start(*pl);
        return pl;
    }();
    return *p;
}

void fuzz_game_frames(int n) {
    for (int i = 0; i < n; ++i) {
        if (!engine_frame()) {
            engine_shutdown();
            engine_init(game_config());
        }
    }
    debug_lines_clear();
}

void fuzz_game_room(const std::string& name) {
    const int r = room_id(name);
    if (!room_exists(r)) return;
    room_goto(r);
    fuzz_game_frames(2);
}

// Before the first input (libFuzzer and the standalone runner both call it): the scratch folder,
// and no echo of the debug lines that damaged inputs cause by the thousand.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_dir();
    return 0;
}
