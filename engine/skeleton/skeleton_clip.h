#pragma once
// Clipping what a skeleton draws to a polygon: the polygon is cut into triangles, and each
// drawn triangle is cut to each of them.
#include <vector>

#include "engine/gfx/texture.h"

// Triangles of a simple polygon (x, y pairs, either winding) as x, y triples of its points.
void skel_triangulate(const std::vector<float>& xy, std::vector<float>& out);
// The parts of a textured triangle inside a clip triangle, appended as triangles.
void skel_clip_triangle(const TexVertex* tri, const float* clip, std::vector<TexVertex>& out);
