/*
 * Draws a label sprite over the base button's picture and deletes it with the button; a missing
 * label is skipped.
 */
#include "shell/obj_text_btn.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"

void obj_text_btn::on_create() {
    obj_btn::on_create();
    text = -1;
    text_offset_x = 0;
}

void obj_text_btn::draw_label() {
    if (!sprite_exists(text)) return;
    // The offset scales too: 15 at image_xscale 2 moves the label by 30.
    draw_sprite_ext(text, 0, x + text_offset_x * image_xscale, y, image_xscale, image_xscale, 0, 2711714,
                    image_alpha);
}

void obj_text_btn::on_draw() {
    obj_btn::on_draw();
    draw_label();
}

void obj_text_btn::on_destroy() {
    obj_btn::on_destroy();
    sprite_delete_safe(text);
    text = -1;
}
