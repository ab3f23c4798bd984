/*
 * Steers sounds through their player's id or object type. The calls hand each_owner a small
 * function, which it runs on the instances that are a sound_owner. The two questions stop at the
 * first player that says yes; the five commands return false from their function so that the walk
 * goes on to the last player.
 */
#include "shell/player_calls.h"

#include <functional>

#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "engine/runtime/world.h"
#include "shell/callback_target.h"
#include "shell/obj_sound_z2.h"
#include "shell/sound_owner.h"

namespace {
// The players the value stands for; true when at least one was reached. fn null: a question,
// whose answer for a player that is gone (its sound finished) is simply no.
bool each_owner(const char* fn, int player, const std::function<bool(Instance&, sound_owner&)>& f) {
    // An unset player, such as -4, is dropped here without a message.
    if (player < 0) return false;
    auto list = target_instances(player);
    if (list.empty()) {
        if (fn) show_debug_message(std::string("error: ") + fn + ": no player " + std::to_string(player));
        return false;
    }
    for (Instance* i : list)
        if (auto* o = dynamic_cast<sound_owner*>(i))
            if (f(*i, *o)) return true;
    // No function said yes. Commands end here too, and their callers ignore the result.
    return false;
}

bool waits_for_turn(Instance& i) {
    // A voice whose turn has not come is known by its running alarm[0], not by its sound.
    return dynamic_cast<obj_sound_z2*>(&i) && i.alarm[0] > 0 && !instance_exists<obj_ads_boy>();
}

// The first test keeps a negative handle away from the audio calls.
bool has_play(const sound_owner& o) { return o.sound >= 0 && audio_is_playing(o.sound); }
} // namespace

bool audio_playing(int player) {
    return each_owner(nullptr, player, [](Instance& i, sound_owner& o) {
        if (waits_for_turn(i)) return true;
        return has_play(o);
    });
}

bool audio_paused(int player) {
    return each_owner("audio_paused", player, [](Instance& i, sound_owner& o) {
        if (waits_for_turn(i)) return true;
        // This relies on audio_is_playing staying true for a paused sound; otherwise the answer
        // would be no for any paused player, and audio_resume would skip it.
        return has_play(o) && audio_is_paused(o.sound);
    });
}

void audio_pause(int player) {
    each_owner("audio_pause", player, [](Instance&, sound_owner& o) {
        if (has_play(o)) audio_pause_sound(o.sound);
        return false;
    });
}

void audio_resume(int player) {
    each_owner("audio_resume", player, [](Instance&, sound_owner& o) {
        if (has_play(o)) audio_resume_sound(o.sound);
        return false;
    });
}

void audio_gain(int player, double gain, double ms) {
    each_owner("audio_gain", player, [=](Instance&, sound_owner& o) {
        if (has_play(o)) audio_sound_gain(o.sound, gain, ms);
        return false;
    });
}

void audio_pitch(int player, double pitch) {
    each_owner("audio_pitch", player, [=](Instance&, sound_owner& o) {
        if (has_play(o)) audio_sound_pitch(o.sound, pitch);
        return false;
    });
}

void audio_stop(int player) {
    each_owner("audio_stop", player, [](Instance&, sound_owner& o) {
        // Set even when nothing plays, so a player that has not started yet is marked too.
        o.stop = true;
        if (has_play(o)) audio_stop_sound(o.sound);
        return false;
    });
}
