/*
 * Holds the one audio state that the frame clock works on and turns it into what the device should
 * play. Ids drawn from a shared counter key the sounds and plays, and the lookups return null for
 * an id that is not present. push_output() joins each play with its sound into a flat list for the
 * mixer.
 */
#include "engine/audio/audio_state.h"

#include "engine/io/debug.h"

#include <vector>

namespace audio_detail {

AudioState &state() {
    static AudioState s;
    return s;
}

Sound *find_sound(int id) {
    auto &m = state().sounds;
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

Play *find_play(int id) {
    auto &m = state().plays;
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

int new_sound_id() {
    AudioState &s = state();
    int id = s.next_id++;
    // Play handles use the same counter, so their slots are filled with false: after sound 1 and
    // plays 2 and 3, sound 4 grows the vector to 5.
    if (s.made_as_sound.size() <= size_t(id)) s.made_as_sound.resize(size_t(id) + 1);
    s.made_as_sound[size_t(id)] = true;
    return id;
}

bool report_unknown(const char *fn, int id) {
    AudioState &s = state();
    if (id > 0 && size_t(id) < s.made_as_sound.size() && s.made_as_sound[size_t(id)] && !find_sound(id)) {
        show_debug_message(std::string(fn) + ": sound " + std::to_string(id) + " was freed");
        return true;
    }
    if (id <= 0 || id >= s.next_id) {
        show_debug_message(std::string(fn) + ": no sound or play " + std::to_string(id));
        return true;
    }
    return false;
}

void push_output() {
    AudioState &s = state();
    if (!s.output) return;
    std::vector<VoiceSetting> v;
    v.reserve(s.plays.size());
    // The map yields plays in ascending id, the order MixerOutput::update relies on to match
    // voices.
    for (auto &[id, p] : s.plays) {
        const Sound *snd = find_sound(p.sound);
        if (!snd || !snd->data.pcm) continue;
        VoiceSetting vs;
        vs.id = id;
        vs.pcm = snd->data.pcm;
        vs.gain = s.master * snd->gain.value * p.gain.value;
        vs.pitch = snd->pitch * p.pitch;
        vs.paused = p.paused;
        vs.loop = p.loop;
        vs.seek = p.seek;
        vs.pos = p.pos;
        // A seek is handed over once; left set, it would pull the device cursor back on every
        // push.
        p.seek = false;
        v.push_back(std::move(vs));
    }
    s.output->update(v);
}

} // namespace audio_detail
