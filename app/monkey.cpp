/*
 * Plays the game with random input and judges each frame by what it leaves behind. monkey_run
 * drives the cycle: before_frame sends touches, keys, resizes and room changes, the engine runs
 * one frame, and after_frame reads the debug lines and counts what is alive. Findings go through
 * fault into one report, printed as JSON at the end. All chance comes from a single generator
 * started with the seed, so adding, removing or reordering a draw changes what a given seed plays.
 */
#include "app/monkey.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/record.h"
#include "core/mtObj.h"
#include "engine/audio/audio_system.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/texture_store.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

namespace {
enum Kind { tap, drag, hold };

// Phone and tablet windows in landscape, and a few odd ones.
constexpr int sizes[][2] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {2340, 1080}, {1024, 768}, {2048, 1536},
                            {1280, 800}, {800, 480},   {640, 360},   {2960, 1440}, {720, 1280}, {320, 200}};

// A line about drawing a handle that is gone: a picture, surface or texture used after deletion.
bool deleted_handle_draw(const std::string& l) {
    // rfind with position 0 matches only at the start of the line. Both halves are needed: a
    // drawing call has to begin the line, and the line has to say that the thing is missing.
    const bool drawing = l.rfind("draw_", 0) == 0 || l.rfind("texture_set_stage", 0) == 0 ||
                         l.rfind("surface_set_target", 0) == 0 || l.rfind("surface_copy", 0) == 0;
    if (!drawing) return false;
    return l.find(": no sprite ") != std::string::npos || l.find(": no surface ") != std::string::npos ||
           l.find(": no texture ") != std::string::npos || l.find(" does not exist") != std::string::npos;
}

// Numbers in a line vary (handles, sizes); the kind of line is the text around them.
std::string line_kind(const std::string& l) {
    // A run of digits becomes a single '#', so "no sprite 1234 at 1.5" turns into "no sprite # at
    // #.#". Only the first 160 characters count; lines that differ after that are one kind.
    std::string k;
    for (char c : l.substr(0, 160)) {
        if (c >= '0' && c <= '9') {
            if (k.empty() || k.back() != '#') k += '#';
        } else {
            k += c;
        }
    }
    return k;
}

long long live_instances() {
    long long n = 0;
    // The list can hold empty slots and instances already marked destroyed; neither counts as
    // alive.
    for (auto& p : world().list)
        if (p && !p->destroyed()) ++n;
    return n;
}

std::string room_name_now() { return room >= 0 ? room_get_name(room) : "(none)"; }

nlohmann::json counts_json(const MonkeyCounts& c) {
    return {{"instances", c.instances}, {"sprites", c.sprites}, {"surfaces", c.surfaces},
            {"streams", c.streams},     {"playing", c.playing}, {"paths", c.paths},
            {"textures", c.textures}};
}
} // namespace

// check_counts faults only above a limit, so exactly 5000 instances still pass.
MonkeyCounts monkey_default_limits() {
    MonkeyCounts l;
    l.instances = 5000;
    l.sprites = 8000;
    l.surfaces = 100;
    l.streams = 64;
    l.playing = 128;
    l.paths = 1000;
    l.textures = 4000;
    return l;
}

MonkeyCounts monkey_counts_now() {
    MonkeyCounts c;
    c.instances = live_instances();
    c.sprites = sprite_count();
    c.surfaces = surface_count();
    c.streams = audio_stream_count();
    c.playing = audio_playing_count();
    c.paths = path_count();
    c.textures = gfx_internal::texture_count();
    return c;
}

// start_finger uses the device number as the index into fingers_, so each dev must stay equal to
// its position.
Monkey::Monkey(MonkeyOptions opt) : opt_(opt), rng_(opt.seed) {
    for (int d = 0; d < 5; ++d)
        fingers_[d].dev = d;
}

