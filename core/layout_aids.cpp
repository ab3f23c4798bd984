/*
 * Lets a sprite be placed by hand and reports where it ended up. A press sets the dragging flag,
 * each step copies the touch position while the flag holds, and the release clears it. Both that
 * release and an arrow key raise user event 0, which writes the log line. The mask fill stands
 * apart from this and draws an instance's bounding box.
 */
#include "core/layout_aids.h"

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/runtime/world.h"

void obj_mt_spr_in_room::on_create() {
    mtObj::on_create();
    md = false;
    spr_name.clear();
}

void obj_mt_spr_in_room::on_mt_press(int dev) { md = true; }

void obj_mt_spr_in_room::on_step() {
    if (!md) return;
    x = mt_mouse_x;
    y = mt_mouse_y;
}

void obj_mt_spr_in_room::on_mt_global_release(int dev) {
    // A release that reaches the sprite with no drag under way logs nothing.
    if (!md) return;
    md = false;
    event_user(*this, 0);
}

void obj_mt_spr_in_room::on_key_press(int key) {
    if (key == vk_up)
        y -= 1;
    else if (key == vk_down)
        y += 1;
    else if (key == vk_left)
        x -= 1;
    else if (key == vk_right)
        x += 1;
    else
        return;
    // Other keys have already returned, so only a nudge of one unit logs a line.
    event_user(*this, 0);
}

void obj_mt_spr_in_room::on_user(int n) {
    if (n != 0) return;
    show_debug_message("obj_mt_spr '" + spr_name + "' x,y = " + value_to_text(x) + "," + value_to_text(y));
}

int create_obj_mt_spr(const std::string& name) {
    show_debug_message("create_obj_mt_spr: no file for " + name);
    return -1;
}

int create_obj_mt_spr(const std::string& name, const std::string& file, double depth, int frames, double x,
                      double y) {
    auto* inst = instance_create<obj_mt_spr_in_room>(x, y, depth);
    inst->sprite_index = load_sprite(name, file, false, frames);
    // on_create clears spr_name, so the name has to be set after the instance is made.
    inst->spr_name = name;
    return inst->id;
}

void draw_mask(const Instance& inst, int colour) {
    const BBox b = inst.bbox();
    draw_set_colour(colour);
    draw_set_alpha(0.4);
    draw_rectangle(b.left, b.top, b.right, b.bottom, false);
    draw_set_alpha(1);
    draw_set_colour(16777215);
}
