/*
 * Loads the saved maps, puts unusable values back to their defaults and writes the maps to disk.
 * For the settings, metrica and update maps, load_or either loads and repairs a file or builds the
 * defaults; the game progress instead drops bad keys and refills whatever is missing. get_setting
 * copies language, music and sound into globals, which are the live values from then on, and
 * save_settings copies them back before writing.
 */
#include "core/saved_maps.h"

#include <utility>
#include <vector>

#include "core/global.h"
#include "core/lang_code.h"
#include "engine/io/date_time.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"

namespace {
using Kind = SavedMap::Kind;
// Well below the largest int, 2147483647, so the cast and the + 1 in get_setting cannot overflow.
constexpr double run_count_limit = 1e9;

// This table serves twice: its keys are the ones load_game_progress checks for kind, and its
// values fill the missing ones. Other keys in the file are left as they are.
const std::vector<std::pair<const char*, double>> game_progress_defaults = {
    {"action_repair", 0},
    {"cur_dino", 0},
    {"cur_dino_stage", 0},
    {"cur_space_stage", 0},
    {"cur_ship", 0},
    {"cur_ship_stage", 0},
    {"island_wheel_tutor", 1},
    {"island_horn_tutor", 1},
    {"island_repair_tutor", 1},
    {"island_repair_prop_tutor", 1},
    {"island_repair_anch_tutor", 1},
    {"island_repair_hull_tutor", 1},
    {"intro_enable_fishing", 1},
};

const char* const metrica_flags[] = {"first_enter_pc",     "first_enter_lang", "first_press_lang",
                                     "first_success_lang", "first_enter_menu", "first_action_menu",
                                     "first_spent_menu",   "first_no_inet",    "first_auto"};

// A key that is there but of a kind the game cannot read it as.
bool wrong_kind(const SavedMap& m, const std::string& key, std::initializer_list<Kind> allowed) {
    auto k = m.kind(key);
    // An absent key is not of the wrong kind, so a caller that needs the key present must test
    // exists() as well.
    if (!k) return false;
    for (Kind a : allowed)
        if (*k == a) return false;
    return true;
}

void report_repair(const std::string& file, const std::string& key) {
    show_debug_message("map: " + file + " \"" + key + "\" of the wrong kind, taking its default");
}

// A key of the wrong kind is reported and then takes its default.
bool repair_needed(const SavedMap& m, const std::string& file, const std::string& key,
                   std::initializer_list<Kind> allowed) {
    if (!wrong_kind(m, key, allowed)) return false;
    report_repair(file, key);
    return true;
}

SavedMap default_setting() {
    SavedMap m;
    m.set_number("rate", 0);
    m.set_number("music", 1);
    m.set_number("sound", 1);
    // "XX" is the value obj_start::route takes to mean that a language is still to be picked.
    m.set_text("lang", "XX");
    m.set_number("run", 0);
    m.set_number("tutor_puzzle", 0);
    m.set_number("tutor_gas", 0);
    m.set_number("tutor_action", 0);
    m.set_number("tutor_wash", 0);
    return m;
}

// The launch counter, the language and the switches must stay usable whatever the file held.
void repair_setting(SavedMap& m) {
    // A missing counter is set silently; only a wrong kind is reported.
    if (!m.exists("run") || repair_needed(m, setting_file, "run", {Kind::Number})) m.set_number("run", 0);
    // Counted up as an int: a stored count outside [0, 10^9] would wrap.
    const double run = m.get_number("run", 0);
    // Written as a negated range so that NaN, which fails every comparison, is caught too. -3 and
    // NaN become 0, and 5e12 becomes 1e9.
    if (!(run >= 0 && run <= run_count_limit)) {
        show_debug_message("map: setting.json \"run\" is out of range, held within it");
        m.set_number("run", run > run_count_limit ? run_count_limit : 0);
    }
    // A flag is accepted here besides a number, and a missing switch is set to on.
    for (const char* key : {"music", "sound"})
        if (!m.exists(key) || repair_needed(m, setting_file, key, {Kind::Number, Kind::Flag}))
            m.set_number(key, 1);
    if (!m.exists("lang") || repair_needed(m, setting_file, "lang", {Kind::Text})) {
        m.set_text("lang", "XX");
    } else if (!lang_code_valid(m.get_text("lang"))) {
        // Reached only when "lang" is known to be text, so the language check never sees another
        // kind.
        show_debug_message("map: setting.json \"lang\" is no language code, taking \"XX\"");
        m.set_text("lang", "XX");
    }
}

SavedMap default_metrica() {
    SavedMap m;
    for (const char* f : metrica_flags)
        m.set_flag(f, false);
    return m;
}

void repair_metrica(SavedMap& m) {
    // Flags that are absent stay absent here; only present ones of another kind are reset.
    for (const char* f : metrica_flags)
        if (repair_needed(m, metrica_file, f, {Kind::Flag, Kind::Number})) m.set_flag(f, false);
}

SavedMap default_upd_map() {
    SavedMap m;
    m.set_number("flexible_start", 0);
    m.set_number("immediate_start", 0);
    m.set_datetime("last_showFlex", upd_map_default_show_flex());
    return m;
}

void report_range(const std::string& file, const std::string& key) {
    show_debug_message("map: " + file + " \"" + key + "\" is out of range, taking its default");
}

// Kinds, then ranges: a count or a closing time the game never writes would keep the update
// prompt away for good.
void repair_upd_map(SavedMap& m) {
    // The kinds are settled first because the range checks below read these keys as a number and a
    // date.
    if (repair_needed(m, upd_map_file, "flexible_start", {Kind::Number})) m.set_number("flexible_start", 0);
    if (repair_needed(m, upd_map_file, "last_showFlex", {Kind::DateTime, Kind::Number}))
        m.set_datetime("last_showFlex", upd_map_default_show_flex());
    const double count = m.get_number("flexible_start", 0);
    if (!(count >= 0 && count <= run_count_limit)) {
        report_range(upd_map_file, "flexible_start");
        m.set_number("flexible_start", 0);
    }
    // Only a number is checked. An absent key compares unequal and is left alone, and get_setting
    // sets the key to 0 in any case.
    if (m.kind("immediate_start") == Kind::Number) {
        const double shown = m.get_number("immediate_start", 0);
        if (shown != 0 && shown != 1) {
            report_range(upd_map_file, "immediate_start");
            m.set_number("immediate_start", 0);
        }
    }
    // A closing time lies between the calendar's start and now.
    const double last = m.get_datetime("last_showFlex", upd_map_default_show_flex());
    // A time later than now can come from a device clock that ran ahead when it was saved; it then
    // takes the default.
    if (!(last >= 0 && last <= date_current_datetime())) {
        report_range(upd_map_file, "last_showFlex");
        m.set_datetime("last_showFlex", upd_map_default_show_flex());
    }
}

// Writes nothing itself, so repairs reach the disk only when the caller saves the map.
SavedMap load_or(const char* file, SavedMap (*make_default)(), void (*repair)(SavedMap&)) {
    if (std::optional<SavedMap> m = SavedMap::load(file)) {
        repair(*m);
        // The map sits inside the optional, so without std::move it would be copied.
        return std::move(*m);
    }
    return make_default();
}
} // namespace

