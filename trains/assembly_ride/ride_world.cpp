/*
 * Gives the ride's objects one place to find each other and to share rules for pictures, sounds
 * and time. The instance lookups remember an id rather than a pointer and look it up again on each
 * call, so a destroyed instance leads to a new search. Their callers must be ready for null.
 */
#include "trains/assembly_ride/ride_world.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/global.h"
#include "core/mtObj.h"
#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "engine/io/debug.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_pedal.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_segment.h"

namespace {
// The one instance of a type, remembered by id between lookups.
template <class T> T* the_one(int& id) {
    // The remembered id is tried first; the search runs only when that fails, and its result, or
    // noone, replaces the id.
    if (auto* t = instance_get_as<T>(id)) return t;
    T* t = instance_find<T>();
    id = t ? t->id : noone;
    return t;
}
} // namespace

obj_vagons_controller* ride_ctrl() {
    static int id = noone;
    return the_one<obj_vagons_controller>(id);
}
obj_helper_vagons_controller* ride_hints() {
    static int id = noone;
    return the_one<obj_helper_vagons_controller>(id);
}
obj_pedal* ride_pedal() {
    static int id = noone;
    return the_one<obj_pedal>(id);
}
obj_we_we_tros* ride_handle() {
    static int id = noone;
    return the_one<obj_we_we_tros>(id);
}

obj_vagon* ride_loco() {
    if (obj_vagons_controller* c = ride_ctrl(); c && !c->vagons.empty())
        if (auto* l = instance_get_as<obj_vagon>(c->vagons.front())) return l;
    // Without a controller, or with an empty or stale front entry in its list, the first live car
    // for which is_main() holds is taken instead.
    obj_vagon* out = nullptr;
    each_live<obj_vagon>([&](obj_vagon& v) {
        if (!out && v.is_main()) out = &v;
    });
    return out;
}

obj_bg_el* ride_first_segment() {
    // The ride's first segment is never destroyed while the ride lasts.
    static int id = noone;
    // An id left from an earlier ride may name another segment by now, so it counts only while
    // is_first is set.
    if (auto* s = instance_get_as<obj_bg_el>(id); s && s->is_first) return s;
    obj_bg_el* s = instance_find<obj_bg_el>();
    id = s ? s->id : noone;
    return s;
}

double ride_view_right() { return global.view_x + global.game_width; }
double ride_view_bottom() { return global.view_y + global.game_height; }

double ride_train_depth() {
    if (obj_vagon* l = ride_loco()) return l->depth;
    return 96;
}

// Rounds to the nearest frame: at a room_speed of 60, 0.02 seconds is 1.2 and gives 1 frame.
int ride_frames(double seconds) { return static_cast<int>(std::lround(seconds * room_speed)); }
int ride_idle_frames() { return ride_frames(global.afk_time_help); }

void ride_free_picture(int spr) {
    if (spr < 0) return;
    sprite_delete_safe(spr);
    auto& q = global.load_res;
    // The handle may be queued more than once, so all its entries go.
    q.erase(std::remove(q.begin(), q.end(), spr), q.end());
}

void ride_announce_theme(int theme) {
    for (const RidePicture& p : ride_theme_pictures(theme))
        if (named_sprite(p.sprite) < 0) sprite_prefetch(p.file);
}

namespace {
// Accepts the bare name or a path ending in it after a slash: "a/hello" matches "hello", "xhello"
// does not. The size test comes first, so the index of the slash cannot fall below zero.
bool name_matches(const std::string& player, const std::string& name) {
    if (player == name) return true;
    return player.size() > name.size() &&
           player.compare(player.size() - name.size(), name.size(), name) == 0 &&
           player[player.size() - name.size() - 1] == '/';
}
} // namespace

int ride_voice(const std::string& name) {
    voicePlay(name);
    int id = noone;
    with<obj_snd>([&](obj_snd& s) {
        // If several players carry the name, the last one visited is returned.
        if (s.voice && s.name == name) id = s.id;
    });
    return id;
}

int ride_sound(const std::string& name, bool loop) {
    sndPlay(name, loop);
    int id = noone;
    with<obj_snd>([&](obj_snd& s) {
        if (!s.voice && s.name == name) id = s.id;
    });
    return id;
}

void ride_stop_player(int& player) {
    if (auto* s = instance_get_as<obj_snd>(player)) event_user(*s, 0);
    player = -1;
}

bool ride_voice_playing(const std::string& name) {
    bool found = false;
    each_live<obj_snd>([&](obj_snd& s) { found = found || (s.voice && name_matches(s.name, name)); });
    return found;
}

void ride_release_finger(mtObj& r) {
    // The finger's number is copied and the handler run before the fields are cleared, so the
    // handler still sees which finger was holding.
    const int dev = r.mt_devId_p;
    r.on_mt_global_release(dev);
    r.mt_devId_p = -1;
    r.mt_over = false;
}

void ride_fail(const std::string& event, const std::string& what) {
    show_debug_message(event + ": " + what);
    platform().analytics().event(event);
    // A negative rm_main_menu means no menu room is set, so the room is looked up by name.
    const int menu = global.rm_main_menu >= 0 ? global.rm_main_menu : room_id("rm_menu");
    room_goto_ext(menu, 1, true);
}
