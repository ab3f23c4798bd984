/*
 * Holds the one progress record of the process and turns it into a save line and back. Callers
 * change the record through platf() and then call save_progr(). load_progr() checks the values one
 * by one, so a bad number costs only its own field, while an array of the wrong length loses all
 * its entries.
 */
#include "games/platformer/platf_progress.h"

#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/whole_file.h"
#include "engine/io/json_util.h"

namespace {
PlatfProgress progress;

bool whole(double v) { return std::isfinite(v) && std::floor(v) == v; }

// A number of the file, or nothing when the value is of another kind.
bool number_of(const nlohmann::json& v, double& out) {
    // A null fails here too, which is how a missing key ends up with its default.
    if (!v.is_number()) return false;
    out = v.get<double>();
    return std::isfinite(out);
}

// Both bounds are included. A value outside them or with a fraction is replaced by def, not
// clamped or rounded.
double whole_in(const nlohmann::json& v, double lo, double hi, double def) {
    double d;
    return number_of(v, d) && whole(d) && d >= lo && d <= hi ? d : def;
}

// Writes 5 as "5" where the JSON dump of a double gives "5.0". The 1e15 limit keeps the cast
// within long long.
std::string number_text(double v) {
    if (whole(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return nlohmann::json(v).dump();
}

void read_stats(const nlohmann::json& v, std::array<double, 6>& stats) {
    const PlatfProgress defaults;
    if (!v.is_array() || v.size() != stats.size()) {
        stats = defaults.platf_stats;
        return;
    }
    stats[1] = whole_in(v[1], 0, 2, defaults.platf_stats[1]);
    for (int i = 2; i < 6; ++i)
        stats[i] = whole_in(v[i], 1, 999, defaults.platf_stats[i]);
    // The carried HP is checked against the max HP it was stored with; else the doc starts full.
    double hp;
    // Needs stats[2] read first: level 5 allows 20 * 5 = 100, so a stored 120 or 0 becomes 100.
    const double max_hp = 20 * stats[2];
    stats[0] = number_of(v[0], hp) && hp > 0 && hp <= max_hp ? hp : max_hp;
}

void read_drone(const nlohmann::json& v, std::array<double, 3>& drone) {
    const PlatfProgress defaults;
    if (!v.is_array() || v.size() != drone.size()) {
        drone = defaults.drone_setting;
        return;
    }
    drone[0] = whole_in(v[0], 0, 2, defaults.drone_setting[0]);
    double hp;
    // Unlike the doc's HP, zero is accepted and there is no upper limit.
    drone[1] = number_of(v[1], hp) && hp >= 0 ? hp : defaults.drone_setting[1];
    drone[2] = whole_in(v[2], 1, 999, defaults.drone_setting[2]);
}
} // namespace

PlatfProgress& platf() { return progress; }
void platf_reset() { progress = PlatfProgress{}; }

// The default record gives
// {"stg":0,"lvl":0,"skl":1,"stt":[100,0,5,5,5,5],"stgmenu":0,"std":[0,100,5]}.
std::string progress_line() {
    const PlatfProgress& p = progress;
    std::string s = "{\"stg\":" + number_text(p.platf_stage) + ",\"lvl\":" + number_text(p.platf_lvl) +
                    ",\"skl\":" + number_text(p.platf_pskill) + ",\"stt\":[";
    for (size_t i = 0; i < p.platf_stats.size(); ++i)
        s += (i ? "," : "") + number_text(p.platf_stats[i]);
    s += "],\"stgmenu\":" + number_text(p.stage) + ",\"std\":[";
    for (size_t i = 0; i < p.drone_setting.size(); ++i)
        s += (i ? "," : "") + number_text(p.drone_setting[i]);
    return s + "]}";
}

void save_progr() { write_file(platf_save_file, nlohmann::json(progress_line())); }

void load_progr(bool with_menu_stage) {
    bool ok = false;
    nlohmann::json j = json_parse_safe(read_file(platf_save_file, "{}"), ok);
    if (!ok || !j.is_object()) {
        dlog("healplatf: save file unreadable, defaults used");
        // With an empty object each lookup below yields null and so a default; the flag is cleared
        // so that stage is not reset along with the rest.
        j = nlohmann::json::object();
        with_menu_stage = false;
    }
    const PlatfProgress defaults;
    PlatfProgress& p = progress;
    auto at = [&](const char* key) { return j.contains(key) ? j[key] : nlohmann::json(); };
    p.platf_stage = whole_in(at("stg"), 0, 999, defaults.platf_stage);
    p.platf_lvl = whole_in(at("lvl"), 0, 9, defaults.platf_lvl);
    double k;
    // Zero is refused because the skill is changed by multiplying and could not grow from it
    // again.
    p.platf_pskill = number_of(at("skl"), k) && k > 0 && k <= 2 ? k : defaults.platf_pskill;
    read_stats(at("stt"), p.platf_stats);
    read_drone(at("std"), p.drone_setting);
    if (with_menu_stage) p.stage = whole_in(at("stgmenu"), 0, 999, defaults.stage);
}
