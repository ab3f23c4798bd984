/*
 * Holds typed values under text keys and carries them to JSON and back. The setters fill one
 * sorted map, the typed getters convert between kinds only where a number has a clear meaning, and
 * to_json_text gives each kind its own JSON form so that from_json_text can tell them apart again.
 * Saving and loading add only the file step around those two.
 */
#include "engine/io/saved_map.h"

#include "engine/io/json.h"

#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/json_util.h"

namespace {
const char *kDateTag = "$datetime";
}

// Like the other setters, this replaces the whole entry, so a key can change kind and no old text
// stays behind.
void SavedMap::set_number(const std::string &key, double v) { values_[key] = {Kind::Number, v, {}}; }
void SavedMap::set_text(const std::string &key, const std::string &v) { values_[key] = {Kind::Text, 0, v}; }
void SavedMap::set_flag(const std::string &key, bool v) { values_[key] = {Kind::Flag, v ? 1.0 : 0.0, {}}; }
void SavedMap::set_datetime(const std::string &key, double dt) { values_[key] = {Kind::DateTime, dt, {}}; }

bool SavedMap::exists(const std::string &key) const { return values_.count(key) != 0; }

std::optional<SavedMap::Kind> SavedMap::kind(const std::string &key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second.kind;
}

std::optional<SavedMap::Value> SavedMap::get(const std::string &key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

double SavedMap::get_number(const std::string &key, double def) const {
    auto it = values_.find(key);
    // Only text is turned away: the other three kinds keep their value in num, so a flag set to
    // true reads as 1.
    if (it == values_.end() || it->second.kind == Kind::Text) return def;
    return it->second.num;
}

std::string SavedMap::get_text(const std::string &key, const std::string &def) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.kind != Kind::Text) return def;
    return it->second.text;
}

bool SavedMap::get_flag(const std::string &key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (it->second.kind == Kind::Flag) return it->second.num != 0;
    // A stored 0.5 reads as true and 0.4 as false; text and date-times fall through to the
    // default.
    if (it->second.kind == Kind::Number) return it->second.num >= 0.5;
    return def;
}

double SavedMap::get_datetime(const std::string &key, double def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Flags are left out, so a true flag gives the default rather than day 1.
    if (it->second.kind == Kind::DateTime || it->second.kind == Kind::Number) return it->second.num;
    return def;
}

bool SavedMap::remove(const std::string &key) { return values_.erase(key) != 0; }

std::vector<std::string> SavedMap::keys() const {
    std::vector<std::string> k;
    for (const auto &[key, v] : values_)
        k.push_back(key);
    return k;
}

std::string SavedMap::to_json_text() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto &[key, v] : values_) {
        switch (v.kind) {
        case Kind::Number:
            j[key] = v.num;
            break;
        case Kind::Text:
            j[key] = v.text;
            break;
        case Kind::Flag:
            // Written as a JSON boolean, not as 1 or 0, or it would come back as a number.
            j[key] = v.num != 0;
            break;
        case Kind::DateTime:
            // The inner braces form a key and value pair, which makes the library build an object
            // with one member. A bare number here would lose the date-time kind on reading.
            j[key] = {{kDateTag, v.num}};
            break;
        }
    }
    return json_dump_safe(j);
}

bool SavedMap::save(const std::string &path) const { return file_text_write_all(path, to_json_text()); }

std::optional<SavedMap> SavedMap::from_json_text(const std::string &text) {
    bool ok = false;
    nlohmann::json j = json_parse_safe(text, ok);
    // Valid JSON that is an array or a single value is refused too, while "{}" gives an empty map,
    // which differs from nothing.
    if (!ok || !j.is_object()) return std::nullopt;
    SavedMap m;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const nlohmann::json &v = it.value();
        // The JSON type picks the kind. Whole numbers become doubles, so 3 is stored as 3.0. An
        // object counts as a date-time only when the tag is its sole member and holds a number;
        // anything else, null and arrays included, is dropped while the remaining keys still load.
        if (v.is_boolean())
            m.set_flag(it.key(), v.get<bool>());
        else if (v.is_number())
            m.set_number(it.key(), v.get<double>());
        else if (v.is_string())
            m.set_text(it.key(), v.get<std::string>());
        else if (v.is_object() && v.size() == 1 && v.contains(kDateTag) && v[kDateTag].is_number())
            m.set_datetime(it.key(), v[kDateTag].get<double>());
        else
            show_debug_message("map: dropped key \"" + it.key() + "\" of a kind a map cannot hold");
    }
    return m;
}

std::optional<SavedMap> SavedMap::load(const std::string &path) {
    std::string text;
    if (!file_text_read_all(path, text)) return std::nullopt;
    std::optional<SavedMap> m = from_json_text(text);
    if (!m) show_debug_message("map: " + path + " is no saved map");
    return m;
}
