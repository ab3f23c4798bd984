#pragma once
// Vertex buffers: vertices in a format of position, colour and texture coordinate, drawn
// with the current shader, blend and target. A frozen buffer lives on the GPU and no longer changes.
void vertex_format_begin();
void vertex_format_add_position(); // x, y
void vertex_format_add_colour();
void vertex_format_add_texcoord();
int vertex_format_end(); // -1 for a format with no position
void vertex_format_delete(int fmt);

int vertex_create_buffer();
void vertex_begin(int buf, int fmt);
void vertex_position(int buf, double x, double y);
void vertex_colour(int buf, int col, double alpha);
void vertex_texcoord(int buf, double u, double v);
void vertex_end(int buf);
void vertex_freeze(int buf);
// prim is one of the pr_ kinds; tex a texture handle or -1 for none.
void vertex_submit(int buf, int prim, int tex);
void vertex_delete_buffer(int buf);
int vertex_get_number(int buf);
bool vertex_buffer_exists(int buf);

// Texture coordinates outside 0..1 repeat the texture instead of clamping.
void gpu_set_texrepeat(bool on);
bool gpu_get_texrepeat();

namespace gfx_internal {
void vertex_buffers_shutdown();
}
