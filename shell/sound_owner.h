#pragma once
// What the calls on a player (audio_playing, audio_stop, ...) need of every sound player type.
struct sound_owner {
    int sound = -1;    // the playing sound; below 0 while there is none
    bool stop = false; // set by audio_stop
    virtual ~sound_owner() = default;
};
