#pragma once
// Opening sound files as streams, and giving back the streams a player opened.
#include <string>

bool sound_on(); // the settings switch "sound"
bool music_on(); // the settings switch "music"

// Whether a game path of the assets (a downloaded pack first) names a file.
bool sound_file_exists(const std::string& rel);
// A stream on a game path, or -1 (with a debug line) when the file does not exist or is unreadable.
int sound_stream_open(const std::string& rel);

// A stream on current_mod + "/" + name + ".ogg"; -4 with a debug line when missing (no English).
int voice_load(const std::string& name);
// A stream on name + ".ogg"; -4 with a debug line when missing.
int sound_load(const std::string& name);
// Games hand back preloaded streams here: the stream's plays stop and it is freed. Anything that
// is no open stream is left alone.
void stream_destroy(int stream);

// A player gives back the stream it opened: freed now when nothing plays it, else as soon as its
// last play has ended (so a sound that goes on after its player is heard to its end).
void stream_release(int stream);
// Frees the given-back streams whose plays have ended; run every frame by the sound manager and
// at every release.
void stream_release_sweep();
int stream_release_pending();
