/*
 * Collects the solid blocks' tiles and draws them into a grid of off-screen pieces. The order is
 * terrain_begin(), terrain_draw_tile() for each tile, terrain_bake(), then terrain_draw() each
 * frame and terrain_free() at the end. The pieces and the queue are shared by the whole file, so
 * there is one terrain at a time.
 */
#include "games/platformer/terrain_surface.h"

#include <algorithm>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"

namespace {
struct QueuedTile {
    int spr;
    double x, y;
};
std::vector<TerrainPiece> pieces;
std::vector<QueuedTile> queued;
bool baked = false;

double origin_x() { return -320; }
double origin_y() { return -global.game_height; }
} // namespace

const std::vector<TerrainPiece>& terrain_pieces() { return pieces; }

void terrain_begin(int lvl_w, int lvl_h) {
    terrain_free();
    // Only the baked part is kept: the sprites then take the surfaces' pixels over without a copy.
    const int bake_w = 32 * (lvl_w + 20), bake_h = 32 * (lvl_h + 22);
    // The last piece in a row or column takes what is left: 100 cells make 32 * 120 = 3840 px, cut
    // into 2048 and 1792.
    for (int py = 0; py < bake_h; py += terrain_piece_max)
        for (int px = 0; px < bake_w; px += terrain_piece_max) {
            TerrainPiece p;
            p.x = px;
            p.y = py;
            p.w = std::min(terrain_piece_max, bake_w - px);
            p.h = std::min(terrain_piece_max, bake_h - py);
            p.surf = surface_create(p.w, p.h);
            pieces.push_back(p);
        }
}

void terrain_draw_tile(int spr, double room_x, double room_y) {
    queued.push_back({spr, room_x - origin_x(), room_y - origin_y()});
}

void terrain_flush() {
    for (TerrainPiece& p : pieces) {
        if (!surface_exists(p.surf) || !surface_set_target(p.surf)) continue;
        for (const QueuedTile& t : queued) {
            const double w = sprite_get_width(t.spr), h = sprite_get_height(t.spr);
            // A tile across a seam is drawn into both pieces. One 32 px wide at 2040 lands at 2040
            // in the first and at -8 in the second, each showing its part.
            if (t.x + w <= p.x || t.y + h <= p.y || t.x >= p.x + p.w || t.y >= p.y + p.h) continue;
            draw_sprite(t.spr, 0, t.x - p.x, t.y - p.y);
        }
        surface_reset_target();
    }
    // Emptied even when a piece had no usable surface, so those tiles are not tried again.
    queued.clear();
}

void terrain_bake() {
    terrain_flush();
    for (TerrainPiece& p : pieces) {
        if (surface_exists(p.surf)) p.spr = sprite_take_surface(p.surf, 0, 0);
        // The sprite owns the pixels now; forgetting the surface keeps terrain_free() from freeing
        // it as well.
        p.surf = -1;
    }
    baked = true;
}

bool terrain_baked() { return baked; }

void terrain_draw() {
    for (const TerrainPiece& p : pieces) {
        // Until the bake the surfaces are drawn directly, showing the tiles flushed so far.
        if (sprite_exists(p.spr))
            draw_sprite(p.spr, 0, origin_x() + p.x, origin_y() + p.y);
        else if (surface_exists(p.surf))
            draw_surface(p.surf, origin_x() + p.x, origin_y() + p.y);
    }
}

void terrain_free() {
    for (TerrainPiece& p : pieces) {
        if (sprite_exists(p.spr)) sprite_delete(p.spr);
        if (surface_exists(p.surf)) surface_free(p.surf);
    }
    pieces.clear();
    queued.clear();
    baked = false;
}
