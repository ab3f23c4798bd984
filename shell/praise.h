#pragma once
// Praise voices after a success, one of ten at random.

// Train games, through voicePlay; with stop_first every voice player is stopped and removed
// first. Repeats are allowed.
int voice_inspiration(bool stop_first = false);
// Dinosaur games, through the callback voice (fsnd_play) with the given callback; never the
// same voice twice in a row.
int rand_insp(int cb_obj = -4, int cb_ev = 0, int pd = 0);
// Police race, through voice_play; never the same voice twice in a row.
int randomInsp();
