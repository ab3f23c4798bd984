/*
 * Moves a hand, and the puzzle part it holds, along a straight path to a slot. help_drag_make
 * fills in target and part after creation, and alarm 1 starts the carry once they are set. During
 * the carry each step copies the hand's position to the part; the path's end or the part's arrival
 * then sets alarm 2, which removes the hand.
 */
#include "worlds/space/puzzle/obj_help_drag.h"

#include "core/global.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/sound_api.h"
#include "worlds/space/puzzle/puzzle_part.h"

obj_help_drag* help_drag_make(double x, double y, double tx, double ty, int mode, int part) {
    auto* h = instance_create<obj_help_drag>(x, y, -400);
    // on_create destroys the hand at once when help_destr is set; freezing the parts after that
    // could leave them without a hand to free them again.
    if (h->destroyed()) return h;
    h->tar_x = tx;
    h->tar_y = ty;
    h->mode = mode;
    h->idd = part;
    if (mode == 1) with<puzzle_part>([](puzzle_part& p) { p.mt_enable = false; });
    return h;
}

void obj_help_drag::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_index = 0;
    depth = -400;
    if (global.help_destr) {
        instance_destroy(this);
        return;
    }
    alarm[1] = 15;
}

void obj_help_drag::on_alarm(int n) {
    if (n == 1) event_user(*this, 1);
    if (n != 2) return;
    if (auto* p = instance_get_as<puzzle_part>(idd); p && mode == 0) p->jump_home();
    instance_destroy(this);
}

void obj_help_drag::on_user(int n) {
    if (n != 1) return;
    auto* p = instance_get_as<puzzle_part>(idd);
    if (!p) return;
    p->own_mask();
    p->depth = depth + 1;
    if (mode == 1) {
        p->md = true;
        // Zero grab offsets keep the part exactly at the hand, while md and the pointer position
        // set in on_step imitate a real drag.
        p->md_x = p->md_y = 0;
        snd(sound_asset("gc_drag_start"));
    }
    switch_image();
    drag_item = true;
    if (path_ >= 0) path_delete(path_);
    path_ = path_add();
    path_set_closed(path_, false);
    path_add_point(path_, x, y, 10);
    path_add_point(path_, tar_x, tar_y, 10);
    path_start(*this, path_, 150, 0, true);
}

void obj_help_drag::on_step() {
    if (!drag_item) return;
    auto* p = instance_get_as<puzzle_part>(idd);
    if (!p) return;
    if (mode == 0) {
        p->x = x;
        p->y = y;
        return;
    }
    p->mt_mouse_x = x;
    p->mt_mouse_y = y;
    // A busy part is no longer moved by the hand, so the hand cannot pull it out of its place.
    if (!p->busy) {
        p->x = x;
        p->y = y;
    }
}

void obj_help_drag::on_path_end() {
    drag_item = false;
    if (auto* p = instance_get_as<puzzle_part>(idd); p && !p->busy) p->bar_mask();
    switch_image();
    alarm[2] = 15;
}

void obj_help_drag::part_arrived() {
    switch_image();
    path_end(*this);
    drag_item = false;
    alarm[2] = 15;
}

void obj_help_drag::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    path_ = -1;
    // Undoes the freeze of mode 1 however the hand came to its end.
    with<puzzle_part>([](puzzle_part& p) { p.mt_enable = true; });
}

void obj_help_drag::on_draw() { draw_self(); }
