#include "core/mtObj.h"

#include "engine/runtime/collision.h"

void mtObj::on_create() {
    mt_devId_p = mt_devId_r = mt_globalDevId = -1;
    mt_mouse_x = mt_mouse_y = mt_mouse_xprev = mt_mouse_yprev = 0;
    mt_enable = true;
    mt_prec = mt_over = mt_global = mt_manual = false;
}

void mtObj::mt_set_position(double px, double py) {
    mt_mouse_xprev = mt_mouse_x;
    mt_mouse_yprev = mt_mouse_y;
    mt_mouse_x = px;
    mt_mouse_y = py;
}

bool mtObj::mt_hit(double px, double py) const {
    // No mask (no sprite, or one with no opaque pixels) is never hit.
    return instance_point_hit(*this, px, py, mt_prec);
}
