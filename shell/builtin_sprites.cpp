#include "shell/builtin_sprites.h"

#include <unordered_map>

#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/skeleton/skeleton_sprite.h"

namespace {
// Kept by name for the assets root they were read from: a run under another root (a test's
// copy of the pack) reads its own files. Drawing asks every frame, so the check builds nothing.
std::unordered_map<std::string, int>& cache() {
    static std::unordered_map<std::string, int> c;
    static std::string root;
    if (root != assets_root()) {
        c.clear();
        root = assets_root();
    }
    return c;
}

// A kept sprite survives while it exists; one deleted by someone else is read again.
int cached(const std::string& key) {
    auto it = cache().find(key);
    return it != cache().end() && sprite_exists(it->second) ? it->second : -1;
}
} // namespace

int builtin_sprite(const std::string& name, int frames) {
    if (int hit = cached(name); hit >= 0) return hit;
    const std::string path = asset_path("sprites/" + name + ".png");
    int spr = sprite_add(path, frames > 1 ? frames : 1, 0, 0);
    if (!sprite_exists(spr)) {
        show_debug_message("built-in sprite missing: " + name);
        spr = spr_gear;
    } else {
        sprite_set_offset(spr, sprite_get_width(spr) / 2.0, sprite_get_height(spr) / 2.0);
        // Kept for the run, but its pixels only while it is drawn: read again when it comes back.
        sprite_set_reloadable(spr, path);
    }
    cache()[name] = spr;
    return spr;
}

int builtin_skeleton(const std::string& name) {
    if (int hit = cached(name); hit >= 0) return hit;
    bool ok = false;
    int spr = sprite_add_skeleton(asset_path("sprites/" + name + ".json"), &ok);
    if (!ok || !sprite_exists(spr)) {
        if (sprite_exists(spr)) sprite_delete(spr);
        show_debug_message("built-in skeleton missing: " + name);
        spr = skeleton_fake;
    }
    cache()[name] = spr;
    return spr;
}
