#include "services/obj_rate_it.h"

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/platform/platform.h"
#include "services/analytics.h"
#include "services/scr_rate.h"
#include "services/ui_hooks.h"

void obj_rate_it::on_mt_release(int dev) { event_user(*this, 15); }

void obj_rate_it::on_user(int n) {
    if (n != 15) return;
    if (!platform().device().online()) {
        if (auto& f = service_ui().dialog_open) f("no_inet");
        return;
    }
    if (scr_rate()) metrica_send("parent_corner", "action", "btn_rate_us");
}

void obj_rate_it::on_draw() {
    draw_self();
    auto& entry = service_ui().spr_text;
    int label = entry ? entry(6) : -1;
    if (label >= 0 && sprite_exists(label)) draw_sprite_ext(label, 0, x, y, 1, 1, 0, col, image_alpha);
}
