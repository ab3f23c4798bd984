/*
 * Makes a run repeatable by fixing its seed and clock, and either writes its input and async
 * answers down by frame or plays them back. All functions share one State: record_prepare picks
 * the mode and adjusts the launch options, record_start sets the clock and hooks the frame loop,
 * and record_finish closes the file or compares the end checks. While recording, the app_input
 * functions and the async hook fill one pending frame, written when a later frame has something to
 * add. While replaying, the same hooks feed input from the parsed file and put the recorded
 * answers in place of the live ones.
 */
#include "app/record.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/launch.h"
#include "engine/gfx/gfx.h"
#include "engine/input/input.h"
#include "engine/io/date_time.h"
#include "engine/io/json_util.h"
#include "engine/io/save_area.h"
#include "engine/io/write_behind.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// With off, record_start installs no hooks. With clock_only, the monkey's mode, the clock and the
// room list are kept up, but neither input nor answers are recorded or replaced.
enum class Mode { off, recording, replaying, clock_only };

struct State {
    Mode mode = Mode::off;
    // While recording only the header is filled, as frames go straight to the file; while
    // replaying it holds the whole parsed recording.
    Recording rec;
    std::FILE* out = nullptr;
    std::string out_path;
    // The start time as a date value counted in days; the frame hook adds the run's elapsed time
    // to it.
    double clock0 = 0;
    nlohmann::json rooms = nlohmann::json::array(); // [name, frame entered]
    int last_room = -1;
    long long open_frame = -1; // the frame whose line is still being filled (recording)
    RecordedFrame pending;
    long long async_mismatches = 0, first_mismatch = -1;
    std::string settings_tmp;
    std::string temp_save; // a save area the replay made for itself
};
State& st() {
    static State s;
    return s;
}

// Saved files larger than this are not carried in a header (a recording is a small file).
constexpr size_t max_header_bytes = 8u << 20;

// Texts that JSON can carry as they are; anything else goes as base64.
bool valid_utf8(const std::string& s) {
    // The JSON library checks UTF-8 only when it writes a text out, and throws on a bad byte, so a
    // trial dump is the test.
    try {
        (void)json(s).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

// Three bytes become four characters, and a remainder of one or two bytes is padded with "=". The
// single byte "A" (0x41) gives v = 0x410000, whose top two groups of six bits are both 16, hence
// "QQ==". The uint8_t casts stop a negative char from spreading its sign over the higher bits.
std::string b64(const std::string& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string o;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        unsigned v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        o += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], t[v & 63]};
    }
    if (i + 1 == in.size()) {
        unsigned v = uint8_t(in[i]) << 16;
        o += {t[v >> 18], t[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        unsigned v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
        o += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], '='};
    }
    return o;
}

// Reverses b64. Padding counts as zero bits and its bytes are then not added: "QQ==" gives n =
// 0x410000 and only the first byte, "A". On false, out may hold a partly decoded text and must not
// be used.
bool unb64(const std::string& in, std::string& out) {
    auto val = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (in.size() % 4) return false;
    out.clear();
    for (size_t i = 0; i < in.size(); i += 4) {
        int v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = in[i + k] == '=' ? 0 : val(in[i + k]);
        if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0) return false;
        unsigned n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out += char(n >> 16);
        if (in[i + 2] != '=') out += char((n >> 8) & 255);
        if (in[i + 3] != '=') out += char(n & 255);
    }
    return true;
}

// A file that cannot be opened gives an empty string, the same as an empty file, so a caller that
// must tell them apart has to check first.
std::string read_file_bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The save area's files by their path inside it, in name order.
std::vector<std::pair<std::string, fs::path>> save_files() {
    std::vector<std::pair<std::string, fs::path>> out;
    io_writes_wait(); // read whole, as the game would read them
    std::error_code ec;
    const fs::path root = save_area();
    if (!fs::is_directory(root, ec)) return out;
    // The error-code overloads end the walk at a folder that cannot be read, where the plain ones
    // would throw; the files found so far are kept.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec))
            out.emplace_back(fs::relative(it->path(), root, ec).generic_string(), it->path());
    // Directory order is unspecified. Sorting fixes which files record_start leaves out when the
    // size limit is reached.
    std::sort(out.begin(), out.end());
    return out;
}

