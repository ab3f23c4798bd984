#pragma once
// The draw colour and alpha used by shapes, primitives, text and draw_sprite; and clearing.
void draw_set_colour(int col);
int draw_get_colour();
void draw_set_alpha(double alpha);
double draw_get_alpha();
// Clearing writes every channel of the current target, whatever the write mask.
void draw_clear(int col);
void draw_clear_alpha(int col, double alpha);
