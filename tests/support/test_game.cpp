#include "tests/support/test_game.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/io/file_reads.h"
#include "engine/runtime/globals.h"
#include "engine/io/save_area.h"
#include "engine/io/write_behind.h"
#include "tests/support/looks_or_sound.h"

namespace {
int counter = 0;

// Pictures must be freed while the drawing context lives, not by static destructors.
struct GfxTeardown : ::testing::Environment {
    void TearDown() override { gfx_shutdown(); }
};
[[maybe_unused]] auto* const gfx_teardown = ::testing::AddGlobalTestEnvironment(new GfxTeardown);
TestGameBoot boot_fn = nullptr;

const char* env(const char* name);

// What the missing-file sweep judges a case by besides where its games ended: every check that
// failed, marked or not as one of looks or sound, and whether the case gave up (a fatal failure or
// a skip). One line at the case's end, after its games' lines; a record without it is a case that
// never ended.
struct SweepChecks : ::testing::EmptyTestEventListener {
    nlohmann::json failed = nlohmann::json::array();
    bool gave_up = false;

    void OnTestStart(const ::testing::TestInfo&) override {
        failed = nlohmann::json::array();
        gave_up = false;
    }
    void OnTestPartResult(const ::testing::TestPartResult& r) override {
        if (r.skipped() || r.fatally_failed()) gave_up = true;
        if (!r.failed()) return;
        std::string file = r.file_name() ? r.file_name() : "?";
        if (const auto at = file.rfind("/tests/"); at != std::string::npos) file = file.substr(at + 1);
        const std::string msg = r.message();
        std::string flat; // one line for the sweep's log
        for (char c : msg) flat += c == '\n' ? ' ' : c;
        failed.push_back({{"file", file},
                          {"line", r.line_number()},
                          {"message", flat.substr(0, 400)},
                          {"looks_or_sound", msg.find(looks_or_sound) != std::string::npos},
                          {"fatal", r.fatally_failed()}});
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        const char* out = env("GAME_SWEEP_RECORD");
        if (!out) return;
        nlohmann::json rec;
        rec["case_end"] = std::string(info.test_suite_name()) + "." + info.name();
        rec["failed_checks"] = failed;
        rec["gave_up"] = gave_up;
        std::ofstream f(out, std::ios::app);
        f << rec.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    }
};
[[maybe_unused]] auto* const sweep_checks = [] {
    auto* l = new SweepChecks;
    ::testing::UnitTest::GetInstance()->listeners().Append(l);
    return l;
}();

// The missing-file sweep (scripts/sweep) runs test cases on a copy of the stand-in pack and
// reads what each run loaded and where it ended from a record file.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// A root inside the stand-in pack, moved to the same place inside the copy.
std::string in_sweep_pack(const std::string& dir) {
#ifdef GAME_STANDIN_DIR
    const char* copy = env("GAME_SWEEP_PACK");
    const std::string pack = GAME_STANDIN_DIR;
    if (copy && dir.compare(0, pack.size(), pack) == 0 && (dir.size() == pack.size() || dir[pack.size()] == '/'))
        return copy + dir.substr(pack.size());
#endif
    return dir;
}

std::string file_hash(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    uint64_t h = 1469598103934665603ull;
    for (char c; f.get(c);) h = (h ^ uint8_t(c)) * 1099511628211ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}
} // namespace

void test_game_set_boot(TestGameBoot boot) { boot_fn = boot; }