// True only for a leading folder: "packs/a.bin" matches, "packs2/a.bin" and "old/packs/a.bin" do
// not. The paths from save_files use forward slashes on every platform, as this test needs.
bool in_packs(const std::string& rel) { return rel.rfind("packs/", 0) == 0; }

// write_start_files undoes this form: a plain string is the file's text, an object with "$b64" its
// encoded bytes.
json file_value(const std::string& bytes) {
    if (valid_utf8(bytes)) return bytes;
    return json{{"$b64", b64(bytes)}};
}

json analytics_now() {
    json a = json::array();
    for (const AnalyticsRecord& r : platform().analytics().records())
        a.push_back({{"kind", r.kind}, {"name", r.name}, {"params", r.params}});
    return a;
}

// Does nothing when the output could not be opened, so the game runs on without a recording. The
// flush after each line means that a crash loses at most the frame still pending.
void write_line(const json& j) {
    if (!st().out) return;
    std::string line = json_dump_safe(j);
    std::fprintf(st().out, "%s\n", line.c_str());
    std::fflush(st().out);
}

void flush_frame() {
    auto& s = st();
    if (s.open_frame < 0) return;
    json line = {{"f", s.open_frame}};
    if (!s.pending.input.empty()) line["in"] = s.pending.input;
    if (!s.pending.async.empty()) line["async"] = s.pending.async;
    // A line holding nothing but its frame number is not written.
    if (line.size() > 1) write_line(line);
    s.pending = {};
    s.open_frame = -1;
}

// Gathers all that happens in one frame into one line. With a touch and an answer in frame 12 and
// a key in frame 15, the key's call writes the line for 12 and opens 15. Whoever ends the
// recording must call flush_frame, or the last open frame is lost.
RecordedFrame& frame_now() {
    auto& s = st();
    long long f = engine_frame_count();
    if (s.open_frame != f) {
        flush_frame();
        s.open_frame = f;
    }
    return s.pending;
}

// Only recording mode stores anything, so a replayed resize, which comes back through
// app_window_resize, is not noted again.
void note(json input) {
    if (st().mode == Mode::recording) frame_now().input.push_back(std::move(input));
}

// Notes a room when it differs from the one last seen, so restarting the same room adds no entry,
// and neither does a room entered and left between two calls.
void track_room() {
    auto& s = st();
    if (room != s.last_room && room >= 0) {
        s.last_room = room;
        s.rooms.push_back({room_get_name(room), engine_frame_count()});
    }
}

// Expects an entry that input_ok has accepted; the at and get calls throw on a wrong shape. All
// kinds but the resize go directly to the engine's input functions.
void feed(const json& in) {
    const std::string k = in.at(0).get<std::string>();
    if (k == "d")
        input_push_down(in.at(1).get<int>(), in.at(2).get<double>(), in.at(3).get<double>());
    else if (k == "m")
        input_push_move(in.at(1).get<int>(), in.at(2).get<double>(), in.at(3).get<double>());
    else if (k == "u")
        input_push_up(in.at(1).get<int>(), in.at(2).get<double>(), in.at(3).get<double>());
    else if (k == "k")
        input_push_key(in.at(1).get<int>(), in.at(2).get<int>() != 0);
    else if (k == "r")
        app_window_resize(in.at(1).get<int>(), in.at(2).get<int>());
    else if (k == "b")
        input_push_right(in.at(1).get<int>() != 0, in.at(2).get<double>(), in.at(3).get<double>());
}

