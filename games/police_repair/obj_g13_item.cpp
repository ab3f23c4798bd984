/*
 * Lets a tool be dragged, and moves it by a path once it is released. A press stores the grab
 * offset, on_step follows the pointer while md is set, and the release picks the drop point or the
 * starting place as the goal of glide. on_path_end then either frees the item for another try or
 * advances the controller, starts the vehicle's result and destroys the item. Drawing adds a
 * blinking outline while the item is active and, for some tools, a cable or hose.
 */
#include "games/police_repair/obj_g13_item.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_repair/draw_bezier.h"
#include "games/police_repair/obj_g13_control.h"
#include "games/police_repair/obj_g13_tran.h"
#include "services/mediation_child.h"
#include "shell/obj_help.h"
#include "shell/voice_play.h"

namespace {
obj_g13_control* control() { return instance_find<obj_g13_control>(); }
constexpr double glide_speed = 1200;

// A point at a distance and angle (degrees counter-clockwise, y down) from (x, y).
std::pair<double, double> polar(double x, double y, double r, double deg) {
    return {x + lengthdir_x(r, deg), y + lengthdir_y(r, deg)};
}
} // namespace

void obj_g13_item::on_create() {
    mtObj::on_create();
    a = 1;
    blink_up = false;
    bw = bh = 0;
    if (mediation_child* m = mediation_get()) {
        if (global.os_type == OS::iOS) {
            bw = m->b_width + 10;
            bh = m->b_height + 10;
        } else if (global.os_type == OS::Android) {
            bw = m->b_width;
            bh = m->b_height;
        }
    }
    // Without a banner size from the platform, 200 by 50 display pixels are assumed, so the
    // keep-out area is never empty.
    if (bw == 0 || bh == 0) {
        bw = 200;
        bh = 50;
    }
    // Converts display pixels to room units: a width of 200 on a display 2048 wide with game_w
    // 1024 becomes 100, so the area spans 462 to 562.
    const double ww = bw * global.game_w / global.display_w;
    x0 = 512 - ww / 2;
    x1 = 512 + ww / 2;
    y0 = global.deltaH;
    y1 = global.deltaH + bh * room_height / global.display_h;
}

double obj_g13_item::drop_radius() const {
    auto* c = control();
    // Without a controller v is -1, which matches no special case and gives the usual 180.
    const int v = c ? c->repair_num : -1;
    if (v == 9 && numb == 5) return 250;
    if (v == 6 && (numb == 6 || numb == 7)) return 80;
    return 180;
}

void obj_g13_item::on_mt_press(int) {
    // busy covers the glide, during which the item cannot be picked up again.
    if (md || busy || !active) return;
    help_remove();
    if (auto* c = control()) c->alarm[1] = -1;
    md = true;
    // Keeping the distance between origin and pointer stops the picture from jumping to the
    // pointer when it is grabbed.
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
    sound_play(false, "snd/snd_click");
}

void obj_g13_item::on_step() {
    if (active && md) {
        // Grows by 0.05 a step, so an item shown at 0.5 reaches full size in 10 steps.
        if (image_xscale < 1) image_xscale = clamp(image_xscale + 0.05, 0.5, 1);
        depth = -2;
        // The picture's origin offsets as drawn: the whole picture stays in the view.
        const double ox = sprite_exists(sprite_index) ? sprite_get_xoffset(sprite_index) * image_xscale : 0;
        const double oy = sprite_exists(sprite_index) ? sprite_get_yoffset(sprite_index) * image_xscale : 0;
        x = clamp(mt_mouse_x + mdx, global.deltaW + ox, global.deltaW + global.game_w - ox);
        y = clamp(mt_mouse_y + mdy, global.deltaH + oy, global.deltaH + global.game_h - oy);
        // Set before bbox() is taken, so that both scales agree when the overlap with the banner
        // is tested.
        image_yscale = image_xscale;
        const BBox b = bbox();
        // An overlap pushes the item straight down until its top edge meets the banner's lower
        // edge; x stays with the pointer.
        if (b.right > x0 && b.left < x1 && b.top < y1) y = y1 + oy;
    } else {
        if (small && image_xscale > 0.5) image_xscale = clamp(image_xscale - 0.05, 0.5, 1);
        depth = -1;
    }
    image_yscale = image_xscale;
}

void obj_g13_item::glide(double from_factor, double tx, double ty, double to_factor) {
    // The item owns one path at a time, so an earlier one is deleted before its id is overwritten.
    if (path_exists(pth)) path_delete(pth);
    pth = path_add();
    path_set_closed(pth, false);
    path_add_point(pth, x, y, from_factor);
    path_add_point(pth, tx, ty, to_factor);
    path_start(*this, pth, glide_speed, 0, true);
}