TestGame::TestGame(TestGameOptions opt, const std::function<void(const std::filesystem::path&)>& prepare)
    : opt_(std::move(opt)) {
    save_ = std::filesystem::temp_directory_path() /
            ("game_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(save_);
    std::filesystem::create_directories(save_);
    debug_lines_clear();
    variable_global_clear_all(); // the loaders' by-name cache belongs to one run
    save_area_set(save_.string());
    OS os = OS::Android;
    os_from_name(opt_.os, os);
    platform_.device().set_os(os);
    platform_.device().set_language(opt_.device_lang);
    platform_.device().set_online(opt_.online);
    platform_set(&platform_);
    if (opt_.boot_game) {
        if (!boot_fn) {
            std::fprintf(stderr, "TestGame: boot_game needs tests/support/game_boot.h in the test\n");
            std::abort();
        }
        boot_fn();
        if (opt_.start_room < 0) opt_.start_room = room_id("rm_start");
    }
    if (prepare) prepare(save_);
    if (env("GAME_SWEEP_RECORD")) file_reads_record(true);
    follow_sweep_pack();
    EngineConfig cfg;
    cfg.headless = true;
    cfg.window_w = opt_.window_w;
    cfg.window_h = opt_.window_h;
    cfg.seed = opt_.seed;
    // The sweep plays each run once more on another seed, to tell saved picks of chance from
    // progress.
    if (const char* seed = env("GAME_SWEEP_SEED")) cfg.seed = std::strtoull(seed, nullptr, 10);
    cfg.start_room = opt_.start_room;
    cfg.draw = opt_.draw;
    engine_init(cfg);
    note_room();
}

void TestGame::follow_sweep_pack() {
    if (!env("GAME_SWEEP_PACK")) return;
    if (const std::string r = in_sweep_pack(assets_root()); r != assets_root()) assets_root_set(r);
    if (const std::string p = in_sweep_pack(packs_area()); p != packs_area()) packs_area_set(p);
}

void TestGame::note_room() {
    if (room == last_room_) return;
    last_room_ = room;
    rooms_entered_.push_back(room_get_name(room));
}

// A case that failed on a copy without a file (its checks may look at what that file changes)
// stopped where it failed: the game goes on by itself, up to half a minute, to the room where the
// case ends on the whole pack (GAME_SWEEP_END, one room per game of the case, comma-separated).
void TestGame::play_on_to_sweep_end() {
    static int games = 0;
    const char* ends = env("GAME_SWEEP_END");
    const int nth = games++;
    if (!ends || !::testing::Test::HasFailure()) return;
    std::stringstream all(ends);
    std::string end;
    for (int i = 0; i <= nth; ++i)
        if (!std::getline(all, end, ',')) return;
    const int target = room_id(end);
    run_until([target] { return room == target; }, 1800);
}

// One line per game: the files it read, the rooms it entered, its saved files and debug lines.
void TestGame::write_sweep_record() {
    const char* out = env("GAME_SWEEP_RECORD");
    if (!out) return;
    play_on_to_sweep_end();
    io_writes_wait();
    nlohmann::json rec;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    rec["test"] = info ? std::string(info->test_suite_name()) + "." + info->name() : "";
    rec["files"] = file_reads();
    rec["rooms"] = rooms_entered_;
    rec["last_room"] = room_get_name(room);
    nlohmann::json saved = nlohmann::json::object();
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(save_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec))
            saved[std::filesystem::relative(it->path(), save_, ec).generic_string()] = file_hash(it->path());
    rec["saved"] = saved;
    // The small saved files themselves, so the sweep can tell which of their keys differ.
    nlohmann::json text = nlohmann::json::object();
    for (const auto& [name, hash] : saved.items()) {
        if (std::filesystem::file_size(save_ / name, ec) > 65536 || ec) continue;
        std::ifstream in(save_ / name, std::ios::binary);
        text[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    rec["contents"] = text;
    rec["debug"] = debug_lines();
    std::ofstream f(out, std::ios::app);
    f << rec.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    file_reads_record(false);
}

TestGame::~TestGame() {
    write_sweep_record();
    engine_shutdown();
    platform_set(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(save_, ec);
}

void TestGame::frames(int n) {
    for (int i = 0; i < n; ++i) {
        follow_sweep_pack();
        engine_frame();
        note_room();
    }
}

bool TestGame::run_until_room(int r, int limit) {
    return run_until([r] { return room == r; }, limit);
}

bool TestGame::run_until(const std::function<bool()>& cond, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (cond()) return true;
        follow_sweep_pack();
        const bool going = engine_frame();
        note_room();
        if (!going) return cond();
    }
    return cond();
}

void TestGame::press(int dev, double x, double y) {
    double wx, wy;
    input_room_to_window(x, y, wx, wy);
    input_push_down(dev, wx, wy);
}
void TestGame::move(int dev, double x, double y) {
    double wx, wy;
    input_room_to_window(x, y, wx, wy);
    input_push_move(dev, wx, wy);
}
void TestGame::release(int dev, double x, double y) {
    double wx, wy;
    input_room_to_window(x, y, wx, wy);
    input_push_up(dev, wx, wy);
}
void TestGame::drag(int dev, double x0, double y0, double x1, double y1, int steps, bool lift) {
    press(dev, x0, y0);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        move(dev, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        frames(1);
    }
    if (!lift) return;
    release(dev, x1, y1);
    frames(1);
}
void TestGame::touch(int dev, double x, double y) {
    press(dev, x, y);
    frames(1);
    release(dev, x, y);
    frames(1);
}
void TestGame::key(int code) {
    input_push_key(code, true);
    frames(1);
    input_push_key(code, false);
    frames(1);
}
void TestGame::async(nlohmann::json map) { engine_async_push(std::move(map)); }

std::string TestGame::current_room_name() const { return room_get_name(room); }
const std::vector<std::string>& TestGame::debug() const { return debug_lines(); }
bool TestGame::debug_has(const std::string& text) const {
    for (auto& l : debug_lines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}
long long TestGame::frame() const { return engine_frame_count(); }
void TestGame::screenshot(const std::string& path) { gfx_screenshot(path); }

nlohmann::json read_json(const std::filesystem::path& p) {
    return nlohmann::json::parse(read_text(p), nullptr, false);
}
std::string read_text(const std::filesystem::path& p) {
    io_writes_wait(); // as the game reads it: saves written behind are finished first
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
