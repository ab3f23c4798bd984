/*
 * Stores animation curves and their channels in two tables keyed by integer handles, and evaluates
 * a channel at a position between 0 and 1. A curve lists its channels' handles, and each channel
 * keeps its points sorted by x, which evaluation relies on for its binary search. Curves come
 * either from a JSON file, checked in full before anything is registered, or from create, add
 * channel and add point calls in that order. Failed loads and lookups of a channel give -1.
 */
#include "engine/motion/animcurve.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/io/json.h"

#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/json_util.h"
#include "engine/motion/handle_find.h"

namespace {

struct CurvePoint {
    double x = 0, value = 0;
};

struct Channel {
    // Handle of the owning curve; -1 while a channel read from a file is not registered yet.
    int curve = -1;
    std::string name;
    int interpolation = 0;
    std::vector<CurvePoint> pts;
};

struct Curve {
    std::string name;
    // Channel handles in the order they were added, which is the order that lookup by index uses.
    std::vector<int> channels;
};

std::map<int, Curve> &curves() {
    static std::map<int, Curve> m;
    return m;
}
std::map<int, Channel> &channels() {
    static std::map<int, Channel> m;
    return m;
}
// These counters only go up, so the handle of a destroyed curve or channel is not given to a later
// one.
int next_curve = 0;
int next_channel = 0;

Curve *find_curve(int c, const char *fn) { return motion_internal::handle_find(curves(), c, fn, "curve"); }
Channel *find_channel(int ch, const char *fn) {
    return motion_internal::handle_find(channels(), ch, fn, "channel");
}

void insert_sorted(std::vector<CurvePoint> &pts, CurvePoint p) {
    // The upper bound puts a point after those with the same x, so equal positions keep the order
    // they were added in.
    auto at =
        std::upper_bound(pts.begin(), pts.end(), p.x, [](double x, const CurvePoint &q) { return x < q.x; });
    pts.insert(at, p);
}

// Checks one channel of a file; an empty text means it is sound.
std::string read_channel(const nlohmann::json &j, Channel &out) {
    if (!j.is_object()) return "a channel is not an object";
    if (!j.contains("name") || !j["name"].is_string()) return "a channel has no name";
    out.name = j["name"].get<std::string>();
    const std::string where = "channel \"" + out.name + "\": ";
    if (j.contains("interpolation")) {
        const auto &k = j["interpolation"];
        if (!k.is_number_integer() || (k.get<int>() != 0 && k.get<int>() != 1))
            return where + "interpolation must be 0 or 1";
        out.interpolation = k.get<int>();
    }
    if (!j.contains("points") || !j["points"].is_array() || j["points"].empty())
        return where + "needs a list of points";
    for (const auto &p : j["points"]) {
        if (!p.is_object() || !p.contains("x") || !p["x"].is_number() || !p.contains("value") ||
            !p["value"].is_number())
            return where + "a point needs numbers x and value";
        double x = p["x"].get<double>();
        // Written as a negated range test so that a NaN would be refused as well. A file with x
        // outside the range fails, whereas animcurve_channel_add_point clamps it.
        if (!(x >= 0 && x <= 1)) return where + "a point's x is outside 0..1";
        insert_sorted(out.pts, {x, p["value"].get<double>()});
    }
    return "";
}

} // namespace

int animcurve_load(const std::string &file) {
    auto fail = [&](const std::string &why) {
        show_debug_message("animcurve_load: " + file + ": " + why);
        return -1;
    };
    std::string text;
    if (!file_read_all_abs(file, text)) return fail("cannot open the file");
    bool ok = false;
    nlohmann::json j = json_parse_safe(text, ok);
    if (!ok) return fail("not JSON");
    if (!j.is_object() || !j.contains("channels") || !j["channels"].is_array())
        return fail("no list of channels");
    if (j.contains("name") && !j["name"].is_string()) return fail("the name is not a text");
    // Channels gather here first, so an error in a later one returns before any handle is used or
    // any table changed.
    std::vector<Channel> read;
    for (const auto &cj : j["channels"]) {
        Channel ch;
        std::string why = read_channel(cj, ch);
        if (!why.empty()) return fail(why);
        read.push_back(std::move(ch));
    }
    int c = animcurve_create(j.value("name", ""));
    for (auto &ch : read) {
        // The owner is set before the move, since ch is left without its contents afterwards.
        ch.curve = c;
        int h = next_channel++;
        channels()[h] = std::move(ch);
        curves()[c].channels.push_back(h);
    }
    return c;
}

