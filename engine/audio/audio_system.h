#pragma once

// real_output false: the null output (tests, headless runs); only lengths are read from files.
// true: SDL_mixer also plays the samples; if no device opens, the null output is kept and false is
// returned. Call before adding sounds: a sound keeps its samples only if real output was on when
// it was made. Calling again switches the output; sounds and plays are kept.
bool audio_init(bool real_output);
// Stops every play, frees every sound and closes the device. Ids keep growing afterwards.
void audio_quit();
bool audio_has_real_output();

// Frames per second of the engine clock (60 unless the runtime says otherwise).
void audio_set_room_speed(int speed);
int audio_get_room_speed();

// Called by the runtime once per frame. Each tick moves every play that is not paused by
// pitch / room_speed seconds; a play that does not loop and reaches its length ends in that
// tick (audio_is_playing is false from then on); one that loops wraps. Gain fades step here too,
// paused or not.
void audio_tick();

// Multiplies every play's gain (never below 0).
void audio_master_gain(double gain);
double audio_get_master_gain();

// For leak checks: streams open now, and plays alive now (playing or paused).
int audio_stream_count();
int audio_playing_count();
