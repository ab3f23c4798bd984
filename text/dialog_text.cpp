/*
 * Looks up dialog texts by key and renders a fixed set of them into global.spr_text. The key and
 * value lists are parallel, index by index, because both are filled in the order of
 * dialog_text_rows. A language change therefore refills the values alone. The sprites do not
 * follow by themselves: spr_text_free has to run first and set_spr_text after it, because
 * rendering overwrites the old ids.
 */
#include "text/dialog_text.h"

#include <optional>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/io/debug.h"
#include "engine/runtime/world.h"
#include "services/obj_app_services.h"
#include "text/dialog_text_table.h"
#include "text/text_to_sprite.h"

namespace {
// An unknown code falls back to the English column, so the result can index a row's values without
// a further check.
int column_of(const std::string& lang) {
    for (int i = 0; i < dialog_text_lang_count; ++i)
        if (lang == dialog_text_langs[i]) return i;
    return dialog_text_english;
}

void fill_values(std::vector<std::string>& loc_val) {
    const int col = column_of(global.current_mod);
    loc_val.clear();
    for (const DialogTextRow& row : dialog_text_rows)
        loc_val.emplace_back(row.values[col]);
}

struct SprTextEntry {
    int entry;
    const char* key;     // looked up; nullptr for a fixed English text
    const char* line2;   // a second looked-up line, or nullptr
    // Must be set whenever key is null, since set_spr_text then builds its string from it.
    const char* literal; // the fixed text when there is no key
    double size, width;
    std::optional<double> fit_h; // fitted into width x fit_h
};

// clang-format off
const SprTextEntry spr_text_entries[] = {
    {6,  "rate_us",        nullptr,   nullptr,                   26, 200, 100},
    {7,  "ok",             nullptr,   nullptr,                   36, 250, std::nullopt},
    {8,  "no_internet",    nullptr,   nullptr,                   24, 400, std::nullopt},
    {10, "leave_feedback", nullptr,   nullptr,                   26, 200, 100},
    {11, "like_game",      "rate_it", nullptr,                   32, 500, 120},
    {14, "exit",           nullptr,   nullptr,                   42, 400, std::nullopt},
    {17, nullptr,          nullptr,   "retry download",          26, 200, std::nullopt},
    {18, nullptr,          nullptr,   "start en language",       26, 200, std::nullopt},
    {19, nullptr,          nullptr,   "select another language", 26, 200, std::nullopt},
    {20, "no_internet",    nullptr,   nullptr,                   32, 800, std::nullopt},
};
// clang-format on
constexpr int style = 6;
} // namespace

void qel_scr_loc_text(std::vector<std::string>& loc_key, std::vector<std::string>& loc_val) {
    loc_key.clear();
    for (const DialogTextRow& row : dialog_text_rows)
        loc_key.emplace_back(row.key);
    fill_values(loc_val);
}

void qel_scr_change_loc(std::vector<std::string>& loc_val) { fill_values(loc_val); }

std::string dialog_text(const std::string& key) {
    // The built-in table is also read when the app services exist but their key list is still
    // empty. Once the list is filled, a key it lacks ends in the message below and is not tried in
    // the table.
    if (auto* app = instance_find<obj_app_services>(); app && !app->loc_key.empty()) {
        // Both sizes bound the loop, so keys without a matching value are not read past the end of
        // loc_val.
        for (size_t i = 0; i < app->loc_key.size() && i < app->loc_val.size(); ++i)
            if (app->loc_key[i] == key) return app->loc_val[i];
    } else {
        const int col = column_of(global.current_mod);
        for (const DialogTextRow& row : dialog_text_rows)
            if (key == row.key) return row.values[col];
    }
    show_debug_message("dialog text: no key " + key);
    return "";
}

void set_spr_text() {
    for (const SprTextEntry& e : spr_text_entries) {
        std::string text = e.key ? dialog_text(e.key) : e.literal;
        // The second line is joined on before rendering, so fitting applies to both together:
        // entry 11 starts at size 32 and must fit 500 x 120 as a whole.
        if (e.line2) text += "\n" + dialog_text(e.line2);
        // Entry 6 has a fit_h and shrinks from 26 until it fits 200 x 100; entry 7 has none and is
        // rendered once at 36, wrapped at 250.
        global.spr_text[e.entry] = e.fit_h ? qel_resize(e.size, text, style, e.width, *e.fit_h)
                                           : _text_to_sprite(text, e.size, style, e.width);
    }
    // Rendering leaves the origin at the centre of the visible letters; this moves it to the
    // centre of the whole picture.
    for (const SprTextEntry& e : spr_text_entries)
        text_sprite_align(global.spr_text[e.entry], 1, 1);
}

void spr_text_free() {
    for (int& spr : global.spr_text) {
        if (spr >= 0) sprite_delete_safe(spr);
        // The reset keeps a second call from freeing the same id again.
        spr = -1;
    }
}

int spr_text_entry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(global.spr_text.size())) return -1;
    return global.spr_text[entry];
}
