/*
 * Loads the island's pictures and sounds on request and keeps each handle in a global variable
 * under its name, so a second request returns the same one. Loads not marked manual also go on a
 * queue, which scr_resource_clean empties, freeing each resource and clearing its name. A
 * persistent instance made together with the queue does the last clean when it is destroyed.
 * Failed loads are retried; a plain picture that still fails becomes a gear, a sound gives -1.
 */
#include "worlds/island/chain/island_loader.h"

#include <exception>
#include <optional>
#include <vector>

#include "engine/io/json.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/platform/platform.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/world.h"
#include "services/analytics.h"
#include "shell/sound_streams.h"

namespace {
std::optional<std::deque<IslandResource>> queue;
std::vector<int> run_streams; // every stream opened in this run, manual ones too
// Counts attempts to open a file, retries included; a request answered from a held handle adds
// nothing.
long long reads = 0;
constexpr int retries = 3, retry_ms = 300;

bool is_skeleton_path(const std::string& path) { return path.find(".json") != std::string::npos; }

void report(const char* event, const std::string& name, const std::string& path) {
    if (global.os_type == OS::Android) event_analytics(event, "rname," + name + ",fname," + path);
}

// An empty asset path gives -1, which the caller treats like any failed try.
int open_image(const std::string& path) {
    ++reads;
    sprite_prefetch_learn(path);
    std::string abs = asset_path(path);
    return abs.empty() ? -1 : sprite_add(abs, 1, 0, 0);
}

int open_stream(const std::string& path) {
    ++reads;
    int s = sound_stream_open(path);
    if (s >= 0) run_streams.push_back(s);
    return s;
}

// The run's island resources end with the run: it holds the queue and frees what is on it, and
// every stream the loader opened, when the game shuts down.
struct obj_island_res : Instance {
    obj_island_res() { persistent = true; }
    void on_draw() override {}
    void on_destroy() override {
        // The queue must still exist here: the clean calls island_loaded_res_ensure, which would
        // otherwise create a new holder during the shutdown.
        scr_resource_clean();
        // What is left are mostly manual streams; those the clean has closed are still listed,
        // hence the test.
        for (int s : run_streams)
            if (audio_exists(s)) audio_destroy_stream(s);
        run_streams.clear();
        queue.reset();
    }
};

// kind 1 is a sprite and 2 a stream; the name is kept so that the clean can clear its global.
void push(int kind, int handle, const std::string& name, const std::string& path) {
    island_loaded_res_ensure();
    queue->push_back({kind, handle, name, path});
}

// Gives -1 for a name never loaded or cleared by a clean, as null is no integer. The handle may be
// stale, so callers also check that it exists.
int held(const std::string& name) {
    nlohmann::json v = variable_global_get(name);
    if (!v.is_number_integer()) return -1;
    return v.get<int>();
}

// Opens a stream with the retries; -1 when every try failed.
int stream_with_retries(const std::string& name, const std::string& path) {
    // One try and up to three more, with 300 ms before each, so a missing file can hold the caller
    // for 900 ms.
    int s = open_stream(path);
    for (int retry = 0; s < 0 && retry < retries; ++retry) {
        report("audio_load_error", name, path);
        show_debug_message("AUDIO LOAD ERROR obj! " + name + " file:" + path);
        platform().device().sleep_ms(retry_ms);
        s = open_stream(path);
    }
    if (s >= 0) return s;
    report("audio_fatal_error", name, path);
    show_debug_message("AUDIO LOAD FATAL ERROR obj! " + name + " file:" + path);
    return -1;
}

// A failure is neither queued nor stored, so the next request tries again. A forced load replaces
// the stored handle, while the earlier stream stays on the queue until the clean if it was not
// manual.
int stream_load(const std::string& name, const std::string& path, bool force, bool manual) {
    if (!force) {
        int h = held(name);
        if (h > 0 && audio_exists(h)) return h;
    }
    int s = stream_with_retries(name, path);
    if (s < 0) return -1;
    if (!manual) push(2, s, name, path);
    variable_global_set(name, s);
    return s;
}
} // namespace

