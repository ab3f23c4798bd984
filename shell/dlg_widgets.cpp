/*
 * Joins the dialog widgets to the layout aid: each passes its press, step, key and draw events on,
 * with its own table name for saving. They hand over *this twice, once as the object and once as
 * its layout fields. The button also runs its use script on user event 15.
 */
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
    dlg_layout_press(*this, *this);
    // The grab is recorded either way, but the button's own press is held back in layout mode, so
    // dragging does not trigger it.
    if (!dev_mode) obj_btn::on_mt_press(dev);
}

void obj_dlg_btn::on_step() {
    obj_btn::on_step();
    dlg_layout_step(*this, *this);
}

void obj_dlg_btn::on_key_press(int key) {
    obj_btn::on_key_press(key);
    dlg_layout_key(*this, *this, key, "get_btn_pos");
}

void obj_dlg_btn::on_mt_global_release(int dev) { md = false; }

void obj_dlg_btn::apply_press_scale(double s) { image_xscale = image_yscale = s; }

void obj_dlg_btn::on_user(int n) {
    // Calling an empty std::function would throw, so a button without a script does nothing.
    if (n == 15 && use) use();
}

void obj_dlg_btn::on_draw() {
    draw_pressed();
    // The label is drawn at scale 1 even while a press scales the picture beneath.
    if (sprite_exists(spr)) draw_sprite_ext(spr, 0, x, y, 1, 1, 0, 2711714, image_alpha);
    dlg_layout_draw(*this);
}

void obj_dlg_text::on_create() {
    mtObj::on_create();
    spr_text = noone;
    col = 16777215;
    ind = -1;
    // Only a starting value for messages: get_dialog sets the depth again from the dialog's.
    depth = -103;
}

void obj_dlg_text::on_draw() {
    if (sprite_exists(spr_text))
        draw_sprite_ext(spr_text, 0, x, y, image_xscale, image_yscale, 0, col, image_alpha);
    dlg_layout_draw(*this);
}

void obj_dlg_text::on_step() { dlg_layout_step(*this, *this); }
void obj_dlg_text::on_mt_press(int) { dlg_layout_press(*this, *this); }
void obj_dlg_text::on_mt_global_release(int) { md = false; }
void obj_dlg_text::on_key_press(int key) { dlg_layout_key(*this, *this, key, "get_text_pos"); }

void obj_dlg_pic::on_create() {
    mtObj::on_create();
    ind = -1;
    depth = -103;
}

void obj_dlg_pic::on_draw() {
    draw_self();
    dlg_layout_draw(*this);
}

void obj_dlg_pic::on_step() { dlg_layout_step(*this, *this); }
void obj_dlg_pic::on_mt_press(int) { dlg_layout_press(*this, *this); }
void obj_dlg_pic::on_mt_global_release(int) { md = false; }
void obj_dlg_pic::on_key_press(int key) { dlg_layout_key(*this, *this, key, "get_pic_pos"); }
