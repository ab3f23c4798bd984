#pragma once
// Drives the game headless: frames, touches in room units, keys, async answers, and reads back
// rooms, instances, saved files and debug lines.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/json.h"

#include "engine/platform/scripted_platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

struct TestGameOptions {
    std::string os = "android";
    std::string device_lang = "en";
    bool online = true;
    int window_w = 1024, window_h = 575;
    uint64_t seed = 1;
    bool boot_game = true;   // false: a bare engine with only the rooms the test registers;
                             // game tests include tests/support/game_boot.h to boot the game
    bool draw = true;
    int start_room = -1;     // -1: the game's own first room
};

class TestGame {
  public:
    // The save area is a fresh temporary folder. prepare() runs after it is made and the game is
    // registered, before the first room starts: it can seed saved files or set the assets root.
    explicit TestGame(TestGameOptions opt = {},
                      const std::function<void(const std::filesystem::path&)>& prepare = {});
    ~TestGame();

    void frames(int n = 1);
    // Runs frames until the room is entered (true) or the limit passes (false).
    bool run_until_room(int room, int limit = 600);
    bool run_until(const std::function<bool()>& cond, int limit = 600);

    // Touches at room coordinates (mapped through view 0 and the presentation).
    void press(int dev, double x, double y);
    void move(int dev, double x, double y);
    void release(int dev, double x, double y);
    void touch(int dev, double x, double y); // press now, release after one frame
    // Press, then one frame per step along the straight way to (x1, y1); with `lift`, the release
    // there and one more frame.
    void drag(int dev, double x0, double y0, double x1, double y1, int steps, bool lift = true);
    void key(int code);                      // down now, up after one frame
    void async(nlohmann::json map);

    // The scripted outside services, set up with the options' os, language and network.
    ScriptedPlatform& platform() { return platform_; }

    std::filesystem::path save_dir() const { return save_; }
    std::filesystem::path save(const std::string& file) const { return save_ / file; }
    std::string current_room_name() const;
    const std::vector<std::string>& debug() const;
    bool debug_has(const std::string& text) const;
    long long frame() const;
    void screenshot(const std::string& path);

  private:
    void follow_sweep_pack();
    void note_room();
    void play_on_to_sweep_end();
    void write_sweep_record();

    TestGameOptions opt_;
    std::filesystem::path save_;
    ScriptedPlatform platform_;
    std::vector<std::string> rooms_entered_;
    int last_room_ = -1;
};

// How boot_game starts the game: registers every object type and room (set by game_boot.h).
using TestGameBoot = void (*)();
void test_game_set_boot(TestGameBoot boot);

// A file as the game would read it, after the saves written behind.
nlohmann::json read_json(const std::filesystem::path& p);
std::string read_text(const std::filesystem::path& p);