// Checks the exact length, types and ranges, so that feed can read without checks: ["k", 65, 1]
// passes, ["k", 65, 2] and ["k", 65] do not. In each line nums must come before whole, because
// whole indexes the array without a bounds check.
bool input_ok(const json& in) {
    if (!in.is_array() || in.empty() || !in[0].is_string()) return false;
    const std::string k = in[0].get<std::string>();
    auto nums = [&](size_t n) {
        if (in.size() != n + 1) return false;
        for (size_t i = 1; i <= n; ++i)
            if (!in[i].is_number()) return false;
        return true;
    };
    auto whole = [&](size_t i, double lo, double hi) {
        // Compared as a double, so a huge integer is refused and not wrapped into the range by a
        // narrowing conversion.
        return in[i].is_number_integer() && in[i].get<double>() >= lo && in[i].get<double>() <= hi;
    };
    // Only the device number has limits; the coordinates may be any numbers, also outside the
    // window.
    if (k == "d" || k == "m" || k == "u") return nums(3) && whole(1, 0, 4);
    if (k == "k") return nums(2) && whole(1, 0, 65535) && whole(2, 0, 1);
    if (k == "r") return nums(2) && whole(1, 1, 16384) && whole(2, 1, 16384);
    if (k == "b") return nums(3) && whole(1, 0, 1);
    return false;
}

bool write_start_files(const json& files, const fs::path& dir, std::string& err) {
    if (!files.is_object()) return true;
    for (auto& [name, v] : files.items()) {
        std::string norm;
        // Here and below, "return err = ..., false" uses the comma operator: it sets the message
        // and returns false. Files written before a failure stay in the folder.
        if (!game_path_normalise(name, norm) || norm.empty())
            return err = "bad saved file name: " + name, false;
        const fs::path p = dir / norm;
        std::string bytes;
        // The second condition already decodes into bytes, which is why its branch is empty.
        if (v.is_string())
            bytes = v.get<std::string>();
        else if (v.is_object() && v.contains("$b64") && v["$b64"].is_string() && unb64(v["$b64"], bytes)) {
        } else
            return err = "bad saved file: " + name, false;
        std::error_code ec;
        // The error code is not looked at: if the folder could not be made, the file does not open
        // either, and the stream test below reports it.
        fs::create_directories(p.parent_path(), ec);
        std::ofstream o(p, std::ios::binary);
        o << bytes;
        if (!o) return err = "cannot write " + p.string(), false;
    }
    return true;
}

// Wraps the hooks already present and calls them first. Each call would add another layer, so it
// is meant to run once per run.
void install_hooks() {
    auto& h = engine_hooks();
    auto before = h.before_frame;
    h.before_frame = [before] {
        if (before) before();
        auto& s = st();
        // Time comes from the frame count, never from the real clock, and recording and replay use
        // the same formula. With a room_speed of 60, frame 3600 adds 3600 / (60 * 86400) days,
        // which is one minute.
        clock_set_for_test(s.clock0 + double(engine_frame_count()) / (double(room_speed) * 86400.0));
        track_room();
        // Input is fed before the frame runs, under the same frame count that frame_now stamped on
        // it.
        if (s.mode == Mode::replaying) {
            auto it = s.rec.frames.find(engine_frame_count());
            if (it != s.rec.frames.end())
                for (const json& in : it->second.input)
                    feed(in);
        }
    };
    auto on_async = h.on_async;
    h.on_async = [on_async](std::deque<json>& q) {
        if (on_async) on_async(q);
        auto& s = st();
        if (s.mode == Mode::clock_only) return;
        // The answers are only copied; the queue goes on to the game unchanged.
        if (s.mode == Mode::recording) {
            if (!q.empty()) {
                RecordedFrame& f = frame_now();
                for (const json& m : q)
                    f.async.push_back(m);
            }
            return;
        }
        json live = json::array();
        for (const json& m : q)
            live.push_back(m);
        json want = json::array();
        if (auto it = s.rec.frames.find(engine_frame_count()); it != s.rec.frames.end())
            want = it->second.async;
        // The arrays must agree in content and order. A difference is counted, with its first
        // frame, and reported by record_finish.
        if (live != want) {
            ++s.async_mismatches;
            if (s.first_mismatch < 0) s.first_mismatch = engine_frame_count();
        }
        // The game gets exactly the recorded answers, in the recorded frame, even when the live
        // platform gave others, came late or gave none.
        q.clear();
        for (const json& m : want)
            q.push_back(m);
    };
}
} // namespace

