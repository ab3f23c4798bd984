#pragma once
// Drawing a surface's picture like a sprite with its origin at the top-left. The plain forms
// draw white at the draw alpha.
void draw_surface(int s, double x, double y);
void draw_surface_ext(int s, double x, double y, double xscale, double yscale, double angle, int col,
                      double alpha);
void draw_surface_part(int s, double left, double top, double w, double h, double x, double y);
void draw_surface_part_ext(int s, double left, double top, double w, double h, double x, double y,
                           double xscale, double yscale, int col, double alpha);
void draw_surface_stretched(int s, double x, double y, double w, double h);
void draw_surface_stretched_ext(int s, double x, double y, double w, double h, int col, double alpha);
