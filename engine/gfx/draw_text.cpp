/*
 * Draws and measures strings in the current font. A draw builds a key from the text and its layout
 * settings, reuses the region cached under that key or lays out and rasterises the text, then
 * emits one textured quad that carries position, scale, rotation, vertical alignment and colour.
 * Font numbers resolve through find_font, either to fonts added at run time or to asset
 * descriptions loaded on demand. Font and alignment are file-level state, so callers set them
 * before drawing; measuring uses the font but not the alignment.
 */
#include "engine/gfx/draw_text.h"
#include "engine/io/file_reads.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/text_cache.h"
#include "engine/gfx/text_layout.h"
#include "engine/io/debug.h"
#include "engine/io/json_util.h"
#include "engine/io/save_area.h"

#include "engine/io/json.h"

using namespace gfx_internal;

namespace {
std::map<int, FontSpec> fonts;
int next_font = first_added_font;
int current = -1;
int halign = fa_left, valign = fa_top;

// The game's own fonts, by file: read once per assets root; a missing or bad file is kept as none
// (and reported once), so asking every frame costs a lookup.
std::map<std::string, std::optional<FontSpec>> asset_fonts;

std::optional<FontSpec> read_asset_font(const std::string& path) {
    // An asset, below the assets root: not a save-area file.
    file_read_note(path);
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // An empty file gets past this test, since only the string stream fails on it, and is left to
    // the JSON checks below.
    if (!in) {
        show_debug_message("font: no file " + path);
        return std::nullopt;
    }
    const std::string text = ss.str();
    bool ok = false;
    nlohmann::json j = json_parse_safe(text, ok);
    // is_object comes first because value() throws on other JSON types. A missing key yields null,
    // which then fails the type tests.
    const bool shaped = ok && j.is_object() && j.value("face", nlohmann::json()).is_string() &&
                        j.value("size", nlohmann::json()).is_number() && j["size"].get<double>() >= 1 &&
                        j["size"].get<double>() <= 1000;
    if (!shaped) {
        show_debug_message("font: " + path + " needs a \"face\" and a \"size\" from 1 to 1000");
        return std::nullopt;
    }
    FontSpec s;
    s.px = std::max(1, int(std::lround(j["size"].get<double>())));
    // A flag that is missing or not a JSON boolean, such as the number 1, counts as false.
    auto flag = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_boolean() && it->get<bool>();
    };
    s.bold = flag("bold");
    s.italic = flag("italic");
    s.family = font_family_for(j["face"].get<std::string>());
    if (s.family.empty()) {
        show_debug_message("font: unknown face " + j["face"].get<std::string>() + " in " + path +
                           ", using Noto Sans");
        s.family = "Noto Sans";
    }
    return s;
}

// Run-time fonts are looked up first; numbers 0 to 999 then go to asset files. Map nodes do not
// move, so the returned pointer survives adding other fonts, but font_delete invalidates it for
// the font removed.
const FontSpec* find_font(int font) {
    if (auto it = fonts.find(font); it != fonts.end()) return &it->second;
    if (font < 0 || font >= first_added_font) return nullptr;
    const std::string path = asset_path(font_asset_file(font));
    auto it = asset_fonts.find(path);
    if (it == asset_fonts.end()) it = asset_fonts.emplace(path, read_asset_font(path)).first;
    return it->second ? &*it->second : nullptr;
}

const FontSpec& spec_of(int font) {
    // find_font gives null for -1, so the default font comes from here.
    static const FontSpec fallback{"Noto Sans", "", 20, false, false, false};
    const FontSpec* s = find_font(font);
    return s ? *s : fallback;
}

Align align_of(int h) { return h == fa_center ? Align::centre : h == fa_right ? Align::right : Align::left; }

// Colour, scale, angle and vertical alignment are left out because they affect only the quad, so
// changing them reuses the same pixels. The text goes last, so a separator character inside it
// cannot be taken for the start of another field.
std::string cache_key(const std::string& text, double sep, double w) {
    return std::to_string(current) + '\x1f' + std::to_string(std::lround(sep)) + '\x1f' +
           std::to_string(std::lround(w)) + '\x1f' + std::to_string(halign) + '\x1f' + text;
}

