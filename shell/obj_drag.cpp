/*
 * Keeps the finger's grab offset while held, so the object follows without jumping.
 */
#include "shell/obj_drag.h"

#include "core/global.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/platform.h"

void obj_drag::on_mt_press(int dev) {
    md = true;
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
}

void obj_drag::on_mt_global_release(int dev) { md = false; }

void obj_drag::on_step() {
    if (!md) return;
    x = mt_mouse_x + md_x;
    y = mt_mouse_y + md_y;
    if (!platform().ads().banner_on_display()) return;
    const BBox b = bbox();
    const double banner_bottom = global.view_y + global.banner_h;
    // The move puts the top at the banner's bottom: top 70 and bottom 90 add 20 to y.
    if (b.left < global.view_x + global.banner_w && b.top < banner_bottom) y += banner_bottom - b.top;
}
