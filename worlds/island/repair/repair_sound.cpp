/*
 * Starts, fades and stops looping effects through the player instance that sndPlay returns; an id
 * that finds no instance is ignored, so callers need not check whether sound is off.
 */
#include "worlds/island/repair/repair_sound.h"

#include "engine/audio/audio_plays.h"
#include "engine/runtime/world.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"

int repair_loop(const std::string& name) {
    const int p = sndPlay(name, true);
    if (auto* s = instance_get_as<obj_snd>(p)) audio_sound_gain(s->sound, 0, 0);
    return p;
}

void repair_gain(int player, double gain) {
    if (auto* s = instance_get_as<obj_snd>(player)) audio_sound_gain(s->sound, gain, 10);
}

void repair_stop(int player) {
    if (Instance* s = instance_get(player)) event_user(*s, 0);
}
