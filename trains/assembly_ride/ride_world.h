#pragma once
// Lookups and small shared rules of the passenger ride.
#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/world.h"

struct obj_vagons_controller;
struct obj_helper_vagons_controller;
struct obj_pedal;
struct obj_we_we_tros;
struct obj_vagon;
struct obj_bg_el;

obj_vagons_controller* ride_ctrl();
obj_helper_vagons_controller* ride_hints();
obj_pedal* ride_pedal();
obj_we_we_tros* ride_handle();
obj_vagon* ride_loco(); // the car whose target is "main"
obj_bg_el* ride_first_segment();

// Visits the live instances of a type in creation order, for loops that neither create nor
// destroy instances (cheaper than with<>, which the ride's per-frame lookups would make slow).
template <class T, class F> void each_live(F&& f) {
    for (auto& p : world().list)
        if (!p->destroyed())
            if (auto* t = dynamic_cast<T*>(p.get())) f(*t);
}

double ride_view_right();  // view_x + game_width
double ride_view_bottom(); // view_y + game_height
// Depth of the train (96), read from the locomotive.
double ride_train_depth();
// Seconds of the game as frames.
int ride_frames(double seconds);
// The idle time of the hints (afk_time_help seconds), in frames.
int ride_idle_frames();

// Deletes a picture shared by name, clearing its cache entry and its place in the room's load
// queue, so that nothing later draws or frees the stale handle.
void ride_free_picture(int spr);
// Decodes ahead the theme's pictures not yet loaded: the ones it shares with the stretch in view
// (the tunnel) would sit decoded and never be taken.
void ride_announce_theme(int theme);

// A voice through voicePlay; the player's id even when it plays silently (-4 when none was made).
int ride_voice(const std::string& name);
// An effect through sndPlay; the player's id even when it plays silently (sound off).
int ride_sound(const std::string& name, bool loop = false);
// Stops a player without its callback; it then goes and gives back its stream. Clears the id.
void ride_stop_player(int& player);
// Whether a voice player of that name exists.
bool ride_voice_playing(const std::string& name);

// Acts as the holding finger being lifted: the global release, then the receiver forgets it.
struct mtObj;
void ride_release_finger(mtObj& r);

// A guarded frame update failed: reports it and leaves for the main menu.
void ride_fail(const std::string& event, const std::string& what);
