#include "engine/gfx/font_faces.h"
#include "engine/io/file_reads.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/gfx/utf8.h"
#include "engine/io/debug.h"

namespace gfx_internal {
namespace {
const char* font_dirs[] = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                           "/usr/share/fonts/truetype/dejavu"};

struct Face {
    std::string regular, bold, italic, bold_italic;
    int index = 0; // face in a collection
};

const std::map<std::string, Face>& families() {
    static const std::map<std::string, Face> f = {
        {"Noto Sans",
         {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"}},
        {"Noto Serif",
         {"NotoSerif-Regular.ttf", "NotoSerif-Bold.ttf", "NotoSerif-Italic.ttf", "NotoSerif-BoldItalic.ttf"}},
        {"DejaVu Sans",
         {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}},
    };
    return f;
}

enum class Script { common, latin, arabic, hebrew, devanagari, thai, cjk };

struct ScriptFace {
    Script script;
    Face face;
    const char* hb_script;
    bool rtl;
};

// The fallback chain, in the order faces are tried when none covers a text whole.
const std::vector<ScriptFace>& script_faces() {
    static const std::vector<ScriptFace> f = {
        {Script::arabic, {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "", ""}, "Arab", true},
        {Script::hebrew, {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", "", ""}, "Hebr", true},
        {Script::devanagari,
         {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "", ""},
         "Deva",
         false},
        {Script::thai, {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "", ""}, "Thai", false},
        {Script::cjk, {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "", "", 2}, "Hani", false},
    };
    return f;
}

Script script_of(char32_t c) {
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return Script::arabic;
    if (c >= 0x0590 && c <= 0x05FF) return Script::hebrew;
    if (c >= 0x0900 && c <= 0x097F) return Script::devanagari;
    if (c >= 0x0E00 && c <= 0x0E7F) return Script::thai;
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF))
        return Script::cjk;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F) ||
        (c >= 0x370 && c <= 0x52F))
        return Script::latin;
    return Script::common;
}

std::string find_file(const std::string& name) {
    if (name.empty()) return "";
    for (const char* d : font_dirs) {
        std::error_code ec;
        auto p = std::filesystem::path(d) / name;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return "";
}

struct Key {
    std::string path;
    int index, px; // px 0: one face serves every size
    bool operator<(const Key& o) const { return std::tie(path, index, px) < std::tie(o.path, o.index, o.px); }
};
struct OpenFont {
    TTF_Font* font = nullptr;
    int px = 0;         // the size it is set to now
    long long used = 0; // the frame it last served a text in
};
// Never torn down with the statics, so the faces stay reachable.
std::map<Key, OpenFont>& open_fonts = *new std::map<Key, OpenFont>;

// A face keeps its own copy of much of its file's tables: 2.5 MB for the CJK collection, 0.2 MB for
// Noto Sans, and one language's dialog texts alone take half a dozen sizes. A large file gets one
// face resized as texts ask; a small one gets a face per size, whose glyphs stay cached (resizing
// drops them, and drawing them again tripled the cost of the language screen's texts).
constexpr std::uintmax_t shared_face_bytes = 4u << 20;

bool one_face_for_all_sizes(const std::string& path) {
    static std::map<std::string, bool>& known = *new std::map<std::string, bool>;
    auto it = known.find(path);
    if (it != known.end()) return it->second;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return known[path] = !ec && size >= shared_face_bytes;
}

TTF_Font* open(const std::string& path, int index, int px) {
    if (path.empty()) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    Key k{path, index, one_face_for_all_sizes(path) ? 0 : px};
    auto it = open_fonts.find(k);
    if (it == open_fonts.end()) {
        file_read_note(path);
        TTF_Font* f = TTF_OpenFontIndex(path.c_str(), px, index);
        if (!f) show_debug_message("font: cannot open " + path + ": " + TTF_GetError());
        // A failure is remembered too, so it is reported once.
        it = open_fonts.emplace(k, OpenFont{f, px}).first;
    }
    it->second.used = gfx_frame_number();
    return it->second.font;
}

// Resizing keeps the face's tables and drops only its glyph cache.
void set_size(TTF_Font* font, int px) {
    for (auto& [k, f] : open_fonts) {
        if (f.font != font) continue;
        if (f.px != px) {
            if (TTF_SetFontSize(font, px) != 0)
                show_debug_message("font: cannot set " + k.path + " to " + std::to_string(px) +
                                   " px: " + TTF_GetError());
            f.px = px;
        }
        return;
    }
}

// The file of a face for the wanted weight and slant; a missing slant is made by the renderer.
std::string face_file(const Face& f, bool bold, bool italic, bool& synth_italic, bool& synth_bold) {
    synth_italic = synth_bold = false;
    std::string file;
    if (bold && italic) file = find_file(f.bold_italic);
    if (file.empty() && italic && !bold) file = find_file(f.italic);
    if (file.empty() && bold) {
        file = find_file(f.bold);
        synth_italic = italic && !file.empty();
    }
    if (file.empty()) {
        file = find_file(f.regular);
        synth_italic = italic;
        synth_bold = bold;
    }
    return file;
}

// A face of the fallback chain, opened only when the chain reaches it: every face opened keeps its
// own tables, megabytes for the CJK collection.
struct Candidate {
    const Face* face = nullptr; // null: `path` is the caller's own file
    std::string path;
    const char* hb_script;
    bool rtl;
    int style = 0;
    TTF_Font* font = nullptr;

    void open_for(const FontSpec& spec) {
        if (!face) {
            font = open(path, 0, spec.px);
            return;
        }
        bool si = false, sb = false;
        std::string file = face_file(*face, spec.bold, spec.italic, si, sb);
        style = (si ? TTF_STYLE_ITALIC : 0) | (sb ? TTF_STYLE_BOLD : 0) |
                (spec.underline ? TTF_STYLE_UNDERLINE : 0);
        font = open(file, face->index, spec.px);
    }
};

Candidate make(const Face& face, const char* hb, bool rtl) { return {&face, "", hb, rtl}; }
} // namespace

ChosenFont font_for_text(const FontSpec& spec, const std::string& utf8) {
    std::u32string cps = utf8_decode(utf8);
    // The first letter of a script with its own face decides which face is tried first.
    Script main = Script::latin;
    for (char32_t c : cps) {
        Script s = script_of(c);
        if (s != Script::common && s != Script::latin) {
            main = s;
            break;
        }
    }
    std::vector<Candidate> chain;
    for (const auto& sf : script_faces())
        if (sf.script == main) chain.push_back(make(sf.face, sf.hb_script, sf.rtl));
    if (!spec.path.empty()) {
        int style = (spec.italic ? TTF_STYLE_ITALIC : 0) | (spec.bold ? TTF_STYLE_BOLD : 0) |
                    (spec.underline ? TTF_STYLE_UNDERLINE : 0);
        chain.push_back({nullptr, spec.path, "Latn", false, style});
    }
    auto fam = families().find(spec.family);
    if (fam == families().end()) fam = families().find("Noto Sans");
    chain.push_back(make(fam->second, "Latn", false));
    for (const auto& sf : script_faces())
        if (sf.script != main) chain.push_back(make(sf.face, sf.hb_script, sf.rtl));
    chain.push_back(make(families().at("DejaVu Sans"), "Latn", false));

    Candidate* best = nullptr;
    size_t best_cover = 0;
    for (auto& c : chain) {
        c.open_for(spec);
        if (!c.font) continue;
        size_t cover = 0, needed = 0;
        for (char32_t cp : cps) {
            if (cp <= 0x20 || cp == 0x200C || cp == 0x200D) continue;
            ++needed;
            if (TTF_GlyphIsProvided32(c.font, Uint32(cp))) ++cover;
        }
        if (!best || cover > best_cover) {
            best = &c;
            best_cover = cover;
        }
        if (cover == needed) break;
    }
    ChosenFont out;
    if (!best) return out;
    out.font = best->font;
    out.rtl = best->rtl;
    out.px = spec.px;
    out.style = best->style;
    out.script = best->hb_script;
    font_apply(out);
    return out;
}

void font_apply(const ChosenFont& chosen) {
    if (!chosen.font) return;
    set_size(chosen.font, chosen.px);
    TTF_SetFontStyle(chosen.font, chosen.style);
    TTF_SetFontScriptName(chosen.font, chosen.script);
    TTF_SetFontDirection(chosen.font, chosen.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

void fonts_close_idle(long long before) {
    for (auto it = open_fonts.begin(); it != open_fonts.end();) {
        if (it->second.font && it->second.used < before) {
            TTF_CloseFont(it->second.font);
            it = open_fonts.erase(it);
        } else {
            ++it;
        }
    }
}

int fonts_open_count() {
    int n = 0;
    for (auto& [k, f] : open_fonts)
        n += f.font != nullptr;
    return n;
}

int fonts_open_count(const std::string& file_name) {
    int n = 0;
    for (auto& [k, f] : open_fonts)
        n += f.font && std::filesystem::path(k.path).filename() == file_name;
    return n;
}

std::string font_family_for(const std::string& name) {
    std::string n;
    for (char ch : name)
        n += char(std::tolower(static_cast<unsigned char>(ch)));
    static const std::map<std::string, std::string> aliases = {
        {"noto sans", "Noto Sans"},     {"roboto", "Noto Sans"},   {"sans", "Noto Sans"},
        {"sans-serif", "Noto Sans"},    {"arial", "Noto Sans"},    {"helvetica", "Noto Sans"},
        {"noto serif", "Noto Serif"},   {"serif", "Noto Serif"},   {"times", "Noto Serif"},
        {"dejavu sans", "DejaVu Sans"}, {"dejavu", "DejaVu Sans"},
    };
    auto it = aliases.find(n);
    return it == aliases.end() ? "" : it->second;
}
} // namespace gfx_internal