double upd_map_default_show_flex() { return date_create_datetime(2001, 6, 12, 10, 49, 15); }

SavedMap load_upd_map() { return load_or(upd_map_file, default_upd_map, repair_upd_map); }

namespace {
// Passes the result through unchanged, so the direct and the background save share one message.
bool reported(bool saved, const std::string& file) {
    if (!saved) show_debug_message("map: " + file + " could not be saved; the previous file stays");
    return saved;
}
} // namespace

bool save_map(const SavedMap& map, const std::string& file) { return reported(map.save(file), file); }

void save_map_later(const SavedMap& map, const std::string& file) {
    // The text is made now, so later changes to the map are not part of this write. The lambda
    // holds its own copy of the file name because the caller's string may be gone when it runs.
    file_text_write_all_later(file, map.to_json_text(), [file](bool ok) { reported(ok, file); });
}

void get_setting() {
    global.setting = load_or(setting_file, default_setting, repair_setting);
    global.metrica = load_or(metrica_file, default_metrica, repair_metrica);
    global.updMap = load_upd_map();
    // Cleared at each launch and saved at once, whatever the last run left there.
    global.updMap.set_number("immediate_start", 0);
    save_map(global.updMap, upd_map_file);

    global.auto_lang = false;
    global.music = global.setting.get_number("music", 1);
    global.sound = global.setting.get_number("sound", 1);
    global.current_mod = global.setting.get_text("lang", "XX");
    // A stored 4 gives run_count 5, and 5 is written back. A new installation starts from 0 and
    // counts 1.
    global.run_count = static_cast<int>(global.setting.get_number("run", 0)) + 1;
    global.setting.set_number("run", global.run_count);

    save_map(global.setting, setting_file);
    save_map(global.metrica, metrica_file);
}

void load_game_progress() {
    std::optional<SavedMap> m;
    if (!file_exists(game_progress_file)) {
        m = SavedMap{};
        save_map(*m, game_progress_file);
    } else {
        m = SavedMap::load(game_progress_file);
    }
    // A file that exists but cannot be loaded also gives an empty map, and the save in
    // default_game_progress then replaces it with the defaults.
    global.gameProgress = m ? std::move(*m) : SavedMap{};
    // Removing the bad key is enough, since default_game_progress adds each missing one with its
    // default.
    for (const auto& [key, def] : game_progress_defaults)
        if (repair_needed(global.gameProgress, game_progress_file, key, {Kind::Number}))
            global.gameProgress.remove(key);
    default_game_progress();
}

void default_game_progress() {
    for (const auto& [key, def] : game_progress_defaults)
        init_game_progress(key, def);
    save_game_progress();
}

void init_game_progress(const std::string& key, double value) {
    init_game_progress(key, value, global.gameProgress);
}

void init_game_progress(const std::string& key, double value, SavedMap& map) {
    if (!map.exists(key)) map.set_number(key, value);
}

void save_game_progress() { save_map(global.gameProgress, game_progress_file); }

void save_settings() {
    // The globals win: a "lang", "music" or "sound" set directly in the map is overwritten here.
    global.setting.set_text("lang", global.current_mod);
    global.setting.set_number("music", global.music);
    global.setting.set_number("sound", global.sound);
    save_map(global.setting, setting_file);
}

double tutor_flag(const std::string& key) { return global.setting.get_number(key, 0); }
