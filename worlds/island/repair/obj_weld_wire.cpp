/*
 * Draws the tool's cable as a textured curve with four control points, cached in a room-sized
 * surface. The owner moves the points, and draw_cable repaints the surface only when a point or
 * the alpha has changed.
 */
#include "worlds/island/repair/obj_weld_wire.h"

#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "worlds/island/chain/island_loader.h"

void obj_weld_wire::on_create() {
    sprite_index = scr_load_sprite("spr_weld_wire", "repair/spr_weld_wire.png");
    x1 = x + 200;
    y1 = y - 100;
    x2 = (x1 + x3) / 2;
    y2 = y1;
    textured_curve_init4pw(*this, 80, sprite_index);
}

void obj_weld_wire::draw_cable(double alpha) {
    if (alpha <= 0) return;
    const std::array<double, 9> now{x, y, x1, y1, x2, y2, x3, y3, alpha};
    if (surface_exists(surf) && now == drawn) {
        draw_surface(surf, 0, 0);
        return;
    }
    drawn = now;
    if (!surface_exists(surf)) surf = surface_create(room_width - 50, room_height - 20);
    // surf still does not exist after a failed create, so the next draw tries again, although
    // drawn is already updated.
    if (surf < 0) return;
    surface_set_target(surf);
    draw_clear_alpha(0, 0);
    const double a = image_alpha;
    // The curve is drawn with the instance's own alpha, so that is swapped for the call and then
    // put back.
    image_alpha = alpha;
    draw_textured_curve4pw(*this, x, y, x1, y1, x2, y2, x3, y3, 10, -1);
    image_alpha = a;
    // The frame's left strip and top strip; the surface itself ends short of the other two.
    gpu_set_blendmode(bm_subtract);
    draw_set_colour(0xFFFFFF);
    draw_rectangle(0, 0, 50, room_height, false);
    draw_rectangle(0, 0, room_width, 20, false);
    gpu_set_blendmode(bm_normal);
    surface_reset_target();
    draw_surface(surf, 0, 0);
}

void obj_weld_wire::on_destroy() {
    textured_curve_delete4p(*this);
    if (surface_exists(surf)) surface_free(surf);
}
