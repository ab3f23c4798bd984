#pragma once
// The blurred copy of the screen the repair windows stand over, and the repair's own shaders.

// A new picture of the drawn frame, width w and the screen's aspect, blurred twice; the caller
// owns it. -1 when the frame's surface is gone.
int get_blur_back(int width);
// A shader of the repair folder by name; -1 when it cannot be found.
int repair_shader(const char* name);
// A silhouette picture w pixels wide drawn as a soft black shadow 10 px right and down: one
// horizontal blur pass of radius 4 at the given alpha.
void draw_soft_shadow(int silhouette, int w, double alpha);