// This and the functions after it note the input first, under the current frame, and then pass it
// on; outside a recording the note has no effect.
void app_input_down(int dev, double wx, double wy) {
    note({"d", dev, wx, wy});
    input_push_down(dev, wx, wy);
}
void app_input_move(int dev, double wx, double wy) {
    note({"m", dev, wx, wy});
    input_push_move(dev, wx, wy);
}
void app_input_up(int dev, double wx, double wy) {
    note({"u", dev, wx, wy});
    input_push_up(dev, wx, wy);
}
void app_input_right(bool down, double wx, double wy) {
    note({"b", down ? 1 : 0, wx, wy});
    input_push_right(down, wx, wy);
}
void app_input_key(int key, bool down) {
    note({"k", key, down ? 1 : 0});
    input_push_key(key, down);
}
void app_window_resize(int w, int h) {
    note({"r", w, h});
    window_set_size(w, h);
    gfx_window_resized(w, h);
}

// Reads a header, then frame lines, then one end line. It clears out first, so after a failure out
// holds just the lines read up to the bad one.
bool recording_parse(const std::string& text, Recording& out, std::string& err) {
    out = Recording{};
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool ended = false;
    long long last = -1;
    while (std::getline(in, line)) {
        ++n;
        // getline removes only the line feed, so a blank line with Windows line ends arrives as a
        // lone carriage return.
        if (line.empty() || line == "\r") continue;
        bool ok = false;
        json j = json_parse_safe(line, ok);
        auto fail = [&](const std::string& why) {
            err = "line " + std::to_string(n) + ": " + why;
            return false;
        };
        if (!ok || !j.is_object()) return fail("not a JSON object");
        if (ended) return fail("text after the end line");
        // Blank lines are skipped but still counted in n, so the header may also come after the
        // first line; the second condition covers that.
        if (n == 1 || (out.header.empty() && !j.contains("f"))) {
            if (!j.contains("recording") || !j["recording"].is_number_integer() || j["recording"] != 1)
                return fail("not a recording header (\"recording\": 1)");
            out.header = j;
            continue;
        }
        if (j.contains("end")) {
            // The end must lie beyond the last frame line: after frame 41, 42 is accepted and 41
            // refused. With no frame lines last is still -1, so an end of 0 passes.
            if (!j["end"].is_number_integer() || j["end"].get<long long>() < 0 ||
                j["end"].get<long long>() <= last)
                return fail("bad end frame");
            out.end = j["end"].get<long long>();
            if (j.contains("checks")) {
                if (!j["checks"].is_object()) return fail("checks are no object");
                out.checks = j["checks"];
            }
            ended = true;
            continue;
        }
        if (!j.contains("f") || !j["f"].is_number_integer()) return fail("no frame number");
        long long f = j["f"].get<long long>();
        if (f < 0) return fail("bad frame number");
        // Frame numbers must rise strictly, which also refuses duplicates; the map entry made
        // below is therefore a new one.
        if (f <= last) return fail("frames out of order");
        last = f;
        RecordedFrame& rf = out.frames[f];
        if (j.contains("in")) {
            if (!j["in"].is_array()) return fail("input is no list");
            // Checked here so that a bad entry stops the load with its line number and not the
            // replay halfway through.
            for (const json& e : j["in"])
                if (!input_ok(e)) return fail("bad input " + json_dump_safe(e));
            rf.input = j["in"];
        }
        if (j.contains("async")) {
            if (!j["async"].is_array()) return fail("async answers are no list");
            rf.async = j["async"];
        }
    }
    if (out.header.empty()) return err = "no header", false;
    if (!ended) return err = "no end line (the recording was cut short)", false;
    return true;
}

bool recording_load(const std::string& path, Recording& out, std::string& err) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return err = path + ": no such file", false;
    // The parser's message carries only the line number, so the path is put in front of it.
    if (!recording_parse(read_file_bytes(path), out, err)) return err = path + ": " + err, false;
    return true;
}

