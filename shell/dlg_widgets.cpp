#include "shell/dlg_widgets.h"

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "shell/builtin_sprites.h"

void obj_dlg_btn::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_dlg_btn");
    use = nullptr;
    spr = noone;
    ind = -1;
    dev_mode = md = false;
}

void obj_dlg_btn::on_mt_press(int dev) {
    md = true;
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
    if (!dev_mode) obj_btn::on_mt_press(dev);
}

void obj_dlg_btn::on_mt_global_release(int dev) { md = false; }

void obj_dlg_btn::apply_press_scale(double s) { image_xscale = image_yscale = s; }

void obj_dlg_btn::on_user(int n) {
    if (n == 15 && use) use();
}

void obj_dlg_btn::on_draw() {
    draw_pressed();
    if (sprite_exists(spr)) draw_sprite_ext(spr, 0, x, y, 1, 1, 0, 2711714, image_alpha);
}

void obj_dlg_text::on_create() {
    mtObj::on_create();
    spr_text = noone;
    col = 16777215;
    ind = -1;
    depth = -103;
}

void obj_dlg_text::on_draw() {
    if (sprite_exists(spr_text))
        draw_sprite_ext(spr_text, 0, x, y, image_xscale, image_yscale, 0, col, image_alpha);
}

void obj_dlg_pic::on_create() {
    mtObj::on_create();
    ind = -1;
    depth = -103;
}
