#pragma once
// The low-level drawing contract the skeleton and vertex-strip code draw through.
#include <cstdint>
#include <string>

struct TexVertex {
    float x, y;      // room units (the current view maps them to the target)
    float u, v;      // 0..1 in the texture
    uint32_t colour; // 0xAABBGGRR: alpha high byte, then blue, green, red
};

// Texture handles only grow; -1 is "no texture" (draws untextured, white).
int texture_load_png(const std::string& path, int* w = nullptr, int* h = nullptr);
bool texture_exists(int tex);
void texture_free(int tex);
// Triangles (count is the vertex count, a multiple of 3) with the current blend, shader and target.
void draw_textured_triangles(int tex, const TexVertex* verts, int count);