// Writes the form that recording_parse reads; the map yields the frames in the rising order it
// demands. Unlike flush_frame, it also writes a frame that has neither input nor answers.
std::string recording_text(const Recording& r) {
    std::string s = json_dump_safe(r.header) + "\n";
    for (auto& [f, fr] : r.frames) {
        json line = {{"f", f}};
        if (!fr.input.empty()) line["in"] = fr.input;
        if (!fr.async.empty()) line["async"] = fr.async;
        s += json_dump_safe(line) + "\n";
    }
    json end = {{"end", r.end}};
    if (!r.checks.empty()) end["checks"] = r.checks;
    return s + json_dump_safe(end) + "\n";
}

json record_checks_now(const json& rooms) {
    json files = json::object();
    for (auto& [rel, p] : save_files()) {
        if (in_packs(rel)) continue; // downloads, not saves: they follow the pack server
        std::string bytes = read_file_bytes(p);
        bool ok = false;
        json j = json_parse_safe(bytes, ok);
        // Objects and arrays are kept parsed, so spacing or key order in a save makes no
        // difference to the comparison. A file holding just a number or a bare word is compared as
        // text.
        files[rel] = ok && (j.is_object() || j.is_array()) ? json{{"$json", j}} : file_value(bytes);
    }
    return {{"rooms", rooms},
            {"room", room >= 0 ? room_get_name(room) : ""},
            {"files", files},
            {"analytics", analytics_now()}};
}

std::vector<std::string> record_checks_compare(const json& want, const json& got) {
    std::vector<std::string> d;
    auto show = [](const json& j) {
        std::string s = json_dump_safe(j);
        return s.size() > 200 ? s.substr(0, 200) + "..." : s;
    };
    for (auto& [k, v] : want.items()) {
        // A check that is absent from the actual side becomes null and so shows up as a
        // difference.
        const json g = got.contains(k) ? got[k] : json();
        if (k == "files" && v.is_object()) {
            for (auto& [f, fv] : v.items()) {
                if (!g.is_object() || !g.contains(f))
                    d.push_back("file " + f + ": missing");
                else if (g[f] != fv)
                    d.push_back("file " + f + ": " + show(g[f]) + " instead of " + show(fv));
            }
        } else if (k == "analytics" && v.is_array() && g.is_array()) {
            // Unlike files, extra events count too: with three expected and a fourth sent, event 3
            // is reported "instead of none". It stops at the first difference, since one added or
            // lost event shifts all that follow.
            for (size_t i = 0; i < std::max(v.size(), g.size()); ++i)
                if (i >= g.size() || i >= v.size() || g[i] != v[i]) {
                    d.push_back("analytics event " + std::to_string(i) + ": " +
                                (i < g.size() ? show(g[i]) : "none") + " instead of " +
                                (i < v.size() ? show(v[i]) : "none"));
                    break;
                }
        } else if (g != v) {
            d.push_back(k + ": " + show(g) + " instead of " + show(v));
        }
    }
    return d;
}

