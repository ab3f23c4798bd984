/*
 * Carries one hook cargo piece from grip to rest. The alarm set at creation looks up its fastening
 * points; each step then does nothing until zahvachen is set, after which it waits for the piece
 * to come near its barge slot. User event 1 fixes the slot and marks the arm busy, the next steps
 * pull piece and arm there together, and landing is reported to the controller before the arm is
 * released.
 */
#include "worlds/island/crane/obj_stock_item.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/crane/obj_stock_arm.h"
#include "worlds/island/crane/obj_stock_controller.h"
#include "worlds/island/crane/obj_stock_train.h"

namespace {
// Walks from a bottom corner toward the middle and up, 3 px a step, until it meets the picture.
void scan(int spr, double sx, double sy, double dx, double& ox, double& oy) {
    const double w = sprite_get_width(spr), h = sprite_get_height(spr);
    ox = sx;
    oy = sy;
    // The sign of dx picks the side, and the walk ends at the middle column. In a 100 by 60
    // picture the left walk starts at (-50, 30) and then tries (-47, 27), which is pixel (3, 57).
    // With no hit the starting corner stays the answer.
    for (double px = sx, py = sy; dx > 0 ? px < 0 : px > 0; px += dx, py -= 3) {
        if (sprite_pixel_opaque(spr, 0, static_cast<int>(std::floor(px + w / 2)),
                                static_cast<int>(std::floor(py + h / 2)))) {
            ox = px;
            oy = py;
            return;
        }
    }
}
} // namespace

Kreplenie get_gruz_kreplenie(const std::string& name) {
    Kreplenie k;
    if (stock_kreplenie_row(name, k)) return k;
    dlog("ret default!");
    const int spr = scr_load_sprite("spr_item_" + name, "stock/items/" + name);
    const double w = sprite_get_width(spr), h = sprite_get_height(spr);
    scan(spr, -w / 2, h / 2, 3, k.lx, k.ly);
    scan(spr, w / 2, h / 2, -3, k.rx, k.ry);
    k.hang = h / 2;
    dlog("auto_set_tross_collision");
    return k;
}

void obj_stock_item::on_create() {
    mtObj::on_create();
    alarm[0] = 1;
}

void obj_stock_item::on_alarm(int n) {
    if (n != 0) return;
    // The child never touches a piece: the hook takes it.
    mt_enable = false;
    kreplenie_pos = get_gruz_kreplenie(name);
}

void obj_stock_item::on_user(int n) {
    if (n != 1 || flying) return;
    auto* c = instance_find<obj_stock_controller>();
    auto* a = c ? instance_get_as<obj_stock_arm>(c->arm) : nullptr;
    Instance* b = c ? instance_get(c->boat) : nullptr;
    if (a) a->busy = true;
    slot_x = (b ? b->x : 0) + my_end_pos[0];
    slot_y = (b ? b->y : 0) + my_end_pos[1];
    flying = true;
}

void obj_stock_item::on_step() {
    if (!zahvachen) return;
    auto* c = instance_find<obj_stock_controller>();
    if (!c) return;
    auto* a = instance_get_as<obj_stock_arm>(c->arm);
    if (!flying) {
        Instance* b = instance_get(c->boat);
        const double sy = (b ? b->y : 0) + my_end_pos[1];
        // The band starts inverted, from plus to minus infinity, so no x passes until widen_band
        // has run.
        if (x >= c->left_brd_place && x <= c->right_brd_place && std::abs(y - sy) < 70) event_user(*this, 1);
    }
    if (!flying || landed) return;
    // Each step leaves 0.8 of the distance, so 70 px needs 15 steps to fall under the 3 px limit
    // below.
    x += (slot_x - x) * 0.2;
    y += (slot_y - y) * 0.2;
    if (a) {
        a->x = x;
        // In flight the arm follows the piece. y grows downwards, so max stops the arm at its
        // ceiling; with y 400, scale 1 and hang 70 it sits at 255.
        a->y = std::max(y - 75 * a->scale - kreplenie_pos.hang, a->ceiling);
        depth = a->depth + 1;
    }
    if (std::hypot(slot_x - x, slot_y - y) >= 3) return;
    landed = true;
    x = slot_x;
    y = slot_y;
    if (Instance* b = instance_get(c->boat)) depth = b->depth + my_end_pos[2];
    sndPlay("games/island/sound/game/stock/gc_stock_end");
    event_user(*c, 1);
    if (a) {
        if (auto* t = a->trolley()) t->play("action_1");
        a->md = false;
        a->busy = false;
    }
}

void obj_stock_item::on_path_end() { path_end(*this); }

void obj_stock_item::on_draw() {
    if (drawn) draw_self();
}
