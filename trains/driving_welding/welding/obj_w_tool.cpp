/*
 * Gives a draggable tool its way home, its grip, its drawing order and the release of its parts.
 */
#include "trains/driving_welding/welding/obj_w_tool.h"

#include "engine/gfx/sprite.h"
#include "engine/runtime/world.h"
#include "trains/driving_welding/welding/tool_parts.h"

bool obj_w_tool::head_home() {
    if (x == back_pos[0] && y == back_pos[1]) return false;
    tool_path(*this, home_path, back_pos[0], back_pos[1], 50);
    return true;
}

void obj_w_tool::take_grab_offset() {
    // With the tool at 500 and the finger at 540 this is -40; a finger at 600 then puts the tool
    // at 560, without a jump on grabbing.
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
}

void obj_w_tool::draw_with_hose() {
    if (auto* h = instance_get_as<obj_w_hose>(hose)) h->draw_hose();
    draw_self();
}

void obj_w_tool::free_tool_parts() {
    tool_path_free(*this, home_path);
    if (sprite_exists(spr_col_mask)) sprite_delete(spr_col_mask);
    spr_col_mask = -1;
    instance_destroy(trigger);
    trigger = noone;
}