bool animcurve_exists(int curve) { return curves().count(curve) > 0; }

void animcurve_destroy(int curve) {
    Curve *c = find_curve(curve, "animcurve_destroy");
    if (!c) return;
    // The channels go first, because erasing the curve destroys the list being walked and leaves c
    // dangling.
    for (int ch : c->channels)
        channels().erase(ch);
    curves().erase(curve);
}

int animcurve_create(const std::string &name) {
    int h = next_curve++;
    curves()[h].name = name;
    return h;
}

int animcurve_add_channel(int curve, const std::string &name, int interpolation) {
    Curve *c = find_curve(curve, "animcurve_add_channel");
    if (!c) return -1;
    if (interpolation != 0 && interpolation != 1) {
        show_debug_message("animcurve_add_channel: interpolation " + std::to_string(interpolation) +
                           " is neither 0 nor 1; linear is used");
        interpolation = 0;
    }
    int h = next_channel++;
    channels()[h] = Channel{curve, name, interpolation, {}};
    c->channels.push_back(h);
    return h;
}

void animcurve_channel_add_point(int channel, double x, double value) {
    if (Channel *ch = find_channel(channel, "animcurve_channel_add_point"))
        insert_sorted(ch->pts, {std::clamp(x, 0.0, 1.0), value});
}

int animcurve_get_channel(int curve, const std::string &name) {
    Curve *c = find_curve(curve, "animcurve_get_channel");
    if (!c) return -1;
    // With duplicate names the first one added wins. Listed handles stay in the table until their
    // curve is destroyed, so the [] here does not create an empty channel.
    for (int h : c->channels)
        if (channels()[h].name == name) return h;
    show_debug_message("animcurve_get_channel: curve " + std::to_string(curve) + " has no channel \"" + name +
                       "\"");
    return -1;
}

int animcurve_get_channel(int curve, int index) {
    Curve *c = find_curve(curve, "animcurve_get_channel");
    if (!c) return -1;
    if (index >= 0 && index < static_cast<int>(c->channels.size())) return c->channels[index];
    show_debug_message("animcurve_get_channel: curve " + std::to_string(curve) + " has no channel " +
                       std::to_string(index));
    return -1;
}

double animcurve_channel_evaluate(int channel, double pos) {
    Channel *ch = find_channel(channel, "animcurve_channel_evaluate");
    if (!ch || ch->pts.empty()) return 0;
    const auto &p = ch->pts;
    // Positions at or before the first point hold its value, and those at or past the last point
    // hold that one. A channel with a single point always returns here or on the next line.
    if (!(pos > p.front().x)) return p.front().value; // also a NaN position
    if (pos >= p.back().x) return p.back().value;
    // Finds the last point at or before pos. With points at 0, 0.5 and 1 and pos 0.75, the upper
    // bound is index 2, so i is 1 and t is 0.5. The returns above guarantee that point i + 1
    // exists, and its x is greater than pos, so the division below cannot be by zero. Where points
    // share an x, the value jumps there to the last one added.
    size_t i =
        std::upper_bound(p.begin(), p.end(), pos, [](double x, const CurvePoint &q) { return x < q.x; }) -
        p.begin() - 1;
    const double t = (pos - p[i].x) / (p[i + 1].x - p[i].x);
    const double v1 = p[i].value, v2 = p[i + 1].value;
    if (ch->interpolation == 0) return v1 + (v2 - v1) * t;
    // At either end of the channel the missing neighbour is replaced by the segment's own end
    // value.
    const double v0 = i > 0 ? p[i - 1].value : v1;
    const double v3 = i + 2 < p.size() ? p[i + 2].value : v2;
    // A Catmull-Rom cubic, which passes through v1 at t 0 and v2 at t 1. With only two points,
    // valued 0 and 1, t 0.25 gives 0.5 * (0.25 + 0.1875 - 0.03125) = 0.203125, where linear gives
    // 0.25. The neighbours can push the result beyond v1 and v2, and the spacing of the points in
    // x is not weighed in.
    return 0.5 * (2 * v1 + (v2 - v0) * t + (2 * v0 - 5 * v1 + 4 * v2 - v3) * t * t +
                  (3 * v1 - v0 - 3 * v2 + v3) * t * t * t);
}