// Settles the mode, in the order monkey, recording, replay; with none of them the mode stays off
// and the options are untouched. Negative values of seed and monkey_seed mean not given.
bool record_prepare(LaunchOptions& opt, std::string& err) {
    auto& s = st();
    if (!opt.record_file.empty() && !opt.replay_file.empty())
        return err = "--record and --replay exclude each other", false;
    if (opt.monkey_seed >= 0 && (!opt.record_file.empty() || !opt.replay_file.empty()))
        return err = "--monkey cannot be recorded or replayed (run it again with its seed)", false;
    if (opt.monkey_seed >= 0) {
        // The monkey's run is its seed: the game's seed, a fixed clock and a save area of its own.
        s.mode = Mode::clock_only;
        if (opt.seed < 0) opt.seed = opt.monkey_seed;
        s.clock0 = date_create_datetime(2024, 3, 1, 10, 0, 0);
        if (opt.save_dir.empty()) {
            // The process id keeps runs at the same time apart, and a folder left by an earlier
            // process with the same id is emptied first. Setting temp_save lets record_finish
            // delete it; a folder named by the user is never put there.
            opt.save_dir =
                (fs::temp_directory_path() / ("game_monkey_" + std::to_string(::getpid()))).string();
            std::error_code ec;
            fs::remove_all(opt.save_dir, ec);
            s.temp_save = opt.save_dir;
        }
        return true;
    }
    if (!opt.record_file.empty()) {
        s.mode = Mode::recording;
        s.out_path = opt.record_file;
        // The mask keeps the seed between 0 and 2147483647; the replay refuses a negative one.
        if (opt.seed < 0)
            opt.seed = static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count() &
                                              0x7fffffff);
        json settings = json::object();
        if (!opt.settings_file.empty()) {
            bool ok = false;
            std::string text;
            if (fs::is_regular_file(opt.settings_file)) text = read_file_bytes(opt.settings_file);
            settings = json_parse_safe(text, ok);
            if (!ok || !settings.is_object()) settings = json::object();
            // The pack server folder is taken from where the settings file lies.
            if (settings.contains("pack_server") && settings["pack_server"].is_string()) {
                // The replay writes the settings to the temporary folder, where a relative path
                // would point elsewhere. For a settings file /a/b/s.json, "packs" becomes
                // /a/b/packs.
                fs::path ps = settings["pack_server"].get<std::string>();
                if (ps.is_relative())
                    settings["pack_server"] = (fs::absolute(opt.settings_file).parent_path() / ps).string();
            }
        }
        // The clock is a placeholder until record_start sets it and adds the saved files.
        s.rec.header = {{"recording", 1},   {"seed", opt.seed},     {"os", opt.os},
                        {"lang", opt.lang}, {"online", opt.online}, {"window", {opt.window_w, opt.window_h}},
                        {"clock", 0},       {"settings", settings}, {"assets", opt.assets_dir}};
        return true;
    }
    if (opt.replay_file.empty()) return true;
    if (!opt.taps.empty()) return err = "--replay cannot be combined with --touch", false;
    if (!recording_load(opt.replay_file, s.rec, err)) return false;
    const json& h = s.rec.header;
    auto whole = [&](const json& v, long long lo, long long hi) {
        return v.is_number_integer() && v.get<double>() >= double(lo) && v.get<double>() <= double(hi);
    };
    // The ranges are checked before the values are read, because get would quietly cut a fraction
    // to an integer. Absent keys pass with their defaults; a wrong type in the other fields throws
    // and is caught below.
    if (!whole(h.value("seed", json(0)), 0, std::numeric_limits<long long>::max()) ||
        !whole(h.value("online", json(1)), 0, 1) || !h.value("clock", json(0.0)).is_number() ||
        (h.contains("window") && (!h["window"].is_array() || h["window"].size() != 2 ||
                                  !whole(h["window"][0], 64, 16384) || !whole(h["window"][1], 64, 16384))))
        return err = opt.replay_file + ": bad header (seed, online, clock or window)", false;
    try {
        opt.seed = h.value("seed", 0LL);
        opt.os = h.value("os", std::string("android"));
        opt.lang = h.value("lang", std::string());
        opt.online = h.value("online", 1);
        if (h.contains("window")) {
            opt.window_w = h["window"].at(0).get<int>();
            opt.window_h = h["window"].at(1).get<int>();
        }
        if (h.value("assets", std::string()) != "") opt.assets_dir = h["assets"].get<std::string>();
        s.clock0 = h.value("clock", 0.0);
    } catch (const json::exception& e) {
        return err = opt.replay_file + ": bad header: " + e.what(), false;
    }
    opt.headless = true;
    // The replay runs exactly as many frames as were recorded, so its end checks are taken at the
    // same point.
    opt.frames = s.rec.end;
    const std::string tag = std::to_string(::getpid());
    if (opt.save_dir.empty()) {
        opt.save_dir = (fs::temp_directory_path() / ("game_replay_" + tag)).string();
        std::error_code ec;
        fs::remove_all(opt.save_dir, ec);
        s.temp_save = opt.save_dir;
    } else if (fs::exists(opt.save_dir) && !fs::is_empty(opt.save_dir)) {
        return err = "a replay needs an empty save folder: " + opt.save_dir, false;
    }
    std::error_code ec;
    fs::create_directories(opt.save_dir, ec);
    if (ec) return err = "cannot make " + opt.save_dir, false;
    if (!write_start_files(h.value("files", json::object()), opt.save_dir, err)) return false;
    const json settings = h.value("settings", json::object());
    if (settings.is_object() && !settings.empty()) {
        s.settings_tmp = (fs::temp_directory_path() / ("game_replay_settings_" + tag + ".json")).string();
        std::ofstream(s.settings_tmp) << settings.dump();
        opt.settings_file = s.settings_tmp;
    } else {
        // Without recorded settings the user's own file must not be used, as it could change the
        // run.
        opt.settings_file.clear();
    }
    // Set last, so that after a failed replay setup the mode is still off and record_start and
    // record_finish do nothing.
    s.mode = Mode::replaying;
    return true;
}

