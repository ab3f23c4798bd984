#pragma once
// The one-voice player's calls (obj_sound_z2). voice_play and sound_play return the player's id,
// or -4 when it neither started nor waits (sound off, file missing, preloaded stream -4): the
// player then still calls back in its first frame. Without a callback pass -1, -1.
#include <string>

// A voice: name is opened as current_mod + "/" + name + ".ogg" (no English fallback).
int voice_play(bool is_loaded, const std::string& name, bool loop = false, int cb_obj = -1, int cb_ev = -1,
               bool exclusive = false);
// A voice from a stream the game preloaded (is_loaded true).
int voice_play(bool is_loaded, int stream, bool loop = false, int cb_obj = -1, int cb_ev = -1,
               bool exclusive = false);
// An effect: name + ".ogg", or a preloaded stream or sound asset; effects never wait.
int sound_play(bool is_loaded, const std::string& name, bool loop = false, int cb_obj = -1, int cb_ev = -1,
               bool exclusive = false);
int sound_play(bool is_loaded, int stream, bool loop = false, int cb_obj = -1, int cb_ev = -1,
               bool exclusive = false);

// Whether a voice player other than except sounds now (playing, not paused). Waiting ones do not.
bool voice_is_playing(int except = -4);
void voice_paused(); // pauses every voice of the one-voice player
void voice_resum();  // resumes them

// The current room's music through sound_play; -4 when music is off, the room has none or it
// plays already.
int music_play();
// A stream on a test copy of a voice under "test/"; the full name for a language whose voices
// ship with the app ("en"), else only the part after the last "/".
int voice_load_test(const std::string& name);
