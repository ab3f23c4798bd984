/*
 * Acts on the button's tap and draws its label. Offline it asks for the "no_inet" dialog instead
 * of starting the rating.
 */
#include "shell/obj_rate_it.h"

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/platform/platform.h"
#include "services/analytics.h"
#include "services/scr_rate.h"
#include "services/ui_hooks.h"
#include "shell/builtin_sprites.h"

void obj_rate_it::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_btn_pc");
}

void obj_rate_it::on_user(int n) {
    if (n != 15) return;
    if (!platform().device().online()) {
        if (auto& f = service_ui().dialog_open) f("no_inet");
        return;
    }
    // The analytics event goes out only when scr_rate returns true.
    if (scr_rate()) metrica_send("parent_corner", "action", "btn_rate_us");
}

// The label is looked up each frame: the dialog texts are rendered again after a language change.
void obj_rate_it::on_draw() {
    draw_pressed();
    auto& entry = service_ui().spr_text;
    // Without the text hook the label is -1, and just the button picture is drawn.
    int label = entry ? entry(6) : -1;
    if (label >= 0 && sprite_exists(label))
        draw_sprite_ext(label, 0, x, y, image_xscale * scl, image_yscale * scl, 0, col, image_alpha);
}
