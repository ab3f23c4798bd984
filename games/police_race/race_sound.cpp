/*
 * Starts, queries and stops race sounds through an int handle that holds a player instance's id.
 * race_loop can be called repeatedly: while the handle still sounds it returns early, and
 * otherwise race_stop clears the finished player before the handle takes the new one.
 */
#include "games/police_race/race_sound.h"

#include "engine/audio/audio_plays.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "shell/obj_sound_z2.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

bool race_playing(int player) {
    auto* p = instance_get_as<obj_sound_z2>(player);
    return p && p->sound >= 0 && audio_is_playing(p->sound);
}

void race_stop(int& player) {
    if (auto* p = instance_get_as<obj_sound_z2>(player)) {
        if (p->sound >= 0 && audio_is_playing(p->sound)) audio_stop_sound(p->sound);
        instance_destroy(p);
    }
    player = noone;
}

void race_loop(int& player, const char* field, bool loop) {
    auto* c = race_control();
    if (!c || race_playing(player)) return;
    race_stop(player);
    player = sound_play(true, c->stream(field), loop);
}

bool race_voice_playing(int player) { return instance_get_as<obj_sound_z2>(player) && audio_playing(player); }

void race_voice_stop(int player) {
    if (instance_get_as<obj_sound_z2>(player)) audio_stop(player);
}
