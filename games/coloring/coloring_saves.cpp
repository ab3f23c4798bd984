/*
 * Stores each picture's colours in a numbered map file, one number per region under the region's
 * index, and notes progress for all pictures in one shared file. Reading starts from an all-white
 * array and fills in only the values that pass, so callers get a full array whatever the file
 * holds. Writing goes through one map builder, either at once or handed over for later.
 */
#include "games/coloring/coloring_saves.h"

#include <cmath>

#include "core/dlog.h"
#include "core/saved_maps.h"
#include "engine/io/file_text.h"
#include "engine/io/save_area.h"
#include "engine/io/saved_map.h"

std::string coloring_map_file(int numb) { return "./saves/" + std::to_string(numb) + ".map"; }
std::string coloring_thumb_file(int numb) { return "./saves/save_" + std::to_string(numb) + ".png"; }

// An empty result means that save_path refused the name.
std::string coloring_abs(const std::string& rel) {
    std::string out;
    return save_path(rel, out) ? out : std::string();
}

bool coloring_thumb_exists(int numb) { return file_exists(coloring_thumb_file(numb)); }

std::array<int, coloring_regions> coloring_read_map(int numb) {
    std::array<int, coloring_regions> out;
    out.fill(coloring_white);
    const std::string file = coloring_map_file(numb);
    const auto map = SavedMap::load(file);
    if (!map) {
        // A damaged map is kept aside for a look, not overwritten unseen by the next save.
        if (file_exists(file)) {
            file_rename(file, file + ".broken");
            dlog("coloring: " + file + " cannot be read, kept as " + file +
                 ".broken; the picture opens white");
        }
        return out;
    }
    bool damaged = false;
    for (int i = 0; i < coloring_regions; ++i) {
        const auto v = map->get(std::to_string(i));
        // A missing key is no damage: a map saved as empty has none and reads back all white.
        if (!v) continue;
        const double n = v->num;
        // The range is tested in the negative so that NaN, which fails every comparison, counts as
        // damage. Only whole numbers get through, so the cast below loses nothing.
        if (v->kind != SavedMap::Kind::Number || !(n >= 0 && n <= coloring_white) || n != std::floor(n)) {
            damaged = true;
            continue;
        }
        out[i] = static_cast<int>(n);
    }
    if (damaged) dlog("coloring: " + file + " holds values that are no colours, read as white");
    return out;
}

namespace {
SavedMap colour_map(const std::array<int, coloring_regions>& colors, bool empty) {
    SavedMap map;
    if (!empty)
        for (int i = 0; i < coloring_regions; ++i)
            map.set_number(std::to_string(i), colors[i]);
    return map;
}
} // namespace

bool coloring_write_map(int numb, const std::array<int, coloring_regions>& colors, bool empty) {
    return save_map(colour_map(colors, empty), coloring_map_file(numb));
}

void coloring_write_map_later(int numb, const std::array<int, coloring_regions>& colors) {
    // The colours are copied into the map here, so later changes to the caller's array do not
    // reach this save.
    save_map_later(colour_map(colors, false), coloring_map_file(numb));
}

void coloring_note_progress(int numb, int coloured) {
    SavedMap map = SavedMap::load(coloring_progress_file).value_or(SavedMap{});
    const std::string key = std::to_string(numb);
    // The first note for a picture stands: after 12, a later 30 is ignored.
    if (map.exists(key)) return;
    map.set_number(key, coloured);
    save_map(map, coloring_progress_file);
}

void coloring_progress_ensure() {
    if (!SavedMap::load(coloring_progress_file)) save_map(SavedMap{}, coloring_progress_file);
}
