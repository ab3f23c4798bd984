#pragma once
// Calls on the sound of any player (obj_snd, obj_snd_2, obj_sound_z2, obj_fsnd, obj_voice). Each
// takes one player id or an object type number (then every instance of it). Nothing happens for
// a value below 0; a player that is gone writes "error: ..." and is passed over, except that
// audio_playing answers false for it quietly (a finished sound's player is gone).

// Whether the sound plays (or, for audio_paused, is paused); also true while a voice of the
// one-voice player waits for its turn, unless an obj_ads_boy exists.
bool audio_playing(int player);
bool audio_paused(int player);
void audio_pause(int player);
void audio_resume(int player);
void audio_gain(int player, double gain, double ms);
void audio_pitch(int player, double pitch);
// Marks the player stopped and stops its sound: an obj_sound_z2 then goes without callback, an
// obj_snd calls back as after a normal end.
void audio_stop(int player);
