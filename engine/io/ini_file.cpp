/*
 * Keeps one ini file in memory between ini_open and ini_close. Opening parses the text into
 * sections, reads and writes work on that copy, and closing saves it if anything was written. With
 * no file open, calls print a debug line and give back the default or false, or do nothing.
 * Comment lines are not kept by the parser, so a save leaves them out.
 */
#include "engine/io/ini_file.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/save_area.h"

namespace {
struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys; // file order is kept
};
struct IniState {
    bool open = false;
    bool dirty = false;
    std::string path;
    std::vector<Section> sections;
};
IniState &ini() {
    static IniState s;
    return s;
}

std::string trim(const std::string &s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

void parse(const std::string &text, std::vector<Section> &out) {
    // Points into out, whose growth may move its elements, so it is set again after each
    // push_back.
    Section *cur = nullptr;
    size_t pos = 0;
    // pos may equal the size, which gives one last empty line after a final line break; passing
    // the size ends the loop.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = trim(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            // Without a closing bracket the rest of the line is the name.
            size_t close = line.find(']');
            std::string name =
                trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            out.push_back({name, {}});
            cur = &out.back();
            continue;
        }
        // Splits at the first '=', so a value may contain more of them. Keys above the first
        // section are skipped.
        size_t eq = line.find('=');
        if (eq == std::string::npos || !cur) continue;
        std::string key = trim(line.substr(0, eq));
        std::string val = trim(line.substr(eq + 1));
        // Removes one outer pair of quotes after trimming, so spaces inside them survive. A lone
        // quote stays.
        if (val.size() >= 2 && val.front() == '"' && val.back() == '"') val = val.substr(1, val.size() - 2);
        cur->keys.emplace_back(key, val);
    }
}

std::string serialise(const std::vector<Section> &sections) {
    std::string s;
    for (const Section &sec : sections) {
        s += "[" + sec.name + "]\n";
        for (const auto &[k, v] : sec.keys)
            s += k + "=\"" + v + "\"\n";
    }
    return s;
}

// The first match wins when a key is repeated, and sections sharing a name are searched in turn.
// The pointer goes into the open state and must not be kept past a write that adds a key, or a
// close.
std::string *find(const std::string &section, const std::string &key) {
    for (Section &sec : ini().sections)
        if (sec.name == section)
            for (auto &kv : sec.keys)
                if (kv.first == key) return &kv.second;
    return nullptr;
}

bool check_open(const char *what) {
    if (ini().open) return true;
    show_debug_message(std::string("ini: ") + what + " with no file open");
    return false;
}

// Gives the shortest text that reads back as the same double, whatever the locale: 0.1 becomes
// "0.1".
std::string real_text(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::optional<double> parse_real(const std::string &s) {
    double v = 0;
    const char *b = s.data();
    const char *e = s.data() + s.size();
    // from_chars does not accept a leading plus sign.
    if (b != e && *b == '+') ++b;
    auto res = std::from_chars(b, e, v);
    // The whole text must be a number: "12abc" and an empty string both give no value, so
    // ini_read_real falls back to its default.
    if (res.ec != std::errc() || res.ptr != e) return std::nullopt;
    return v;
}
} // namespace

bool ini_open(const std::string &path) {
    if (ini().open) {
        show_debug_message("ini: " + path + " opened while " + ini().path + " is open; closing that one");
        // Closing also saves the earlier file's pending writes.
        ini_close();
    }
    std::string abs;
    if (!save_path(path, abs)) return false;
    IniState fresh;
    std::string text;
    // A missing or unreadable file still opens, with no sections, so reads give their defaults and
    // a later write can create it. Only a refused path makes ini_open fail.
    if (file_text_read_all(path, text))
        parse(text, fresh.sections);
    else if (file_exists(path))
        show_debug_message("ini: cannot read " + path);
    fresh.open = true;
    fresh.path = path;
    ini() = std::move(fresh);
    return true;
}

bool ini_close() {
    if (!check_open("close")) return false;
    bool ok = true;
    if (ini().dirty) ok = file_text_write_all(ini().path, serialise(ini().sections));
    // The state is cleared even when the save failed; the return value is what tells the caller.
    ini() = IniState{};
    return ok;
}

std::string ini_read_string(const std::string &section, const std::string &key, const std::string &def) {
    if (!check_open("read")) return def;
    const std::string *v = find(section, key);
    return v ? *v : def;
}

double ini_read_real(const std::string &section, const std::string &key, double def) {
    if (!check_open("read")) return def;
    const std::string *v = find(section, key);
    if (!v) return def;
    std::optional<double> r = parse_real(trim(*v));
    return r ? *r : def;
}

void ini_write_string(const std::string &section, const std::string &key, const std::string &value) {
    if (!check_open("write")) return;
    // A line break or quote in a value would break the file's lines.
    std::string clean;
    for (char c : value)
        clean += (c == '\n' || c == '\r' || c == '"') ? ' ' : c;
    ini().dirty = true;
    if (std::string *v = find(section, key)) {
        *v = clean;
        return;
    }
    // With repeated section names, a new key goes into the first of them.
    for (Section &sec : ini().sections)
        if (sec.name == section) {
            sec.keys.emplace_back(key, clean);
            return;
        }
    ini().sections.push_back({section, {{key, clean}}});
}

void ini_write_real(const std::string &section, const std::string &key, double value) {
    ini_write_string(section, key, real_text(value));
}

bool ini_key_exists(const std::string &section, const std::string &key) {
    return check_open("read") && find(section, key) != nullptr;
}

bool ini_section_exists(const std::string &section) {
    if (!check_open("read")) return false;
    for (const Section &sec : ini().sections)
        if (sec.name == section) return true;
    return false;
}
