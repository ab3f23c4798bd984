/*
 * Keeps the list of live blocks that the movers test and gives each block its look. init() sends a
 * solid block's tiles to the terrain queue, while a shelf keeps one sprite for on_draw(). Solid
 * blocks need init() after terrain_begin(), which empties that queue, and before terrain_bake().
 */
#include "games/platformer/obj_healplatf_ground.h"

#include <algorithm>
#include <string>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "games/platformer/terrain_surface.h"

namespace {
std::vector<obj_healplatf_ground*> blocks;

int tile(const std::string& kind, int c) {
    const std::string n = kind + std::to_string(c);
    return load_sprite("healplatf_shelf_" + n, "games/healplatf/room/shelf_" + n + ".png", false, 1, 0.0,
                       0.0);
}
} // namespace

const std::vector<obj_healplatf_ground*>& healplatf_blocks() { return blocks; }

// Kept by construction, so an engine shut down without events leaves no stale entry.
obj_healplatf_ground::obj_healplatf_ground() { blocks.push_back(this); }

// A block already removed by its destroy event is simply not found the second time.
obj_healplatf_ground::~obj_healplatf_ground() { on_destroy(); }

void obj_healplatf_ground::on_destroy() {
    blocks.erase(std::remove(blocks.begin(), blocks.end(), this), blocks.end());
}

void obj_healplatf_ground::init(int width, int height, bool through) {
    w = width;
    h = height;
    go_through = through;
    image_xscale = w;
    image_yscale = h;
    spr_arr.clear();
    if (go_through) {
        const std::string n = std::to_string(w);
        sprite_index = load_sprite("healplatf_air_shelf_" + n, "games/healplatf/room/aerial" + n + ".png",
                                   false, 1, 0.0, 3.0);
        return;
    }
    depth = -3;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int spr;
            // Only the top row has edge tiles. A 4 x 2 block gets ld_, t_, t_, rd_ and then four
            // b_; a block one cell wide gets just the left edge, as i == 0 is tested first.
            if (j > 0)
                spr = tile("b_", irandom(4));
            else if (i == 0)
                spr = tile(h == 1 ? "l_" : "ld_", irandom(1));
            else if (i == w - 1)
                spr = tile(h == 1 ? "r_" : "rd_", irandom(1));
            else
                spr = tile("t_", irandom(4));
            spr_arr.push_back(spr);
            // The position is fixed here; moving the block later does not move its tiles.
            terrain_draw_tile(spr, x + platf_cell * i, y + platf_cell * j);
        }
}

void obj_healplatf_ground::on_draw() {
    if (go_through && sprite_index >= 0) draw_sprite(sprite_index, 0, x, y);
}
