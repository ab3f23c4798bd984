#include "shell/builtin_sprites.h"

#include <unordered_map>

#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/skeleton/skeleton_sprite.h"

namespace {
std::unordered_map<std::string, int>& cache() {
    static std::unordered_map<std::string, int> c;
    return c;
}

// A kept sprite survives while it exists; one deleted by someone else is read again.
int cached(const std::string& key) {
    auto it = cache().find(key);
    return it != cache().end() && sprite_exists(it->second) ? it->second : -1;
}
} // namespace

// Kept by file path, not by name: a run under another assets root reads its own files.
int builtin_sprite(const std::string& name, int frames) {
    const std::string path = asset_path("sprites/" + name + ".png");
    if (int hit = cached(path); hit >= 0) return hit;
    int spr = sprite_add(path, frames > 1 ? frames : 1, 0, 0);
    if (!sprite_exists(spr)) {
        show_debug_message("built-in sprite missing: " + name);
        spr = spr_gear;
    } else {
        sprite_set_offset(spr, sprite_get_width(spr) / 2.0, sprite_get_height(spr) / 2.0);
        // Kept for the run, but its pixels only while it is drawn: read again when it comes back.
        sprite_set_reloadable(spr, path);
    }
    cache()[path] = spr;
    return spr;
}

int builtin_skeleton(const std::string& name) {
    const std::string path = asset_path("sprites/" + name + ".json");
    if (int hit = cached(path); hit >= 0) return hit;
    bool ok = false;
    int spr = sprite_add_skeleton(path, &ok);
    if (!ok || !sprite_exists(spr)) {
        if (sprite_exists(spr)) sprite_delete(spr);
        show_debug_message("built-in skeleton missing: " + name);
        spr = skeleton_fake;
    }
    cache()[path] = spr;
    return spr;
}
