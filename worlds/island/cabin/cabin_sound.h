#pragma once
// The cabin's sounds by their resource names. A voice missing from the current language holds -1:
// it plays and stops nothing, and the stage goes on.
#include "engine/audio/audio.h"
#include "shell/snd.h"
#include "worlds/island/chain/island_loader.h"

inline int cabin_snd(const char* name, bool loop = false) {
    const int s = island_resource(name);
    return s >= 0 ? snd(s, loop) : -4;
}
inline void cabin_stop(const char* name) {
    const int s = island_resource(name);
    if (s >= 0 && audio_is_playing(s)) audio_stop_sound(s);
}
inline bool cabin_playing(const char* name) {
    const int s = island_resource(name);
    return s >= 0 && audio_is_playing(s);
}
