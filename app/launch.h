#pragma once
// Command-line options of the desktop program, shared by the window and headless runs.
#include <string>
#include <vector>

struct LaunchOptions {
    bool headless = false;
    long long frames = -1; // -1: until the game ends
    std::string os = "android";
    std::string lang; // empty: the system's
    int online = 1;
    std::string save_dir; // empty: the platform's per-user folder
    std::string assets_dir;
    std::string settings_file;
    int window_w = 1280, window_h = 720;
    long long seed = -1; // -1: from the clock
    struct Tap {
        long long frame;
        double x, y;
    };
    std::vector<Tap> taps;
    std::string screenshot;
    long long screenshot_at = -1;
    std::string record_file;                 // --record: every input and answer of the run, by frame
    std::string replay_file;                 // --replay: runs a recording headless and checks its end
    long long monkey_seed = -1;              // --monkey: random play over every room, checked every frame
    int monkey_share = 1, monkey_shares = 1; // --monkey-share K/N: only every Nth room, from the Kth
    bool help = false;                       // --help: the usage was asked for; nothing runs
};

// Parses argv; on a bad option writes the reason to err and returns false.
bool parse_launch(int argc, char** argv, LaunchOptions& out, std::string& err);

// Every option, one line each, for --help.
std::string launch_usage();
