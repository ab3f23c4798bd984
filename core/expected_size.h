#pragma once
// A picture that things are placed or touched by may be the placeholder of a file that could not
// be read; the layout then keeps the real picture's size (sprite_width_or for measures).
struct Instance;

// While the instance's sprite is a placeholder (or none), its touch and collision box is the real
// picture's: w x h, with the real origin at (ox, oy) inside it (by default its centre); the
// placeholder is still what is drawn. Called again after the sprite changed to a real picture, it
// gives the picture its own mask back.
void expect_sprite_size(Instance& inst, int w, int h, int ox = -1, int oy = -1);

// A part the child must act on whose skeleton could not be read would be neither seen nor
// taken: it shows the loaders' stand-in picture instead, so it can still be played (its
// animations then end at once).
void stand_in_if_unreadable(Instance& part);
