/*
 * Draws the backdrop and the things that pass over it or rest on it. The background is centred on
 * the view again at each draw, clouds drift from the left edge to the right and then destroy
 * themselves, and helipads only take their picture from the controller.
 */
#include "games/drone_delivery/scenery.h"

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/obj_mail_controller.h"

void obj_g13_bg::on_create() {
    if (auto* c = mail_controller()) sprite_index = c->spr_mail_bg;
}
void obj_g13_bg::on_draw() {
    // Placed before the controller, so the picture is picked up once it is loaded.
    if (sprite_index < 0)
        if (auto* c = mail_controller()) sprite_index = c->spr_mail_bg;
    x = (global.view_x + global.view_x2) / 2;
    y = (global.view_y + global.view_y2) / 2;
    draw_self();
}

void obj_bg_cloud::on_create() {
    auto* c = mail_controller();
    sprite_index = c ? c->spr_bg_clouds : -1;
    image_speed = 0;
    // The floor of 0 keeps the random range valid when the sprite has no frames.
    image_index = irandom(std::max(0, image_number() - 1));
    x = global.view_x - sprite_get_width(sprite_index) / 2.0;
    y = irandom_range(int(global.view_y), int(global.view_y2));
    speed = irandom_range(1, 5);
    direction = 0;
}
void obj_bg_cloud::on_step() {
    if (bbox().left > global.view_x2) instance_destroy(this);
}

void obj_helipad::on_create() {
    if (auto* c = mail_controller()) sprite_index = c->spr_helipad;
}
