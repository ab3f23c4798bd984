#pragma once
#include "engine/audio/gain_fade.h"
#include "engine/audio/mixer_output.h"
#include "engine/audio/sound_file.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace audio_detail {

enum class SoundKind { asset, stream, buffer };

struct Sound {
    SoundKind kind = SoundKind::asset;
    std::string name; // asset name, or the file a stream was opened on
    SoundData data;
    GainFade gain;
    double pitch = 1;
    double length() const { return data.rate > 0 ? double(data.frames) / data.rate : 0; }
};

struct Play {
    int sound = 0;
    int priority = 0;
    bool loop = false;
    bool paused = false;
    bool seek = true; // the mixer still has to be told where this play is
    double pos = 0;   // seconds, on the frame clock
    GainFade gain;
    double pitch = 1;
};

// Sound ids and play handles come from one counter that only grows, so one number never
// names both a sound and a play, and none is ever reused.
struct AudioState {
    int next_id = 1;
    int room_speed = 60;
    double master = 1;
    std::map<int, Sound> sounds;
    std::map<int, Play> plays;
    std::unordered_map<std::string, int> names;
    std::vector<bool> made_as_sound; // by id, so that a freed sound can be told from an ended play
    std::unique_ptr<MixerOutput> output;
};

AudioState &state();

Sound *find_sound(int id);
int new_sound_id();
Play *find_play(int id);
// True (and a debug line) when id names nothing that was ever made, or a freed sound. A play
// that has ended is not reported: stopping or asking about an ended sound is routine.
bool report_unknown(const char *fn, int id);
// Tells the real output (if any) what every play should sound like now.
void push_output();

} // namespace audio_detail
