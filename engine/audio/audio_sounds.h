#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Sound ids are above 0 and are never reused; -1 means "no sound". Files are Ogg Vorbis or WAV,
// told apart by their contents. A file that is missing or unreadable gives -1 and a debug line,
// never an exception: the caller decides what a missing sound means (a voice still "ends").

// A sound asset of the package under a name; a name already added keeps its first sound.
int audio_sound_add(const std::string &name, const std::string &path);
int audio_get_sound(const std::string &name);

// A sound opened on a file by its owner, who destroys it when done; destroying a stream that
// still plays stops its plays first.
int audio_create_stream(const std::string &path);
bool audio_destroy_stream(int stream);

// A sound made from interleaved signed 16-bit samples (1 or 2 channels); the samples are copied.
int audio_create_buffer_sound(std::span<const int16_t> samples, int rate, int channels);
bool audio_free_buffer_sound(int sound);

// Length in seconds of a sound, or of the sound a live play plays; -1 for anything else.
double audio_sound_length(int sound_or_play);
// The name of a sound (a stream's file path), or of the sound a live play plays; "" otherwise.
std::string audio_get_name(int sound_or_play);
// True for a sound not freed and for a play not ended.
bool audio_exists(int sound_or_play);
// Samples held decoded in memory by the sounds that exist, each shared buffer once.
size_t audio_decoded_bytes();