// Gives a point in window pixels. About 7 times in 10 it aims at a random enabled mtObj;
// otherwise, or when there is none, it takes a point anywhere.
void Monkey::pick_point(double& x, double& y) {
    std::uniform_real_distribution<double> u(0, 1);
    // The 20 pixel margin means that in a window 1280 wide the free choice of x runs from -20 to
    // 1300.
    const double ww = window_get_width(), wh = window_get_height();
    if (u(rng_) < 0.7) {
        std::vector<Instance*> targets;
        with<mtObj>([&](mtObj& o) {
            if (o.mt_enable) targets.push_back(&o);
        });
        if (!targets.empty()) {
            // The distribution includes both ends, hence size() - 1, which would wrap around if
            // the list were empty. The pointers are used only within this call, as instances may
            // be gone by the next frame.
            Instance* t = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng_)];
            BBox b = t->bbox();
            double rx = t->x, ry = t->y;
            // An instance whose box has no area is aimed at by its own position.
            if (b.right > b.left && b.bottom > b.top) {
                rx = b.left + (b.right - b.left) * u(rng_);
                ry = b.top + (b.bottom - b.top) * u(rng_);
            }
            input_room_to_window(rx, ry, x, y);
            return;
        }
    }
    // Anywhere, now and then a little outside the window.
    x = -20 + (ww + 40) * u(rng_);
    y = -20 + (wh + 40) * u(rng_);
}

// Lengths in frames are 1 to 6 for a tap, 1 to 40 for a drag and 30 to 150 for a hold. The end is
// thus at least one frame after the start, and the release never falls on the frame of the press.
void Monkey::start_finger(int dev, int kind) {
    std::uniform_int_distribution<int> span(kind == hold ? 30 : 1, kind == tap ? 6 : kind == drag ? 40 : 150);
    Finger& f = fingers_[dev];
    f.active = true;
    f.start = frame_;
    f.end = frame_ + span(rng_);
    pick_point(f.x0, f.y0);
    // The end point equals the start unless this is a drag; move_fingers relies on that to tell a
    // still finger from a moving one.
    f.x1 = f.x0;
    f.y1 = f.y0;
    if (kind == drag) pick_point(f.x1, f.y1);
    if (kind == tap)
        ++report_.taps;
    else if (kind == drag)
        ++report_.drags;
    else
        ++report_.holds;
    app_input_down(dev, f.x0, f.y0);
}

void Monkey::start_gesture() {
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<int> free;
    for (auto& f : fingers_)
        if (!f.active) free.push_back(f.dev);
    if (free.empty()) return;
    // After the shuffle the first n entries are a random choice of different fingers.
    std::shuffle(free.begin(), free.end(), rng_);
    auto kind = [&] {
        // One draw splits into 60% taps, 28% drags and 12% holds: 0.7 is a drag, 0.9 a hold.
        double r = u(rng_);
        return r < 0.6 ? tap : r < 0.88 ? drag : hold;
    };
    if (u(rng_) < 0.12 && free.size() > 1) {
        // Several fingers at once.
        ++report_.multi;
        // Asks for 2 to 5 fingers but gets no more than are free. Each then draws its own kind, so
        // a hold and a tap can run together.
        size_t n = std::min(free.size(), size_t(std::uniform_int_distribution<int>(2, 5)(rng_)));
        for (size_t i = 0; i < n; ++i)
            start_finger(free[i], kind());
        return;
    }
    start_finger(free[0], kind());
}

// Moves each finger along a straight line and lifts it at its end. A drag from x 0 to 200 over
// frames 100 to 140 is at 50 on frame 110, a quarter of the way.
void Monkey::move_fingers() {
    for (auto& f : fingers_) {
        if (!f.active || f.start == frame_) continue;
        const double t = f.end > f.start ? double(frame_ - f.start) / double(f.end - f.start) : 1;
        const double x = f.x0 + (f.x1 - f.x0) * std::min(1.0, t), y = f.y0 + (f.y1 - f.y0) * std::min(1.0, t);
        // Uses >= so that a finger is lifted even if its exact end frame was passed; the min above
        // keeps it on the end point. Once lifted it is free, and start_gesture may press it again
        // before the same frame runs.
        if (frame_ >= f.end) {
            app_input_up(f.dev, x, y);
            f.active = false;
        } else if (f.x1 != f.x0 || f.y1 != f.y0) {
            app_input_move(f.dev, x, y);
        }
    }
}