void obj_g13_item::on_mt_global_release(int) {
    if (busy || !active || !md) return;
    md = false;
    busy = true;
    if (point_distance(x, y, tar_x, tar_y) < drop_radius()) {
        hit = true;
        // Start and goal at the same spot would give a path of no length, so the start is moved by
        // 1 px.
        if (x == tar_x && y == tar_y) y += 1;
        glide(3, tar_x, tar_y, 3);
        return;
    }
    hit = false;
    // The press switched the reminder off; a wrong drop brings it back after 6 seconds.
    if (auto* c = control()) c->alarm[1] = 6 * room_speed;
    if (x == xstart && y == ystart) y += 1;
    glide(4, xstart, ystart, 3);
    sound_play(false, "snd/snd_wrong");
}

void obj_g13_item::on_path_end() {
    path_end(*this);
    if (path_exists(pth)) path_delete(pth);
    pth = -1;
    // After a miss the item is back at its start and can be dragged again. After a hit busy stays
    // set until the item is destroyed.
    if (!hit) {
        busy = false;
        return;
    }
    if (auto* c = control()) {
        // Holds off taps until user event 0 begins the next step.
        c->busy = true;
        // Raised first, as both uses below depend on the new number: from 2 it becomes 3, which
        // plays sound entry 2 and the animation "action_3".
        ++c->action_num;
        if (c->action_num <= static_cast<int>(c->loaded_action.size())) c->play_step_sound(c->action_num - 1);
        if (auto* v = instance_find<obj_g13_tran>()) {
            v->action = c->action_num;
            v->play("action_" + std::to_string(c->action_num), false);
        }
    }
    instance_destroy(this);
}

void obj_g13_item::on_draw() {
    if (active) {
        // The alpha runs from 1 to 0 and back, about 20 draws each way.
        a += blink_up ? 0.05 : -0.05;
        if (a <= 0) blink_up = true;
        if (a >= 1) blink_up = false;
        auto* c = control();
        if (c && c->repair_num == 1 && (numb == 8 || numb == 9) && sprite_exists(temp_spr))
            draw_sprite_ext(temp_spr, 0, tar_x, tar_y, image_xscale, image_yscale, 0, 0xFFFFFF, a);
        if (sprite_exists(sprite_index)) {
            const int colour = draw_get_colour();
            draw_set_colour(0xFFFFFF);
            shader_set(shd_colf);
            // The outline is eight copies shifted diagonally, the outer four at half strength and
            // drawn first so the inner four lie over them. The picture itself is drawn last and
            // covers the middle.
            for (int d : {2, 1})
                for (int sx : {-1, 1})
                    for (int sy : {-1, 1})
                        draw_sprite_ext(sprite_index, 0, x + sx * d, y + sy * d, image_xscale, image_yscale,
                                        0, 0xFFFFFF, d == 2 ? a / 2 : a);
            shader_reset();
            draw_set_colour(colour);
        }
    }
    // Drawn before the item so that the wire's end is hidden under the picture.
    if (!draw_add.empty()) draw_wire();
    if (sprite_exists(sprite_index)) draw_self();
}

void obj_g13_item::draw_wire() {
    auto* c = control();
    const double sc = c ? c->pos_sc : 1.2;
    // The far end is fixed relative to the room's centre while the first points turn and move with
    // the item, so the curve bends as the item is dragged.
    const double rcx = room_width / 2.0, rcy = room_height / 2.0;
    std::vector<double> xs, ys;
    auto add = [&](std::pair<double, double> p) {
        xs.push_back(p.first);
        ys.push_back(p.second);
    };
    int colour = 0;
    double width = 3;
    if (draw_add == "police4_paint") {
        for (double r : {70.0, 130.0, 150.0})
            add(polar(x, y, r * sc, image_angle - 57));
        add({rcx + global.game_w / 2, rcy + global.game_h / 2});
        colour = make_colour_rgb(128, 128, 128);
        width = 4;
    } else if (draw_add == "police6_plus") {
        add(polar(x, y, 10 * sc, image_angle - 40));
        add(polar(x, y, 60 * sc, image_angle - 40));
        add({rcx + 210 * sc, rcy + 95 * sc});
        colour = make_colour_rgb(255, 0, 0);
    } else if (draw_add == "police6_minus") {
        add(polar(x, y, 10 * sc, image_angle - 140));
        add(polar(x, y, 80 * sc, image_angle - 140));
        add({rcx + 130 * sc, rcy + 145 * sc});
        colour = make_colour_rgb(0, 0, 255);
    } else {
        return;
    }
    draw_bezier(xs, ys, 10, width, colour, 1);
}

void obj_g13_item::on_destroy() {
    // The path and both sprites belong to the item and go with it, even when it is destroyed in
    // mid-glide.
    if (path_exists(pth)) path_delete(pth);
    pth = -1;
    delete_sprite(sprite_index);
    delete_sprite(temp_spr);
}
