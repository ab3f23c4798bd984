/*
 * Shows a parcel on its cloud and lets the player pick up a paused route from it. A press on the
 * parcel the ghost reached last resumes the ghost, which then follows the finger until release.
 * When a flying drone sets consume, the parcel shrinks and destroys itself.
 */
#include "games/drone_delivery/obj_box.h"

#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/obj_drone.h"
#include "games/drone_delivery/obj_mail_controller.h"
#include "games/drone_delivery/obj_phantom_drone.h"

void obj_box::on_create() {
    mtObj::on_create();
    box_type = irandom(2);
    if (auto* c = mail_controller()) sprite_index = c->box_sprite(box_type);
    image_speed = 0;
}

void obj_box::on_step() {
    if (md)
        if (auto* g = instance_find<obj_phantom_drone>()) g->mt_set_position(mt_mouse_x, mt_mouse_y);
    if (consume) {
        image_xscale -= 0.2;
        image_yscale = image_xscale;
        if (image_xscale <= 0) instance_destroy(this);
    }
}

void obj_box::on_draw() {
    // Drawn at the starting place but with the parcel's scale, so the cloud shrinks along with it.
    if (auto* c = mail_controller())
        draw_sprite_ext(c->spr_cloud, 0, xstart, ystart, image_xscale, image_yscale, 0, 0xFFFFFF, 1);
    const double a = collected ? 0.5 : image_alpha;
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, color_blend, a);
    // Frame 1 goes over the tinted frame 0 without tint, and stays opaque when the parcel is
    // collected.
    draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle, 0xFFFFFF, 1);
}

void obj_box::on_mt_press(int dev) {
    auto* g = instance_find<obj_phantom_drone>();
    if (!g || g->last_box_id != id) return;
    md = true;
    g->x = mt_mouse_x;
    g->y = mt_mouse_y;
    g->mt_set_position(mt_mouse_x, mt_mouse_y);
    g->resume();
}

void obj_box::on_mt_global_release(int dev) {
    if (!md) return;
    md = false;
    if (auto* g = instance_find<obj_phantom_drone>()) g->on_mt_global_release(dev);
}
