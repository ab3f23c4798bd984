/*
 * Draws a scrolling town whose layers move at different speeds. Nine hills, each with 13 scenery
 * slots, are placed once, and on_end_step then derives their positions from the camera and moves
 * those left behind to the front with new scenery. Positions are rebuilt from a stored base each
 * time, so recycling changes the base and not just x. Drawing goes from the far layer to the near
 * one, and the sprites loaded in on_create are deleted in on_destroy.
 */
#include "games/police_race/obj_g14_hills.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"

namespace {
int load(const std::string& name) { return add_sprite("games/race/bg/" + name + ".png", 0.0, 0.0); }

struct SlotDef {
    // Offsets are in unscaled hill pixels: on a hill of scale 0.5, ox = 400 lands 200 px from the
    // hill's x.
    double ox, oy;
    int shown_in; // shown 1 in n, or with 2 in 3 (3), or always (1)
};
// Per slot: offset and how often it shows.
const SlotDef slot_defs[13] = {{400, -52, 3}, {695, -42, 3}, {544, -192, 1}, {352, -96, 2}, {800, -128, 2},
                               {860, 70, 3},  {160, 0, 1},   {992, -32, 2},  {370, 110, 3}, {480, 96, 2},
                               {256, 224, 1}, {800, 160, 2}, {1152, 224, 2}};
} // namespace

void obj_g14_hills::on_create() {
    spr_hill_loop = load("hill_loop");
    // The fallback must not be 0, because the strips are recycled by adding this width.
    hill_loop_w = sprite_exists(spr_hill_loop) ? sprite_get_width(spr_hill_loop) : 1;
    spr_hill = {load("hill_1"), load("hill_2")};
    spr_hill_flower_1 = load("hill_flower_1");
    spr_hill_flower_2 = load("hill_flower_2");
    for (int i = 0; i < 12; ++i)
        spr_house[i] = load("house_" + std::to_string(i));
    spr_flower = load("flower");
    spr_tree_1 = load("tree_1");
    spr_tree_2 = load("tree_2");
    spr_lavka = load("lavka");
    spr_bush = {load("bush_1"), load("bush_2"), load("bush_3")};
    for (int i = 0; i < 9; ++i) {
        Hill& h = hill_arr[i];
        // Hill 7 is layer 2, place 1; on_draw reads the array back with the same j * 3 + k order.
        int layer = i / 3, k = i % 3;
        if (layer == 0) {
            h.base_x = -500 + 700 * k + irandom_range(-100, 150);
            h.base_y = 100;
            h.scale = random_range(0.3, 0.4);
            // The share of the camera's movement that the hill follows. When the camera moves 100
            // px, this layer slides 20 px on screen and the nearest one, with 0.4, slides 60.
            h.factor = 0.8;
        } else if (layer == 1) {
            h.base_x = -500 + 700 * k + irandom_range(-100, 150);
            h.base_y = irandom_range(110, 160);
            h.scale = random_range(0.5, 0.7);
            h.factor = 0.6;
        } else {
            h.base_x = -500 + 700 * k + irandom_range(-200, 300);
            h.base_y = irandom_range(230, 280);
            h.scale = random_range(0.9, 1);
            h.factor = 0.4;
        }
        set_mask(h);
    }
    // Fills the positions at once, since x, y and the strip coordinates are still zero here.
    on_end_step();
}

// Rolls a new hill picture and new scenery. It copies sprite handles, so the sprites must be
// loaded first.
void obj_g14_hills::set_mask(Hill& h) {
    h.spr = spr_hill[irandom(1)];
    const auto& H = spr_house;
    const int b1 = spr_bush[0], b2 = spr_bush[1], b3 = spr_bush[2];
    const int t1 = spr_tree_1, t2 = spr_tree_2, bench = spr_lavka, bed = spr_flower;
    // Row s belongs to slot_defs[s], so the two tables must keep the same order and length. A row
    // must not be empty, because one entry is drawn from it at random.
    const std::vector<int> choices[13] = {
        {b1, b2, b3},
        {b1, b2, b3},
        {H[0], H[1], H[3], H[4], H[5], t1},
        {H[0], H[1], H[2], H[3], H[4], H[5], H[6], H[7], H[10], t2},
        {H[0], H[1], H[3], H[4], H[5], H[10], t1},
        {b1, b2, b3},
        {H[0], H[1], H[2], H[3], H[4], H[5], H[6], H[7], H[10], t1, t2},
        {H[0], H[1], H[3], H[4], H[5], H[10], t1},
        {b1, b2, b3},
        {H[0], H[1], H[2], H[3], H[4], H[5], H[6], H[7], H[9], H[10], H[11], t1, t2},
        {t2, bench, bed, H[6], H[7], H[9], H[11]},
        {H[0], H[1], H[2], H[3], H[4], H[5], H[7], H[8], H[9], H[10], H[11], t1, t2, bench, bed},
        {H[2], H[7], H[8], H[9], H[10], H[11], t2, bench, bed}};
    for (int s = 0; s < 13; ++s) {
        Slot& sl = h.slots[s];
        sl.spr = choices[s][irandom(int(choices[s].size()) - 1)];
        sl.ox = slot_defs[s].ox;
        sl.oy = slot_defs[s].oy;
        sl.mirror = irandom(1) ? 1 : -1;
        int n = slot_defs[s].shown_in;
        // irandom includes its upper bound: irandom(2) gives 0, 1 or 2, and two of these three
        // show the slot.
        sl.shown = n == 1 ? true : n == 2 ? irandom(1) == 0 : irandom(2) < 2;
    }
}

