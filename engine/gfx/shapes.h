#pragma once
// Shapes in the draw colour and alpha. A rectangle's corners are its coordinates: (0, 0, 4, 4)
// fills 4 x 4 pixels of a target drawn in pixels; outlines are one unit wide, inside the shape.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
// Corner colours: top-left, top-right, bottom-right, bottom-left.
void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                           bool outline);
void draw_circle(double x, double y, double r, bool outline);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width(double x1, double y1, double x2, double y2, double w);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
