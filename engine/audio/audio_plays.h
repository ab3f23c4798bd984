#pragma once

// A play handle is returned by audio_play_sound. Play handles and sound ids come from one counter
// and never share a number, so calls that take either tell them apart: given a sound id they act
// on (or ask about) every play of that sound.
// Asking about a play that has ended answers "not playing" quietly; acting on an id that was never
// made, or on a freed sound, writes a debug line and does nothing.

// Returns the play handle (above 0), or -1 when the sound does not exist. Priority is kept for the
// caller's sake; every play is mixed.
int audio_play_sound(int sound, int priority, bool loop);
void audio_stop_sound(int sound_or_play);
void audio_stop_all();

// A paused play still counts as playing, as it will go on when resumed.
bool audio_is_playing(int sound_or_play);
bool audio_is_paused(int sound_or_play);
void audio_pause_sound(int sound_or_play);
void audio_resume_sound(int sound_or_play);
// Pauses every play alive now; plays started later play. Resume-all resumes every play.
void audio_pause_all();
void audio_resume_all();

// Gain of a play, or of a sound (which multiplies all its plays, now and later), reached at once
// when ms <= 0, else linearly over ceil(ms / 1000 * room_speed) frames.
void audio_sound_gain(int sound_or_play, double gain, double ms);
double audio_sound_get_gain(int sound_or_play);
// Pitch of a play or of a sound (multiplying its plays); must be above 0. It scales how fast the
// position advances, as it does the samples heard.
void audio_sound_pitch(int sound_or_play, double pitch);
double audio_sound_get_pitch(int sound_or_play);

// Position of a live play in seconds; 0 for a play that has ended or for a sound id.
double audio_sound_get_track_position(int play);
// Moves a live play (kept within 0 .. length; a looping play wraps).
void audio_sound_set_track_position(int play, double seconds);
