// Saved maps as they come from the disk: the engine's reader, then the game's four maps loaded
// and repaired at start-up from damaged files. What is read must save and read back the same.
#include <cstdlib>

#include "core/global.h"
#include "core/saved_maps.h"
#include "engine/io/saved_map.h"
#include "fuzz/fuzz_support.h"

namespace {
void same_or_die(const SavedMap& a, const SavedMap& b) {
    if (a.keys() != b.keys()) std::abort();
    for (const std::string& k : a.keys()) {
        auto x = a.get(k), y = b.get(k);
        if (!x || !y || x->kind != y->kind || x->text != y->text) std::abort();
        // NaN and the infinities are no JSON numbers; everything else reads back exactly.
        if (x->num == x->num && y->num == y->num && x->num != y->num) std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = fuzz_dir();
    const std::string text = fuzz_text(data, size);
    if (std::optional<SavedMap> m = SavedMap::from_json_text(text)) {
        std::optional<SavedMap> back = SavedMap::from_json_text(m->to_json_text());
        if (!back) std::abort();
        same_or_die(*m, *back);
    }
    for (const char* f : {setting_file, metrica_file, upd_map_file, game_progress_file})
        fuzz_write(dir + "/" + f, data, size);
    get_setting();
    load_game_progress();
    // What start-up made of the files loads again as it was saved.
    for (auto [file, map] : {std::pair{setting_file, &global.setting},
                             {metrica_file, &global.metrica},
                             {upd_map_file, &global.updMap},
                             {game_progress_file, &global.gameProgress}}) {
        std::optional<SavedMap> saved = SavedMap::load(file);
        if (!saved) std::abort();
        same_or_die(*map, *saved);
    }
    return 0;
}