void Monkey::maybe_resize() {
    // About one frame in 2000. With resizes off the test stops before the draw, so the same seed
    // then plays differently.
    if (!opt_.resizes || std::uniform_real_distribution<double>(0, 1)(rng_) >= 0.0005) return;
    const auto& s = sizes[std::uniform_int_distribution<size_t>(0, std::size(sizes) - 1)(rng_)];
    ++report_.resizes;
    app_window_resize(s[0], s[1]);
}

// A whole run enters each room twice; a share, shorter, three times, so one entry lost to a
// transition still leaves two.
long long Monkey::rounds() const { return opt_.shares > 1 ? 3 : 2; }

// A list given in the options is used whole, without regard to shares.
std::vector<int> Monkey::direct_candidates() const {
    std::vector<int> out;
    if (!opt_.rooms.empty()) return opt_.rooms;
    const int shares = std::max(1, opt_.shares);
    int i = 0;
    for (int r : room_all()) {
        if (r == room_first) continue; // the boot room is left to relaunches
        // i counts only the rooms after the boot room is left out, so the shares split the rest
        // without overlap: share 2 of 3 takes positions 1, 4, 7 and so on.
        if (i++ % shares == opt_.share - 1) out.push_back(r);
    }
    return out;
}

void Monkey::maybe_enter_room() {
    if (!opt_.direct_rooms || frame_ == 0 || frame_ % room_every_ != 0) return;
    // rooms_ works like a shuffled deck: every room in it is asked for once before a new one is
    // dealt.
    if (next_room_ >= rooms_.size()) {
        // A new round over every room there is now, the boot room left to relaunches.
        rooms_ = direct_candidates();
        std::shuffle(rooms_.begin(), rooms_.end(), rng_);
        next_room_ = 0;
        if (rooms_.empty()) return;
    }
    ++report_.room_entries;
    room_goto(rooms_[next_room_++]);
}

// Must run before engine_frame. It sets frame_, which the finger, key and room steps below all
// measure against.
void Monkey::before_frame() {
    frame_ = engine_frame_count();
    // A room left within its first frame is still one the frame ran in.
    if (room >= 0) report_.rooms_visited.insert(room_get_name(room));
    // The pace is worked out until the first deck of rooms is dealt. With 20000 frames, 50 rooms
    // and 2 rounds it is 20000 / 100 = 200 frames a room; with 10 rooms it would be 1000 and is
    // cut to 600.
    if (frame_ == 0 || rooms_.empty()) {
        const size_t n = direct_candidates().size();
        room_every_ =
            opt_.room_every > 0
                ? opt_.room_every
                : int(std::clamp<long long>(opt_.frames / std::max<long long>(1, rounds() * n), 60, 600));
    }
    std::uniform_real_distribution<double> u(0, 1);
    // Running fingers are moved and lifted before new ones start, so a finger freed here can be
    // used at once.
    move_fingers();
    // A key_up_at_ of 0 or more means the back key is down. The press below needs it negative, so
    // there is never a second press before the release.
    if (key_up_at_ >= 0 && frame_ >= key_up_at_) {
        app_input_key(vk_backspace, false);
        key_up_at_ = -1;
    }
    bool any = false;
    for (auto& f : fingers_)
        any = any || f.active;
    // With no finger down a gesture starts on about 15% of frames, otherwise on 3%, which keeps
    // overlapping gestures less common.
    if (u(rng_) < (any ? 0.03 : 0.15)) start_gesture();
    if (opt_.back_keys && key_up_at_ < 0 && u(rng_) < 0.003) {
        ++report_.back_keys;
        app_input_key(vk_backspace, true);
        // Released 1 to 4 frames after the press.
        key_up_at_ = int(frame_ + 1 + std::uniform_int_distribution<int>(0, 3)(rng_));
    }
    maybe_resize();
    maybe_enter_room();
}

void Monkey::fault(const std::string& what) {
    // The same fault in every frame is one fault: the first of each kind is kept, the rest counted.
    const std::string kind = room_name_now() + ": " + line_kind(what);
    // The count goes up first, so repeats and kinds beyond the 200 kept texts still show in
    // fault_count.
    if (report_.fault_kinds[kind]++ == 0 && report_.faults.size() < 200)
        report_.faults.push_back("frame " + std::to_string(engine_frame_count()) + " in " + room_name_now() +
                                 ": " + what);
}

