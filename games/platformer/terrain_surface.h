#pragma once
// The solid terrain drawn once into off-screen pictures instead of one tile per cell per frame.
// Room point (X, Y) lies at picture point (X + 320, Y + game height). A level 100 cells wide needs
// more than the 2048 px a surface is promised to have, so the picture is kept in pieces.
#include <vector>

inline constexpr int terrain_piece_max = 2048;

struct TerrainPiece {
    int x = 0, y = 0, w = 0, h = 0; // in picture pixels
    int surf = -1, spr = -1;
};

// Makes the pictures for a level of w x h cells (the old ones freed).
void terrain_begin(int lvl_w, int lvl_h);
// Queues one tile (top-left origin) at a room point; terrain_flush draws what is queued.
void terrain_draw_tile(int spr, double room_x, double room_y);
void terrain_flush();
// Turns the pictures into sprites (taking the surfaces' pixels over) and frees the surfaces.
void terrain_bake();
bool terrain_baked();
// Draws the terrain with its top-left corner at (-320, -game height).
void terrain_draw();
void terrain_free();
const std::vector<TerrainPiece>& terrain_pieces();
