#pragma once
// The delivery game's own voice channel: one voice at a time, others queued behind it or dropped.
// English voices are built-in sound assets "en_<key>"; other languages play
// "<lang>/delivery/<key>.ogg", else the ".wav" of that name.
#include <deque>
#include <string>

#include "engine/runtime/instance.h"

struct snd_controller : Instance {
    std::deque<std::string> sound_queue; // voice assets waiting
    bool allow_sound = true;             // the channel is free

    void on_create() override;
    void on_alarm(int n) override; // 0: the channel timer
    void on_step() override;
    void on_room_end() override;
    void on_cleanup() override;
    void on_draw() override {}

    // Takes the channel for the voice's length (1 frame when nothing started).
    void hold_for(int sound);
};

// Speaks a voice asset ("en_gc_red") through the channel; the voice's play, or -1.
int snd_colors(const std::string& asset, bool skip_playing = false, bool queue = false,
               bool interrupt = false);
// The voice of a key in the current language; its play, or -1.
int play_color_sound(const std::string& key);
// A voice file by its extension ("ogg" or "wav"), played once; its play, or -1.
int play_file(const std::string& path);
int play_wav_file(const std::string& path);
std::string get_ext(const std::string& path);

// Streams and sounds opened for voices and not yet freed (each is freed once its voice ends).
int voice_files_held();
// Frees what belongs to voices that have ended (all of it with `all`, stopping them first).
void voice_files_sweep(bool all = false);
