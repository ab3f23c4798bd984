#pragma once
// A picture drawn through a mask surface: each pixel shows with the mask's opacity at the same
// picture point, the mask laid from the picture's top-left corner (mask pixels are picture
// pixels). Reveals and wipes draw with it.

// Nothing is drawn when the sprite or the mask does not exist.
void draw_sprite_masked(int spr, int frame, double x, double y, int mask, double alpha = 1);
