#include "games/platformer/terrain_surface.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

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
int bake_w = 0, bake_h = 0;
bool baked = false;

double origin_x() { return -320; }
double origin_y() { return -global.game_height; }
} // namespace

const std::vector<TerrainPiece>& terrain_pieces() { return pieces; }

void terrain_begin(int lvl_w, int lvl_h) {
    terrain_free();
    const int total_w = 32 * (lvl_w + 21), total_h = 32 * (lvl_h + 23);
    bake_w = 32 * (lvl_w + 20);
    bake_h = 32 * (lvl_h + 22);
    for (int py = 0; py < total_h; py += terrain_piece_max)
        for (int px = 0; px < total_w; px += terrain_piece_max) {
            TerrainPiece p;
            p.x = px;
            p.y = py;
            p.w = std::min(terrain_piece_max, total_w - px);
            p.h = std::min(terrain_piece_max, total_h - py);
            p.surf = surface_create(p.w, p.h);
            pieces.push_back(p);
        }
}

void terrain_draw_tile(int spr, double room_x, double room_y) {
    queued.push_back({spr, room_x - origin_x(), room_y - origin_y()});
}

void terrain_flush() {
    if (queued.empty()) return;
    for (TerrainPiece& p : pieces) {
        // A copy made before these tiles is stale.
        if (sprite_exists(p.spr)) sprite_delete(p.spr);
        p.spr = -1;
        if (!surface_exists(p.surf) || !surface_set_target(p.surf)) continue;
        for (const QueuedTile& t : queued) {
            const double w = sprite_get_width(t.spr), h = sprite_get_height(t.spr);
            if (t.x + w <= p.x || t.y + h <= p.y || t.x >= p.x + p.w || t.y >= p.y + p.h) continue;
            draw_sprite(t.spr, 0, t.x - p.x, t.y - p.y);
        }
        surface_reset_target();
    }
    queued.clear();
}

void terrain_copy() {
    for (TerrainPiece& p : pieces) {
        const int w = std::min(p.w, bake_w - p.x), h = std::min(p.h, bake_h - p.y);
        if (!sprite_exists(p.spr) && surface_exists(p.surf) && w > 0 && h > 0)
            p.spr = sprite_create_from_surface(p.surf, 0, 0, w, h, 0, 0);
    }
}

void terrain_bake() {
    auto T0 = std::chrono::steady_clock::now();
    auto ms = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
    };
    terrain_flush();
    terrain_copy();
    std::fprintf(stderr, "TB copy %.1f\n", ms());
    for (TerrainPiece& p : pieces) {
        if (surface_exists(p.surf)) surface_free(p.surf);
        p.surf = -1;
        std::fprintf(stderr, "TB free %.1f\n", ms());
    }
    baked = true;
}

bool terrain_baked() { return baked; }

void terrain_draw() {
    for (const TerrainPiece& p : pieces) {
        if (baked) {
            if (sprite_exists(p.spr)) draw_sprite(p.spr, 0, origin_x() + p.x, origin_y() + p.y);
        } else if (surface_exists(p.surf)) {
            draw_surface(p.surf, origin_x() + p.x, origin_y() + p.y);
        }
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