void draw(double x, double y, const std::string& text, double sep, double w, double xs, double ys,
          double angle) {
    if (text.empty()) return;
    std::string key = cache_key(text, sep, w);
    const AtlasRegion* r = text_cache_find(key);
    if (!r) {
        TextLayout L = text_layout(spec_of(current), text, w, sep);
        r = text_cache_put(key, text_rasterise(L, align_of(halign)));
    }
    double bw = r->w, bh = r->h;
    // Offsets are in unscaled pixels from the anchor: a centred text 100 wide starts at -50, and
    // at xs 2 it spans -100 to 100.
    double ox = halign == fa_center ? -bw / 2 : halign == fa_right ? -bw : 0;
    double oy = valign == fa_middle ? -bh / 2 : valign == fa_bottom ? -bh : 0;
    double rad = angle * 3.14159265358979323846 / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    // Scales and then turns a point about (x, y), so the aligned anchor stays put. At 90 degrees,
    // the point (10, 0) lands on (x, y - 10).
    auto at = [&](double px, double py) {
        px *= xs;
        py *= ys;
        return Pt{x + px * cs + py * sn, y - px * sn + py * cs};
    };
    Pt c[4] = {at(ox, oy), at(ox + bw, oy), at(ox + bw, oy + bh), at(ox, oy + bh)};
    emit_quad(r->tex, c, r->uv, draw_colour_packed());
}

TextLayout measure(const std::string& text, double sep, double w) {
    return text_layout(spec_of(current), text, w, sep);
}
} // namespace

int font_add(const std::string& name_or_path, double size, bool bold, bool italic) {
    FontSpec s;
    s.px = std::max(1, int(std::lround(size)));
    s.bold = bold;
    s.italic = italic;
    std::error_code ec;
    // A name without a slash is taken as a family name even if such a file exists; a file in the
    // working directory needs a form like ./title.ttf.
    if (name_or_path.find('/') != std::string::npos && std::filesystem::is_regular_file(name_or_path, ec)) {
        s.path = name_or_path;
    } else {
        s.family = font_family_for(name_or_path);
        if (s.family.empty()) {
            show_debug_message("font_add: unknown font " + name_or_path + ", using Noto Sans");
            s.family = "Noto Sans";
        }
    }
    // Numbers only go up, so a new font cannot pick up strings cached under a deleted font's
    // number.
    int id = next_font++;
    fonts[id] = s;
    return id;
}

std::string font_asset_file(int font) { return "fonts/font_" + std::to_string(font) + ".json"; }

bool font_exists(int font) { return find_font(font) != nullptr; }

// Only run-time fonts can be deleted; an asset font's number is reported as missing. Deleting the
// current font falls back to the default.
void font_delete(int font) {
    if (!fonts.erase(font)) {
        show_debug_message("font_delete: no font " + std::to_string(font));
        return;
    }
    if (current == font) current = -1;
}

// An unknown number leaves the current font unchanged. Checking an asset number may read its file
// on first use.
void draw_set_font(int font) {
    if (font != -1 && !font_exists(font)) {
        // Once per font: a screen that asks every frame would bury every other line.
        static std::set<int> reported;
        if (reported.insert(font).second)
            show_debug_message("draw_set_font: no font " + std::to_string(font));
        return;
    }
    current = font;
}

int draw_get_font() { return current; }
void draw_set_halign(int h) { halign = h; }
void draw_set_valign(int v) { valign = v; }
int draw_get_halign() { return halign; }
int draw_get_valign() { return valign; }

void draw_text(double x, double y, const std::string& text) { draw(x, y, text, -1, -1, 1, 1, 0); }

void draw_text_transformed(double x, double y, const std::string& text, double xs, double ys, double angle) {
    draw(x, y, text, -1, -1, xs, ys, angle);
}

void draw_text_ext(double x, double y, const std::string& text, double sep, double w) {
    draw(x, y, text, sep, w, 1, 1, 0);
}

void draw_text_ext_transformed(double x, double y, const std::string& text, double sep, double w, double xs,
                               double ys, double angle) {
    draw(x, y, text, sep, w, xs, ys, angle);
}

double string_width(const std::string& text) { return string_width_ext(text, -1, -1); }
double string_height(const std::string& text) { return string_height_ext(text, -1, -1); }
double string_width_ext(const std::string& text, double sep, double w) {
    // Empty text has width 0 without a layout, while string_height_ext still asks the layout for
    // its height.
    return text.empty() ? 0 : measure(text, sep, w).w;
}
double string_height_ext(const std::string& text, double sep, double w) { return measure(text, sep, w).h; }

int text_cache_entries() { return text_cache_count(); }
