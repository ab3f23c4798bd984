/*
 * Collects vertices between a begin and an end call and hands them to the renderer's batch as
 * points, lines or triangles. One primitive is under construction at a time, held in the variables
 * below. Strips and fans are unrolled into separate lines or triangles at the end, so they can
 * share a batch with other draws.
 */
#include "engine/gfx/primitive.h"

#include <vector>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/debug.h"

using namespace gfx_internal;

namespace {
bool open = false;
int kind = pr_trianglelist;
int texture = -1;
std::vector<Vertex> verts;

void add(double x, double y, double u, double v, uint32_t col) {
    if (!open) {
        show_debug_message("draw_vertex: no primitive begun");
        return;
    }
    // The colour is packed per vertex, so changing the draw colour between two vertices blends
    // across the primitive.
    verts.push_back({float(x), float(y), float(u), float(v), col});
}
} // namespace

void draw_primitive_begin(int k) { draw_primitive_begin_texture(k, -1); }

void draw_primitive_begin_texture(int k, int tex) {
    // The kinds run from 1 to 6 without a gap, so two comparisons catch an unknown one.
    if (k < pr_pointlist || k > pr_trianglefan) {
        show_debug_message("draw_primitive_begin: unknown kind " + std::to_string(k));
        k = pr_trianglelist;
    }
    if (tex != -1 && !texture_info(tex)) {
        show_debug_message("draw_primitive_begin_texture: no texture " + std::to_string(tex));
        tex = -1;
    }
    open = true;
    kind = k;
    texture = tex;
    // Beginning again before an end drops the vertices gathered so far.
    verts.clear();
}

void draw_vertex(double x, double y) { add(x, y, 0, 0, pack_colour(draw_get_colour(), draw_get_alpha())); }
void draw_vertex_colour(double x, double y, int col, double alpha) {
    add(x, y, 0, 0, pack_colour(col, alpha));
}
void draw_vertex_texture(double x, double y, double u, double v) {
    add(x, y, u, v, pack_colour(draw_get_colour(), draw_get_alpha()));
}
void draw_vertex_texture_colour(double x, double y, double u, double v, int col, double alpha) {
    add(x, y, u, v, pack_colour(col, alpha));
}

void draw_primitive_end() {
    if (!open) {
        show_debug_message("draw_primitive_end: no primitive begun");
        return;
    }
    // Closed before the vertices go out; later vertices are refused until the next begin.
    open = false;
    int tex = texture == -1 ? white_texture() : texture;
    std::vector<Vertex> out;
    const size_t n = verts.size();
    switch (kind) {
    case pr_pointlist:
        batch_add(tex, Prim::points, verts.data(), int(n));
        return;
    case pr_linelist:
        // A leftover vertex is cut off: 5 vertices draw 2 lines from the first 4.
        batch_add(tex, Prim::lines, verts.data(), int(n - n % 2));
        return;
    case pr_linestrip:
        for (size_t i = 1; i < n; ++i) {
            out.push_back(verts[i - 1]);
            out.push_back(verts[i]);
        }
        batch_add(tex, Prim::lines, out.data(), int(out.size()));
        return;
    case pr_trianglelist:
        batch_add(tex, Prim::triangles, verts.data(), int(n - n % 3));
        return;
    case pr_trianglestrip:
        // Every other triangle swaps two corners to keep the strip's winding.
        for (size_t i = 2; i < n; ++i) {
            bool odd = i % 2 == 1;
            // With i = 2 the corners are 0, 1, 2; with i = 3 they are 2, 1, 3.
            out.push_back(verts[odd ? i - 1 : i - 2]);
            out.push_back(verts[odd ? i - 2 : i - 1]);
            out.push_back(verts[i]);
        }
        break;
    case pr_trianglefan:
        for (size_t i = 2; i < n; ++i) {
            // All triangles share vertex 0: 5 vertices give 0 1 2, 0 2 3 and 0 3 4.
            out.push_back(verts[0]);
            out.push_back(verts[i - 1]);
            out.push_back(verts[i]);
        }
        break;
    }
    batch_add(tex, Prim::triangles, out.data(), int(out.size()));
}
