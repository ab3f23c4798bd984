#pragma once
// Primitives built vertex by vertex, in the draw colour and alpha unless a vertex gives its own.
constexpr int pr_pointlist = 1, pr_linelist = 2, pr_linestrip = 3, pr_trianglelist = 4, pr_trianglestrip = 5,
              pr_trianglefan = 6;

void draw_primitive_begin(int kind);
void draw_primitive_begin_texture(int kind, int tex); // a texture handle; uv 0..1 over it
void draw_vertex(double x, double y);
void draw_vertex_colour(double x, double y, int col, double alpha);
void draw_vertex_texture(double x, double y, double u, double v);
void draw_vertex_texture_colour(double x, double y, double u, double v, int col, double alpha);
void draw_primitive_end();