// Needs record_prepare to have run, and must come before the first frame so that no input or
// answer goes unrecorded.
void record_start() {
    auto& s = st();
    if (s.mode == Mode::off) return;
    if (s.mode == Mode::recording) {
        // The clock starts now; the files the run starts from go into the header.
        s.clock0 = date_current_datetime();
        s.rec.header["clock"] = s.clock0;
        json files = json::object();
        size_t total = 0;
        for (auto& [rel, p] : save_files()) {
            std::string bytes = read_file_bytes(p);
            // Downloaded packs are carried here and count towards the limit, though the end checks
            // skip them. The file that crosses the limit is left out together with all after it,
            // even smaller ones.
            total += bytes.size();
            if (total > max_header_bytes) {
                std::fprintf(
                    stderr,
                    "game: the save area is too large to record whole; %s and later files are left out\n",
                    rel.c_str());
                break;
            }
            files[rel] = file_value(bytes);
        }
        s.rec.header["files"] = files;
        s.out = std::fopen(s.out_path.c_str(), "wb");
        if (!s.out) std::fprintf(stderr, "game: cannot write the recording %s\n", s.out_path.c_str());
        write_line(s.rec.header);
    }
    // Set at once, so that code running before the first frame hook already sees the fixed time.
    clock_set_for_test(s.clock0);
    install_hooks();
}

int record_finish() {
    auto& s = st();
    if (s.mode == Mode::off) return 0;
    if (s.mode == Mode::clock_only) {
        clock_clear_for_test();
        std::error_code ec;
        if (!s.temp_save.empty()) fs::remove_all(s.temp_save, ec);
        s.mode = Mode::off;
        return 0;
    }
    // Catches a room entered after the last frame hook ran.
    track_room();
    // Must be taken while the save area still exists, as the temporary one is deleted below.
    const json now = record_checks_now(s.rooms);
    int status = 0;
    if (s.mode == Mode::recording) {
        // The pending frame goes out before the end line, because the parser refuses anything
        // after it.
        flush_frame();
        write_line({{"end", engine_frame_count()}, {"checks", now}});
        if (s.out) std::fclose(s.out);
        s.out = nullptr;
        std::printf("recorded: %lld frames to %s\n", engine_frame_count(), s.out_path.c_str());
    } else {
        std::vector<std::string> diffs = record_checks_compare(s.rec.checks, now);
        // Differing answers are only reported; the exit status depends on the end checks alone.
        if (s.async_mismatches)
            std::printf(
                "replay: the platform's answers differed from the recording in %lld frames (first %lld); "
                "the recorded ones were delivered\n",
                s.async_mismatches, s.first_mismatch);
        for (auto& d : diffs)
            std::printf("replay: differs: %s\n", d.c_str());
        std::printf("replay: %s (%lld frames)\n", diffs.empty() ? "same" : "DIFFERENT", engine_frame_count());
        status = diffs.empty() ? 0 : 1;
        if (!s.settings_tmp.empty()) std::remove(s.settings_tmp.c_str());
        std::error_code ec;
        if (!s.temp_save.empty()) fs::remove_all(s.temp_save, ec);
    }
    clock_clear_for_test();
    // With the mode off again, a second call returns 0 at once.
    s.mode = Mode::off;
    return status;
}
