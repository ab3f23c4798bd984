/*
 * Stands in a top corner of the view, then turns the base button's action event into a transition
 * whose target depends on the current room.
 */
#include "shell/obj_btnBack.h"

#include "core/global.h"
#include "engine/runtime/room.h"
#include "shell/builtin_sprites.h"
#include "shell/show_inter_transition.h"

void obj_btnBack::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_btnBack");
    track_back_key = true;
    default_pos = 60;
    // Left corner in the two platformer rooms, right corner elsewhere.
    const bool left = room == room_id("rm_platformer") || room == room_id("rm_menu_platformer");
    x = xstart = left ? global.view_x + default_pos : global.view_x2 - default_pos;
    y = ystart = global.view_y + default_pos;
}

void obj_btnBack::on_user(int n) {
    if (n != 15) return;
    const int target = room == room_id("rm_g15_colloring") ? room_id("rm_g15_gallery") : room_id("rm_menu");
    show_inter_transition(target);
}
