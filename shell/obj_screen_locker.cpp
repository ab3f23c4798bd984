/*
 * Stretches a mask over the view, placed in front of what already exists, and turns a press on it
 * into a user event on the owner.
 */
#include "shell/obj_screen_locker.h"

#include "core/global.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"

namespace {
// The unit-square mask, origin at its top-left, so the scale is the area covered.
int mask_scr() {
    int m = builtin_sprite("spr_mask_scr");
    // spr_gear is left alone, since other objects use it too and would shift with its origin.
    if (m != spr_gear) sprite_set_offset(m, 0, 0);
    return m;
}
} // namespace

void obj_screen_locker::on_create() {
    mtObj::on_create();
    obj = noone;
    ev = 0;
    x = global.view_x;
    y = global.view_y;
    image_xscale = global.game_width;
    image_yscale = global.game_height;
    mask_index = mask_scr();
    double least = 0;
    bool any = false;
    // Lower depth is nearer the viewer: with live instances at 0 and -100 the locker gets -110,
    // and with none, -10. Instances created later are not considered.
    for (auto& p : world().list)
        if (!p->destroyed() && p.get() != this && (!any || p->depth < least)) {
            least = p->depth;
            any = true;
        }
    depth = (any ? least : 0) - 10;
}

void obj_screen_locker::on_mt_press(int dev) {
    if (Instance* owner = instance_get(obj)) event_user(*owner, ev);
}

void obj_screen_locker::on_draw() {
    // Alpha and colour are shared drawing state, so they are put back for whatever draws next.
    const double a = draw_get_alpha();
    const int c = draw_get_colour();
    draw_set_colour(0);
    draw_set_alpha(0.6);
    draw_rectangle(x, y, x + image_xscale, y + image_yscale, false);
    draw_set_alpha(a);
    draw_set_colour(c);
}
