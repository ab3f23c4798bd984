#include "core/sprite_loading.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/io/json.h"

#include "core/global.h"
#include "core/obj_load_notice.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/gfx/surface.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/room.h"
#include "engine/skeleton/skeleton_load.h"
#include "engine/skeleton/skeleton_sprite.h"

namespace {
long long reads = 0;

// The pictures each room loaded in its first frames, in order, to announce at its next entry:
// those its last two entries both loaded. A room that picks its pictures by chance (the ride's
// theme) then announces only what it always loads, not every picture it ever drew, which the
// decode cache would hold for nothing.
constexpr long long learned_frames = 120;
struct Entry {
    std::vector<std::string> files;
    std::unordered_set<std::string> seen;
};
struct Learned {
    Entry older, last, now; // two entries that loaded anything, and the one going on
    int entries = 0;        // of older and last that hold one
    // The entry going on is over. One that loaded nothing changes nothing: names kept loaded
    // across a restart must not empty the list.
    void close() {
        if (now.files.empty()) return;
        older = std::move(last);
        last = std::move(now);
        now = Entry{};
        entries = std::min(entries + 1, 2);
    }
    std::vector<std::string> announced() const {
        if (entries < 2) return last.files;
        std::vector<std::string> out;
        for (const std::string& f : last.files)
            if (older.seen.count(f)) out.push_back(f);
        return out;
    }
};
// By room name: test games register their rooms afresh.
std::unordered_map<std::string, Learned>& learned() {
    static std::unordered_map<std::string, Learned> m;
    return m;
}
int learning_room = -1;
long long learning_since = 0, learning_change = -1;

std::unordered_map<std::string, std::function<std::vector<std::string>()>>& declared() {
    static std::unordered_map<std::string, std::function<std::vector<std::string>()>> m;
    return m;
}

void learn(const std::string& path) {
    Learned& l = learned()[room_get_name(room)];
    if (room != learning_room || engine_room_changes() != learning_change) {
        learning_room = room, learning_since = engine_frame_count(), learning_change = engine_room_changes();
        l.close();
    }
    if (engine_frame_count() - learning_since > learned_frames) return;
    if (l.now.seen.insert(path).second) l.now.files.push_back(path);
}

// Names the loaders wrote, by the sprite they hold, so a deletion can clear them.
std::unordered_map<int, std::unordered_set<std::string>>& names_by_sprite() {
    static std::unordered_map<int, std::unordered_set<std::string>> m;
    return m;
}

bool is_skeleton_path(const std::string& path) { return path.find(".json") != std::string::npos; }

bool is_placeholder(int spr) { return spr == spr_gear || spr == skeleton_fake; }

// The sprite handle a by-name value holds, or -1 for anything else kept under the name.
int as_handle(const nlohmann::json& v) {
    if (!v.is_number()) return -1;
    double d = v.get<double>();
    if (!(d >= 0 && d <= 2147483647.0) || d != static_cast<int>(d)) return -1;
    return static_cast<int>(d);
}

// A hit: the name holds a value that still names a sprite.
int cache_lookup(const std::string& name) {
    if (!variable_global_exists(name)) return -1;
    int spr = as_handle(variable_global_get(name));
    return spr >= 0 && sprite_exists(spr) ? spr : -1;
}

void cache_store(const std::string& name, int spr) {
    if (int old = as_handle(variable_global_get(name)); old >= 0) names_by_sprite()[old].erase(name);
    variable_global_set(name, spr);
    names_by_sprite()[spr].insert(name);
}

int load_image(const std::string& path, int frames) {
    ++reads;
    learn(path);
    std::string abs = asset_path(path);
    if (abs.empty()) return -1;
    return sprite_add(abs, frames > 1 ? frames : 1, 0, 0);
}

// Fills a copy of the template from the file. The copy changes only when the whole file was
// read, so a failed read leaves it the empty template.
bool read_skeleton(int copy, const std::string& path) {
    ++reads;
    learn(path);
    std::string abs = asset_path(path);
    return !abs.empty() && sprite_replace_skeleton(copy, abs);
}

bool has_skeleton(int spr) { return sprite_is_skeletal(spr) && sprite_get_skeleton(spr) != nullptr; }

void centre_origin(int spr) {
    sprite_set_offset(spr, sprite_get_width(spr) / 2.0, sprite_get_height(spr) / 2.0);
}

// Up to five reads into a copy of the template; the line goes before each of the reads 3 to 5.
int load_skeleton_retrying(const std::string& path, const std::string& retry_line) {
    int copy = sprite_duplicate(spr_sprite_kind_spine_mesh);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        if (attempt >= 3) show_debug_message(retry_line);
        if (read_skeleton(copy, path) && has_skeleton(copy)) return copy;
    }
    sprite_delete(copy);
    return -1;
}
} // namespace

