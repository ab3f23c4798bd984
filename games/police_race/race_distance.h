#pragma once
// The view window the robbers and their props see, and the gain of a sound by its distance from
// the middle of the view.

double race_view_left();
double race_view_right();
// 1 at the middle of the view, 0 from 0.8 of a view width away.
double race_distance_gain(double x);
// The gain of a race player's sound, at once; nothing for a player that is gone.
void race_set_gain(int player, double gain);