void obj_g14_hills::on_end_step() {
    const View& v = view0();
    const double cx = v.x - global.deltaW, cy = v.y - global.deltaH;
    for (Hill& h : hill_arr) {
        h.x = h.base_x + cx * h.factor;
        h.y = h.base_y + cy * 0.7;
        // With cx = 10000, factor 0.8 and base -500, the hill is at 7500, left of the limit 7728.
        // The base becomes 3072 and the hill reappears at 11072. One hill moves at most once per
        // step, so a long camera jump takes several steps to catch up.
        if (h.x < cx - 2272) {
            h.base_x += 3572;
            set_mask(h);
            // The new base has to reach x now, or this frame would draw the new scenery at the old
            // place.
            h.x = h.base_x + cx * h.factor;
        }
    }
    for (int j = 0; j < 3; ++j) {
        // The strips follow the camera by 0.8, 0.55 and 0.3.
        hill_loop_x[j] = hill_loop_start_x[j] + cx * (0.8 - 0.25 * j);
        hill_loop_y[j] = hill_loop_start_y[j] + cy * 0.7;
        if (hill_loop_x[j] < cx - 1.5 * hill_loop_w) {
            hill_loop_start_x[j] += hill_loop_w;
            // After a shift by one tile, the former second tile is the first. Swapping the order
            // keeps each flower picture on the tile where the player last saw it.
            first_flower[j] = first_flower[j] == 1 ? 2 : 1;
            hill_loop_x[j] = hill_loop_start_x[j] + cx * (0.8 - 0.25 * j);
        }
    }
}

void obj_g14_hills::on_draw() {
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k) {
            const Hill& h = hill_arr[j * 3 + k];
            draw_sprite_ext(h.spr, 0, h.x, h.y, h.scale, h.scale, 0, 0xFFFFFF, 1);
            for (const Slot& s : h.slots) {
                if (!s.shown || !sprite_exists(s.spr)) continue;
                // A mirrored slot moves by its width so it covers the same place.
                double ox = s.ox + (s.mirror < 0 ? sprite_get_width(s.spr) : 0);
                draw_sprite_ext(s.spr, 0, h.x + ox * h.scale, h.y + s.oy * h.scale, h.scale * s.mirror,
                                h.scale, 0, 0xFFFFFF, 1);
            }
        }
        // Each strip sits 200 px lower than the one before, so nearer ground covers the foot of
        // its own layer's hills.
        const double tx = hill_loop_x[j], ty = hill_loop_y[j] + j * 200;
        const int first = first_flower[j] == 1 ? spr_hill_flower_1 : spr_hill_flower_2;
        const int second = first_flower[j] == 1 ? spr_hill_flower_2 : spr_hill_flower_1;
        auto offset = [&](int spr) { return spr == spr_hill_flower_1 ? 64.0 : 160.0; };
        for (int t = 0; t < 3; ++t) {
            double x0 = tx + t * hill_loop_w;
            draw_sprite(spr_hill_loop, 0, x0, ty);
            int f = t == 1 ? second : first;
            draw_sprite(f, 0, x0 + offset(f), ty + 64);
        }
    }
}

void obj_g14_hills::on_destroy() {
    std::vector<int> all{spr_hill_loop, spr_hill_flower_1, spr_hill_flower_2, spr_hill[0],
                         spr_hill[1],   spr_flower,        spr_tree_1,        spr_tree_2,
                         spr_lavka,     spr_bush[0],       spr_bush[1],       spr_bush[2]};
    all.insert(all.end(), spr_house.begin(), spr_house.end());
    for (int s : all)
        if (s >= 0) delete_sprite(s);
}