int loadSprite(const std::string& path, const std::string& name) {
    if (int hit = cache_lookup(name); hit >= 0) return hit;
    int spr;
    if (is_skeleton_path(path)) {
        // Used whatever the read left in it: at worst the empty template.
        spr = sprite_duplicate(spr_sprite_kind_spine_mesh);
        read_skeleton(spr, path);
    } else {
        spr = load_image(path, 1);
    }
    if (!sprite_exists(spr)) {
        show_load_notice("sprite load error: " + path);
        cache_store(name, spr_gear);
        return spr_gear;
    }
    centre_origin(spr);
    cache_store(name, spr);
    global.load_res.push_back(spr);
    return spr;
}

int load_sprite(const std::string& name) { return spr_error; }

int load_sprite(const std::string& name, const std::string& filename, bool force_load, int v_strip,
                std::optional<double> xoffset, std::optional<double> yoffset) {
    int spr = force_load ? -1 : cache_lookup(name);
    bool loaded = false;
    if (spr < 0) {
        loaded = true;
        if (is_skeleton_path(filename)) {
            spr = load_skeleton_retrying(filename, "SPRITE LOAD ERROR! " + name + " file:" + filename);
            if (spr < 0) {
                show_debug_message("SPRITE LOAD FATAL ERROR! " + name + " file:" + filename);
                spr = skeleton_fake;
            }
        } else {
            int frames = v_strip > 1 ? v_strip : 1;
            spr = load_image(filename, frames);
            for (int retry = 0; retry < 5 && spr < 0; ++retry)
                spr = load_image(filename, frames);
            if (spr < 0) {
                spr = sprite_duplicate(spr_error);
                show_debug_message("Error loading sprite: " + filename);
            }
        }
    }
    if (xoffset && yoffset)
        sprite_set_offset(spr, *xoffset, *yoffset);
    else
        centre_origin(spr);
    cache_store(name, spr);
    if (loaded) global.load_res.push_back(spr);
    return spr;
}

int add_sprite(const std::string& path, std::optional<double> xoffset, std::optional<double> yoffset) {
    if (is_skeleton_path(path)) {
        int spr = load_skeleton_retrying(path, "sprite load error: " + path);
        if (spr >= 0) return spr;
        show_debug_message("sprite load error: " + path);
        return skeleton_fake;
    }
    int spr = -1;
    for (int attempt = 0; attempt < 3 && spr < 0; ++attempt)
        spr = load_image(path, 1);
    if (spr < 0) {
        show_debug_message("Sprite not loaded! Path: " + path);
        return noone;
    }
    if (xoffset && yoffset)
        sprite_set_offset(spr, *xoffset, *yoffset);
    else
        centre_origin(spr);
    return spr;
}

int load_animation(const std::string& path) {
    int copy = sprite_duplicate(spr_sprite_kind_spine_mesh);
    for (int attempt = 0; attempt < 3; ++attempt)
        if (read_skeleton(copy, path) && has_skeleton(copy)) return copy;
    sprite_delete(copy);
    return skeleton_fake;
}

int screen_to_sprite() {
    if (!surface_exists(application_surface)) return -1;
    // A straight copy of the last drawn frame, alpha included.
    int w = surface_get_width(application_surface), h = surface_get_height(application_surface);
    int spr = sprite_create_from_surface(application_surface, 0, 0, w, h, w / 2.0, h / 2.0);
    if (spr < 0) return -1;
    global.load_res.push_back(spr);
    return spr;
}

void FreeRes() {
    std::vector<int> queue;
    queue.swap(global.load_res);
    for (int spr : queue) {
        if (is_placeholder(spr) || !sprite_exists(spr)) continue;
        sprite_delete(spr);
        names_by_sprite().erase(spr);
    }
}

void sprite_delete_safe(int spr) {
    if (is_placeholder(spr) || !sprite_exists(spr)) return;
    sprite_delete(spr);
    auto it = names_by_sprite().find(spr);
    if (it == names_by_sprite().end()) return;
    for (const std::string& name : it->second) {
        if (as_handle(variable_global_get(name)) == spr) variable_global_set(name, -1);
    }
    names_by_sprite().erase(it);
}

void delete_sprite(int spr) { sprite_delete_safe(spr); }

int named_sprite(const std::string& name) { return cache_lookup(name); }

long long sprite_loader_reads() { return reads; }

void sprite_prefetch(const std::string& path) {
    const std::string abs = asset_path(path);
    if (abs.empty()) return;
    if (is_skeleton_path(path))
        skeleton_decode_ahead(abs);
    else
        sprite_decode_ahead(abs);
}

void sprite_prefetch_learn(const std::string& path) { learn(path); }

void sprite_prefetch_room_declare(const std::string& room_name,
                                  std::function<std::vector<std::string>()> files) {
    declared()[room_name] = std::move(files);
}

void sprite_prefetch_room(int r) {
    if (auto d = declared().find(room_get_name(r)); d != declared().end() && d->second)
        for (const std::string& path : d->second())
            sprite_prefetch(path);
    auto it = learned().find(room_get_name(r));
    if (it == learned().end()) return;
    // The room's entry going on, if any, counts as over: it is left or restarted now.
    if (r != room) it->second.close();
    for (const std::string& path : it->second.announced())
        sprite_prefetch(path);
}
