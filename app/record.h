#pragma once
// Input recordings: every touch, key, window resize and async answer of a run, by frame, with
// what the run started from (seed, launch profile, window, clock, settings, saved files) and
// what it ended with (rooms entered, saved files, analytics). A replay feeds the same input
// headless and checks that the run ends the same.
//
// The file is JSON lines: a header object, then one object per frame that had input or answers
// ({"f": frame, "in": [...], "async": [...]}), then {"end": frames, "checks": {...}}. An input
// is ["d"|"m"|"u", device, x, y] in window pixels, ["k", key, 1|0], ["r", width, height] or
// ["b", 1|0, x, y] (the mouse's right button down or up, in window pixels).
#include <map>
#include <string>
#include <vector>

#include "engine/io/json.h"

struct LaunchOptions;

struct RecordedFrame {
    nlohmann::json input = nlohmann::json::array();
    nlohmann::json async = nlohmann::json::array();
};

struct Recording {
    nlohmann::json header = nlohmann::json::object();
    std::map<long long, RecordedFrame> frames;
    long long end = 0;
    nlohmann::json checks = nlohmann::json::object();
};

// Reads a recording; false with the reason (file and line) for a missing or malformed one.
bool recording_load(const std::string& path, Recording& out, std::string& err);
bool recording_parse(const std::string& text, Recording& out, std::string& err);
std::string recording_text(const Recording& r);

// Input from the window, the command line and replays goes through these: it reaches the engine
// and, while a recording runs, is written down with its frame.
void app_input_down(int dev, double wx, double wy);
void app_input_move(int dev, double wx, double wy);
void app_input_up(int dev, double wx, double wy);
void app_input_key(int key, bool down);
void app_input_right(bool down, double wx, double wy);
void app_window_resize(int w, int h);

// --record and --replay. Both fix the clock (it starts at the header's time and advances with the
// frames) and the seed. prepare runs before the platform is made: a replay takes over the launch
// options from the header, makes the save area and its starting files, and runs headless. The
// monkey (--monkey) gets the same fixed clock, its seed as the game's, and a save area of its own
// unless --save names one.
bool record_prepare(LaunchOptions& opt, std::string& err);
// After the engine has started: hooks the frame loop.
void record_start();
// The run is over: a recording writes its end checks; a replay compares them. The exit status:
// 0 when nothing differs.
int record_finish();

// What a run shows at its end: the rooms entered in order (with the frame each was first seen
// in), the current room, every saved file (JSON ones as JSON, others as text; the downloaded packs
// are no saves and are left out), the analytics sent.
nlohmann::json record_checks_now(const nlohmann::json& rooms);
// The differences between expected and actual checks, one line each; empty when they agree.
// Only what expected names is compared.
std::vector<std::string> record_checks_compare(const nlohmann::json& expected, const nlohmann::json& actual);