// The fingers are forgotten without a release, since the engine they were pressed in is about to
// be shut down. The report's totals carry on across the restart.
void Monkey::note_relaunch() {
    ++report_.relaunches;
    for (auto& f : fingers_)
        f.active = false;
    key_up_at_ = -1;
    last_room_ = -1;
    // The run starts afresh: counts from before are no baseline for what follows.
    settled_.clear();
}

void Monkey::check_lines() {
    for (const std::string& l : debug_lines()) {
        std::string k = line_kind(l);
        // When the table holds 300 kinds, new ones are no longer recorded but known ones go on
        // counting. The fault checks below run either way.
        auto it = report_.messages.find(k);
        if (it != report_.messages.end())
            ++it->second;
        else if (report_.messages.size() < 300)
            report_.messages[k] = 1;
        if (deleted_handle_draw(l))
            fault("a deleted handle was drawn: " + l);
        else if (l.find("a surface was still the target at the end of the frame") != std::string::npos)
            fault("drawing left a surface as the target");
    }
    // Without this the same lines would be judged and counted again after the next frame.
    debug_lines_clear();
}

void Monkey::check_counts() {
    const MonkeyCounts c = monkey_counts_now(), &lim = opt_.limits;
    auto over = [&](long long v, long long limit, long long& peak, const char* what) {
        // The peak is raised before the limit is tested, so the report shows the highest value
        // even in a run without faults.
        peak = std::max(peak, v);
        if (v > limit)
            fault(std::string(what) + ": " + std::to_string(v) + " (limit " + std::to_string(limit) + ")");
    };
    over(c.instances, lim.instances, report_.peak.instances, "instances");
    over(c.sprites, lim.sprites, report_.peak.sprites, "sprites");
    over(c.surfaces, lim.surfaces, report_.peak.surfaces, "surfaces");
    over(c.streams, lim.streams, report_.peak.streams, "audio streams");
    over(c.playing, lim.playing, report_.peak.playing, "sounds playing");
    over(c.paths, lim.paths, report_.peak.paths, "paths");
    over(c.textures, lim.textures, report_.peak.textures, "textures");
    // Takes one sample per visit, 120 frames after the room was first seen, when loading has had
    // time to settle. A visit shorter than that leaves no sample, and entering the same room again
    // straight from itself is not a new visit.
    if (room != last_room_) {
        last_room_ = room;
        room_since_ = 0;
    } else if (++room_since_ == 120) {
        settled_[room_name_now()].push_back(c);
    }
}

// A count that grows with every visit of a room leaks: something is left behind each time. The
// counts are the whole game's, so the growth is named where it shows, not where it comes from.
void Monkey::check_growth() {
    // Takes a pointer to a member so that one test serves each kind of count.
    auto grows = [&](long long MonkeyCounts::*m, const char* what) {
        std::vector<std::string> seen;
        for (auto& entry : settled_) {
            const std::vector<MonkeyCounts>& v = entry.second;
            if (v.size() < 6) continue;
            // The first visit fills the loaders' caches; from the second on nothing should pile up. A
            // step (a cache another room filled) is no leak: the count must rise on most visits.
            bool falls = false;
            size_t rises = 0;
            // Starts at 2 because each visit is compared with the one before it and v[0] is left
            // out as the warm-up.
            for (size_t i = 2; i < v.size(); ++i) {
                falls = falls || v[i].*m < v[i - 1].*m;
                rises += v[i].*m > v[i - 1].*m;
            }
            // Six visits make 4 steps, of which 3 must rise. Counts of 50, 60, 61, 62, 62, 63 are
            // reported as 60 -> 63, while 50, 60, 80, 80, 80, 80 rises once and passes. A single
            // fall clears the room.
            if (!falls && rises * 4 >= (v.size() - 2) * 3)
                seen.push_back(entry.first + " " + std::to_string(v[1].*m) + " -> " +
                               std::to_string(v.back().*m) + " over " + std::to_string(v.size()) + " visits");
        }
        if (seen.empty()) return;
        // Only the first room is named and the others are counted, so one kind of count makes at
        // most one fault.
        std::string text = std::string(what) + " grow with every visit: " + seen[0];
        if (seen.size() > 1) text += " (and in " + std::to_string(seen.size() - 1) + " more rooms)";
        fault(text);
    };
    grows(&MonkeyCounts::instances, "instances");
    grows(&MonkeyCounts::sprites, "sprites");
    grows(&MonkeyCounts::surfaces, "surfaces");
    grows(&MonkeyCounts::streams, "audio streams");
    grows(&MonkeyCounts::paths, "paths");
    grows(&MonkeyCounts::textures, "textures");
}

