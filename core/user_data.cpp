/*
 * Keeps the player's record as one flat JSON object, by way of a table that ties each key to a
 * member of the record. Saving walks the table, and loading looks up each key of the file in it,
 * so a field missing from the table would not be stored under its name. The shared record is made
 * on first use in a fixed order: defaults first, then the file over them. That order matters
 * because the list lengths set by the defaults are the shortest that loading accepts. The two
 * progress queries can lengthen their lists and then save the whole record.
 */
#include "core/user_data.h"

#include <cmath>
#include <memory>
#include <variant>

#include "core/global.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/json_util.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"

namespace {
using Num = double user_data::*;
using Text = std::string user_data::*;
using List = std::vector<double> user_data::*;

// The alternative held by the variant is the field's kind: it decides both how the field is
// written and which JSON values are accepted for it.
struct Field {
    const char* name;
    std::variant<Num, Text, List> member;
};

// In the order the defaults are given.
const std::vector<Field>& fields() {
    // Built on the first call and never changed afterwards, so the pointers that find_field
    // returns into it stay valid for the whole run.
    static const std::vector<Field> f = {
        {"old_user", &user_data::old_user},
        {"run_count", &user_data::run_count},
        {"installed_version_apk", &user_data::installed_version_apk},
        {"clean_setup", &user_data::clean_setup},
        {"music", &user_data::music},
        {"sound", &user_data::sound},
        {"curr_mod", &user_data::curr_mod},
        {"curr_stage", &user_data::curr_stage},
        {"curr_building", &user_data::curr_building},
        {"curr_type_tfuel", &user_data::curr_type_tfuel},
        {"progress", &user_data::progress},
        {"finish_build", &user_data::finish_build},
        {"rateus_click", &user_data::rateus_click},
        {"rateus_android_showed", &user_data::rateus_android_showed},
        {"first_run_tutor", &user_data::first_run_tutor},
        {"first_run_tutor_welding", &user_data::first_run_tutor_welding},
        {"collection_tutor_complete", &user_data::collection_tutor_complete},
        {"ab_tester", &user_data::ab_tester},
        {"ab_test_group", &user_data::ab_test_group},
        {"ab_test_collection", &user_data::ab_test_collection},
        {"ab_test_passangers", &user_data::ab_test_passangers},
        {"ab_test_welding", &user_data::ab_test_welding},
        {"ab_test_inter", &user_data::ab_test_inter},
        {"ab_test_interactive_video", &user_data::ab_test_interactive_video},
        {"driver_tutor", &user_data::driver_tutor},
        {"pass_tutor", &user_data::pass_tutor},
        {"fuel_color_tutor", &user_data::fuel_color_tutor},
        {"ir_light_tutor_puzle", &user_data::ir_light_tutor_puzle},
        {"ir_light_tutor_richag", &user_data::ir_light_tutor_richag},
        {"mg_first_run", &user_data::mg_first_run},
        {"mg_new_content", &user_data::mg_new_content},
        {"mg_first_loop", &user_data::mg_first_loop},
        {"mg_try_first", &user_data::mg_try_first},
        {"tutor_boarding", &user_data::tutor_boarding},
        {"tutor_drop", &user_data::tutor_drop},
        {"anal_started_painting", &user_data::anal_started_painting},
        {"anal_finished_painting", &user_data::anal_finished_painting},
        {"sm_playable_cnt", &user_data::sm_playable_cnt},
        {"sm_click_cnt", &user_data::sm_click_cnt},
        {"driver_last_figures", &user_data::driver_last_figures},
    };
    return f;
}

const Field* find_field(const std::string& name) {
    for (const Field& f : fields())
        if (name == f.name) return &f;
    return nullptr;
}

// Whole numbers are written without a fraction, as the other builds wrote them.
nlohmann::json number_json(double v) {
    // Below 9e15 a whole double is exact and fits a long long, so 3.0 is written as 3 while 2.5
    // stays 2.5. The finite test comes first, since casting NaN or infinity to an integer is
    // undefined.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15) return static_cast<long long>(v);
    return v;
}

// True and false read as 1 and 0.
bool read_number(const nlohmann::json& j, double& out) {
    if (j.is_boolean()) {
        out = j.get<bool>() ? 1 : 0;
        return true;
    }
    // On refusal out is left as it was, which assign relies on to keep a field's default.
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

// A list must be a list of numbers at least as long as its default, so every index the games
// read stays valid; lists may be longer (the progress lists grow).
bool read_list(const nlohmann::json& j, size_t min_size, std::vector<double>& out) {
    if (!j.is_array() || j.size() < min_size) return false;
    // Gathered aside and moved over only once every element has passed, so [1, "x"] leaves the old
    // list whole instead of half replaced.
    std::vector<double> v;
    for (const auto& e : j) {
        double d;
        if (!read_number(e, d)) return false;
        v.push_back(d);
    }
    out = std::move(v);
    return true;
}

// Copies a known member over its field; false (field untouched) when its kind or shape is not
// the field's.
bool assign(user_data& ud, const Field& f, const nlohmann::json& j) {
    if (auto* n = std::get_if<Num>(&f.member)) return read_number(j, ud.*(*n));
    if (auto* t = std::get_if<Text>(&f.member)) {
        if (!j.is_string()) return false;
        ud.*(*t) = j.get<std::string>();
        return true;
    }
    List l = std::get<List>(f.member);
    // The shortest length allowed is the list's present one, which is the default's when
    // set_default has just run. For pass_tutor, with its default of two entries, [1] is refused
    // and [1, 0, 0] is taken.
    return read_list(j, (ud.*l).size(), ud.*l);
}

void report_get_failure() {
    platform().analytics().event("catch_ud_get_json");
    show_debug_message("Error! user_data.json dead inside");
}

// Grows both lists that are too short for the building, saving when one grew; the entry, or 0
// with the error line for an index that cannot be read.
double list_entry(user_data& ud, std::vector<double>& list, double building, const char* what) {
    // Rounds down, so 2.7 asks for entry 2 and -0.5 for -1. NaN, infinity and huge values become
    // -1 before the cast, which is undefined for a double out of range, and then end in the error
    // line below.
    long long b = std::isfinite(building) && std::fabs(building) < 1e9
                      ? static_cast<long long>(std::floor(building))
                      : -1;
    bool grew = false;
    // Both lists are grown whichever was asked for, so they both cover the building. With four
    // entries each, building 5 makes them six long, the new ones 0. The list parameter refers to
    // one of these same vectors, so it sees the growth.
    for (auto* l : {&ud.progress, &ud.finish_build}) {
        if (b >= 0 && static_cast<long long>(l->size()) < b + 1) {
            l->resize(static_cast<size_t>(b + 1), 0);
            grew = true;
        }
    }
    if (grew) ud.set_json();
    // Both callers pass a list that was just made long enough, so for them only a negative index
    // ends here.
    if (b < 0 || b >= static_cast<long long>(list.size())) {
        show_debug_message(std::string(what) + "() Error, return default:\nindex " + std::to_string(b) +
                           " out of range");
        return 0;
    }
    return list[static_cast<size_t>(b)];
}
} // namespace

void user_data::set_default() {
    // Counted at the time of the call, so coloring_lst has to be filled before the record is made:
    // the count also sets the shortest painting lists that get_json will accept.
    size_t paintings = global.coloring_lst.size();
    old_user = 1;
    run_count = 0;
    installed_version_apk = -1;
    clean_setup = 0;
    music = 1;
    sound = 1;
    curr_mod = "XX";
    curr_stage = 0;
    curr_building = 1;
    curr_type_tfuel = 0;
    progress = {0, 0, 0, 0};
    finish_build = {0, 0, 0, 0};
    rateus_click = 0;
    rateus_android_showed = 0;
    first_run_tutor = {1, 1, 1, 1, 1, 1};
    first_run_tutor_welding = 1;
    collection_tutor_complete = 0;
    ab_tester = 0;
    ab_test_group = 0;
    ab_test_collection = 0;
    ab_test_passangers = 0;
    ab_test_welding = 0;
    ab_test_inter = 0;
    ab_test_interactive_video = 0;
    driver_tutor = 1;
    pass_tutor = {1, 1};
    fuel_color_tutor = 1;
    ir_light_tutor_puzle = 1;
    ir_light_tutor_richag = 1;
    mg_first_run = 0;
    mg_new_content = 0;
    mg_first_loop = 0;
    mg_try_first = 0;
    tutor_boarding = 0;
    tutor_drop = 0;
    anal_started_painting.assign(paintings, 0);
    anal_finished_painting.assign(paintings, 0);
    sm_playable_cnt = 3;
    sm_click_cnt = 0;
    driver_last_figures = {-1, -1};
}

nlohmann::json user_data::to_json() const {
    // Starts from the members this record does not know and writes its own fields over them, so a
    // field wins over an extra member of the same name.
    nlohmann::json j = extra.is_object() ? extra : nlohmann::json::object();
    for (const Field& f : fields()) {
        if (auto* n = std::get_if<Num>(&f.member)) {
            j[f.name] = number_json(this->*(*n));
        } else if (auto* t = std::get_if<Text>(&f.member)) {
            j[f.name] = this->*(*t);
        } else {
            nlohmann::json arr = nlohmann::json::array();
            for (double d : this->*std::get<List>(f.member))
                arr.push_back(number_json(d));
            j[f.name] = std::move(arr);
        }
    }
    return j;
}

// The caller is not told of a failed write. The record in memory is unchanged, and as each save
// writes all of it, a later one that succeeds makes up for the loss.
void user_data::set_json() {
    if (!file_text_write_all(user_data_file, json_dump_safe(to_json())))
        platform().analytics().event("catch_ud_set_json");
}

void user_data::get_json() {
    std::string line;
    if (!file_text_read_first_line(user_data_file, line)) {
        set_json();
        return;
    }
    bool ok = false;
    nlohmann::json j = json_parse_safe(line, ok);
    // Text that does not parse, or parses to something other than an object, changes nothing in
    // the record. The file is not rewritten here either; the next set_json replaces it.
    if (!ok || !j.is_object()) {
        report_get_failure();
        return;
    }
    // Goes by the file's keys, not the table's, so a field the file lacks keeps the value it had.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (const Field* f = find_field(it.key())) {
            // A member of the wrong kind costs only itself: the rest still load, and it is not put
            // into extra, so the next save writes the kept value under its key.
            if (!assign(*this, *f, it.value()))
                show_debug_message("user_data: \"" + it.key() + "\" is not of its kind, default kept");
        } else {
            extra[it.key()] = it.value();
        }
    }
}

bool user_data::exist_json() const { return file_exists(user_data_file); }

// Not const, because asking can grow the lists and write the file. Without an argument it asks
// about curr_building.
double user_data::get_progress(std::optional<double> building) {
    return list_entry(*this, progress, building.value_or(curr_building), "get_progress");
}

double user_data::get_finish_build(std::optional<double> building) {
    return list_entry(*this, finish_build, building.value_or(curr_building), "get_finish_build");
}

user_data& user_data_get() {
    // Loading happens once per record; later calls return the same one, with any changes made to
    // it since.
    if (!global.ud) {
        global.ud = std::make_shared<user_data>();
        global.ud->set_default();
        global.ud->get_json();
    }
    return *global.ud;
}
