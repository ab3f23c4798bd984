#pragma once
// The monkey: plays like a child who taps everywhere at once, for as long as it is asked. Random
// taps, drags, long presses and several fingers together, mostly on the pieces that take touches;
// back keys, window resizes, and every registered room entered directly in turn. After every
// frame it checks that nothing is broken.
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct EngineConfig;

// What the running game holds; as limits, counts above which a frame is a fault (more than any room
// of the game needs).
struct MonkeyCounts {
    long long instances = 0, sprites = 0, surfaces = 0, streams = 0, playing = 0, paths = 0, textures = 0;
};
MonkeyCounts monkey_default_limits();
MonkeyCounts monkey_counts_now();

struct MonkeyOptions {
    uint64_t seed = 1;
    long long frames = 20000;
    int room_every = 0; // frames between direct room entries; 0: each room twice in the run (three
                        // times in a share's), 60 to 600
    bool direct_rooms = true;
    std::vector<int> rooms; // the rooms entered directly; empty: every registered one but the boot room
    // Share K of N of those rooms (every Nth, in registration order), so N runs side by side play them all.
    int share = 1, shares = 1;
    bool resizes = true;
    bool back_keys = true;
    MonkeyCounts limits = monkey_default_limits();
};

struct MonkeyReport {
    long long frames = 0;
    std::set<std::string> rooms_visited;
    std::vector<std::string> faults;              // the first of each kind, with its frame and room
    std::map<std::string, long long> fault_kinds; // how often each kind was seen
    long long taps = 0, drags = 0, holds = 0, multi = 0, back_keys = 0, resizes = 0, room_entries = 0,
              relaunches = 0;
    MonkeyCounts peak;
    std::map<std::string, long long> messages; // debug lines, by text
};

class Monkey {
  public:
    explicit Monkey(MonkeyOptions opt);
    // Pushes this frame's touches and keys; may ask for a room.
    void before_frame();
    // Checks the frame that just ran.
    void after_frame();
    // An exception or a stop of the game: also a fault.
    void fault(const std::string& what);
    // The game was started again after it ended itself.
    void note_relaunch();
    bool failed() const { return !report_.faults.empty(); }
    const MonkeyReport& report() const { return report_; }
    nlohmann::json report_json() const;

  private:
    struct Finger {
        int dev = 0;
        long long start = 0, end = 0;          // frames: down at start, up at end
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // window pixels
        bool active = false;
    };
    void start_gesture();
    void start_finger(int dev, int kind);
    void pick_point(double& x, double& y);
    void move_fingers();
    void maybe_resize();
    void maybe_enter_room();
    void check_lines();
    void check_counts();
    void check_growth();
    std::vector<int> direct_candidates() const;
    long long rounds() const;

    MonkeyOptions opt_;
    MonkeyReport report_;
    std::mt19937_64 rng_;
    Finger fingers_[5];
    long long frame_ = 0;
    std::vector<int> rooms_;
    size_t next_room_ = 0;
    int room_every_ = 200;
    int last_room_ = -1;
    long long room_since_ = 0;
    int key_up_at_ = -1;
    // Counts in each room a while after each entry, for leak checks.
    std::map<std::string, std::vector<MonkeyCounts>> settled_;
};

// The desktop program's --monkey run: starts the engine, plays, prints the report as one JSON line
// and returns the exit status (0 when no fault was found).
int monkey_run(const MonkeyOptions& opt, const EngineConfig& cfg);