// Returning early when the queue exists keeps the run to a single holder instance.
void island_loaded_res_ensure() {
    if (queue) return;
    queue.emplace();
    instance_create<obj_island_res>(0, 0);
}
bool island_loaded_res_exists() { return queue.has_value(); }
std::deque<IslandResource>& island_loaded_res() {
    island_loaded_res_ensure();
    return *queue;
}

// Returns the sprite held under the name unless force is set. Otherwise it loads, centres the
// origin, queues the sprite unless it is manual, and stores it. The retries cover plain pictures
// only; skeleton ones go through load_animation once.
int scr_load_sprite(const std::string& name, const std::string& file, bool force, bool manual) {
    if (!force) {
        int h = held(name);
        if (h >= 0 && sprite_exists(h)) return h;
    }
    const std::string path = "games/island/" + file;
    int spr = -1;
    if (is_skeleton_path(path)) {
        ++reads;
        spr = load_animation(path);
    } else {
        try {
            spr = open_image(path);
            for (int retry = 0; spr < 0 && retry < retries; ++retry) {
                report("sprite_load_error", name, path);
                show_debug_message("SPRITE LOAD ERROR! " + name + " file:" + path);
                platform().device().sleep_ms(retry_ms);
                spr = open_image(path);
            }
        } catch (const std::exception& e) {
            show_debug_message(std::string("island sprite load: ") + e.what());
            // A copy is used because the clean deletes what is queued, and the shared gear has to
            // survive that. Unlike the gear below, this one is stored under the name like a loaded
            // picture.
            spr = sprite_duplicate(spr_gear);
        }
        if (spr < 0) {
            report("sprite_fatal_error", name, path);
            show_debug_message("SPRITE LOAD FATAL ERROR! " + name + " file:" + path);
            // Queued, so the next clean frees it; not cached, so the next request tries again.
            int gear = sprite_duplicate(spr_gear);
            sprite_set_offset(gear, sprite_get_width(gear) / 2, sprite_get_height(gear) / 2);
            push(1, gear, name, path);
            return gear;
        }
    }
    sprite_set_offset(spr, sprite_get_width(spr) / 2, sprite_get_height(spr) / 2);
    if (!manual) push(1, spr, name, path);
    variable_global_set(name, spr);
    return spr;
}

int scr_load_stream(const std::string& name, const std::string& file, bool force, bool manual) {
    return stream_load(name, "games/island/sound/" + file, force, manual);
}

int scr_load_stream_loc(const std::string& name, const std::string& file, bool force, bool manual) {
    const std::string path = global.current_mod + "/island/sound/" + file;
    // Checked before the file test, so a voice already open needs no look at the disk; stream_load
    // is then told to skip its own check.
    if (!force) {
        int h = held(name);
        if (h > 0 && audio_exists(h)) return h;
    }
    // A voice absent from the current mod returns -1 straight away, without the retries and their
    // waits.
    if (!sound_file_exists(path)) {
        show_debug_message("scr_load_stream_loc: no voice " + path);
        return -1;
    }
    return stream_load(name, path, true, manual);
}

int scr_resource_clean() {
    island_loaded_res_ensure();
    while (!queue->empty()) {
        // Copied, because pop_front destroys the entry while its handle and name are still needed.
        IslandResource r = queue->front();
        queue->pop_front();
        // A freed name's stream is reached by nothing: closing it (which stops its sounds) keeps
        // the streams from piling up barge after barge.
        if (r.kind == 1)
            delete_sprite(r.handle);
        else if (audio_exists(r.handle))
            audio_destroy_stream(r.handle);
        // With the name cleared, island_resource returns -1 and the next load opens the file
        // afresh.
        variable_global_set(r.name, nullptr);
    }
    return 0;
}

int island_resource(const std::string& name) { return held(name); }
// True for a name never set and for one a clean has set to null.
bool island_resource_undefined(const std::string& name) {
    return !variable_global_exists(name) || variable_global_get(name).is_null();
}
long long island_loader_reads() { return reads; }