void Monkey::after_frame() {
    ++report_.frames;
    if (room >= 0) report_.rooms_visited.insert(room_get_name(room));
    check_lines();
    check_counts();
    // Compares growth once, on the last planned frame, when every sample is in. A run cut short by
    // an exception never gets here.
    if (report_.frames == opt_.frames) check_growth();
}

nlohmann::json Monkey::report_json() const {
    nlohmann::json msgs = nlohmann::json::array();
    std::vector<std::pair<long long, std::string>> by_count;
    for (auto& [k, n] : report_.messages)
        by_count.emplace_back(n, k);
    // Sorting through reverse iterators puts the largest counts first, so the cut at 25 keeps the
    // most frequent messages.
    std::sort(by_count.rbegin(), by_count.rend());
    for (size_t i = 0; i < by_count.size() && i < 25; ++i)
        msgs.push_back({by_count[i].second, by_count[i].first});
    const std::vector<int> candidates = direct_candidates();
    const size_t total = candidates.size();
    // A share answers for its own rooms only; a whole run for every room there is.
    std::vector<std::string> never;
    // Visits are matched by room name. The boot room is looked for in a whole run but is not among
    // a share's candidates.
    for (int r : opt_.shares > 1 ? candidates : room_all())
        if (!report_.rooms_visited.count(room_get_name(r))) never.push_back(room_get_name(r));
    return {{"monkey", opt_.seed},
            {"frames", report_.frames},
            {"rooms_registered", room_all().size()},
            {"rooms_visited", report_.rooms_visited.size()},
            {"rooms_never_visited", never},
            {"faults", report_.faults},
            {"fault_count",
             [&] {
                 // Sums every repeat, so it can be far larger than the number of fault texts
                 // listed.
                 long long n = 0;
                 for (auto& [k, c] : report_.fault_kinds)
                     n += c;
                 return n;
             }()},
            {"taps", report_.taps},
            {"drags", report_.drags},
            {"holds", report_.holds},
            {"multi_finger", report_.multi},
            {"back_keys", report_.back_keys},
            {"resizes", report_.resizes},
            {"room_entries", report_.room_entries},
            {"relaunches", report_.relaunches},
            {"peak", counts_json(report_.peak)},
            {"room_every", room_every_},
            {"direct_room_candidates", total},
            {"share", std::to_string(opt_.share) + "/" + std::to_string(std::max(1, opt_.shares))},
            {"messages", msgs}};
}

// Expects an engine that is already running, as main provides; cfg is used only to start it again
// after the game ends itself.
int monkey_run(const MonkeyOptions& opt, const EngineConfig& cfg) {
    debug_set_echo(false);
    Monkey m(opt);
    for (long long n = 0; n < opt.frames; ++n) {
        m.before_frame();
        bool alive = true;
        // An exception ends the whole run, as the engine's state is unknown after it. The report
        // is still printed, with that fault in it.
        try {
            alive = engine_frame();
        } catch (const std::exception& e) {
            m.fault(std::string("exception: ") + e.what());
            break;
        } catch (...) {
            m.fault("exception of unknown kind");
            break;
        }
        // Comes before the restart, so the counts and lines of the game's last frame are still
        // there to check.
        m.after_frame();
        if (!alive) {
            // The game ended itself: the child starts it again.
            m.note_relaunch();
            engine_shutdown();
            engine_init(cfg);
        }
        // Progress goes to stderr, which leaves stdout with the report alone for a script to read.
        if ((n + 1) % 100000 == 0)
            std::fprintf(stderr, "monkey: %lld frames, %zu rooms, %zu faults\n", n + 1,
                         m.report().rooms_visited.size(), m.report().faults.size());
    }
    std::printf("%s\n", m.report_json().dump().c_str());
    std::fflush(stdout);
    return m.failed() ? 1 : 0;
}
