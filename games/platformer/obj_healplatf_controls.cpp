/*
 * Turns touches and the two keys into calls on the doc, and keeps the controls in place as the
 * view moves. The joystick sets its base at a press and makes the finger's distance from it into
 * move_speed each step. The buttons share their press, hold and release handling, and each kind
 * supplies its actions and position through the virtual methods. Without a doc the controls still
 * respond but have no effect.
 */
#include "games/platformer/obj_healplatf_controls.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/input/input.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/platformer/obj_healplatf_doc.h"

namespace {
obj_healplatf_doc* doc() { return instance_find<obj_healplatf_doc>(); }
double view_left() { return view0().x; }
double view_right() { return view0().x + global.game_width; }
double view_bottom() { return view0().y + global.game_height; }

constexpr double stick_rest_dx = 190, stick_rest_dy = 75;
constexpr double stick_min_dx = 160, stick_low_dy = 50;
constexpr double stick_max = 108, stick_dead = 14;
} // namespace

void obj_healplatf_joystick::on_create() {
    mtObj::on_create();
    depth = -10;
    sprite_index = load_sprite("spr_healplatf_joystick", "games/healplatf/joystick.png");
    knob_spr = load_sprite("spr_healplatf_slider", "games/healplatf/slider.png");
    image_xscale = 1.6;
    image_yscale = 6;
    base_x = x;
    base_y = y;
}

void obj_healplatf_joystick::on_begin_step() {
    x = view_left() + stick_rest_dx;
    y = view_bottom() - stick_rest_dy;
    if (!pressed) {
        base_dx = stick_rest_dx;
        base_dy = global.game_height - stick_rest_dy;
    }
    base_x = view_left() + base_dx;
    base_y = view0().y + base_dy;
}

void obj_healplatf_joystick::on_mt_press(int dev) {
    if (pressed) return;
    pressed = true;
    // The base is kept at least 160 px from the left edge and 50 above the bottom. A touch 100 px
    // from the edge therefore starts at -60, already pushing left.
    base_x = std::max(mt_mouse_x, view_left() + stick_min_dx);
    base_y = std::min(mt_mouse_y, view_bottom() - stick_low_dy);
    base_dx = base_x - view_left();
    base_dy = base_y - view0().y;
}

void obj_healplatf_joystick::on_mt_global_release(int dev) {
    pressed = false;
    stick_pos = 0;
    base_dx = stick_rest_dx;
    base_dy = global.game_height - stick_rest_dy;
    if (auto* d = doc()) d->move_speed = 0;
}

void obj_healplatf_joystick::on_step() {
    obj_healplatf_doc* d = doc();
    if (!d) return;
    // move_speed is cleared on every step with the stick free, so a value set elsewhere does not
    // last.
    if (!pressed) {
        stick_pos = 0;
        d->move_speed = 0;
        return;
    }
    base_x = view_left() + base_dx;
    stick_pos = clamp(mt_mouse_x - base_x, -stick_max, stick_max);
    const double s = sign(stick_pos);
    // Done before the dead zone is applied, so a slight push turns the doc without moving it.
    if (s != 0 && sign(d->image_xscale) != s) d->image_xscale = s;
    // Full push gives (108 - 14) / 10 = 9.4, so 9. A push of 5 gives -0.9, rounded to -1, whose
    // sign is opposite to the push, so the next line makes it 0.
    int v = static_cast<int>(std::lround((stick_pos - stick_dead * s) / 10));
    if (sign(v) != s) v = 0;
    d->move_speed = v;
}

void obj_healplatf_joystick::on_draw() {
    if (sprite_index >= 0) draw_sprite_ext(sprite_index, 0, base_x, base_y, 1, 1, 0, 0xFFFFFF, 0.7);
    if (knob_spr >= 0) draw_sprite_ext(knob_spr, 0, base_x + stick_pos, base_y - 1, 1, 1, 0, 0xFFFFFF, 0.8);
}

void obj_healplatf_button::setup(int k, double w, double h, const std::string& name, const std::string& file,
                                 double dx, double dy) {
    // Runs the base class's on_create, so a button's own on_create need only call setup.
    mtObj::on_create();
    depth = -10;
    key = k;
    // A 32 px square scaled to the touch area, its corner at the instance.
    std::vector<uint8_t> px(32 * 32 * 4, 255);
    mask_spr = sprite_create_from_rgba(px.data(), 32, 32, 0, 0);
    mask_index = mask_spr;
    image_xscale = w / 32;
    image_yscale = h / 32;
    sprite_index = load_sprite(name, file, false, 2);
    pic_dx = dx;
    pic_dy = dy;
}

void obj_healplatf_button::on_destroy() {
    if (sprite_exists(mask_spr)) sprite_delete(mask_spr);
    mask_spr = -1;
}

void obj_healplatf_button::on_mt_press(int dev) {
    if (pressed) return;
    pressed = true;
    press();
}

void obj_healplatf_button::on_mt_global_release(int dev) {
    if (!pressed) return;
    pressed = false;
    release();
}

void obj_healplatf_button::on_step() {
    // A key release is ignored while a touch holds the button, and a second press while it is down
    // does nothing.
    if (keyboard_check_pressed(key) && !pressed) {
        pressed = true;
        press();
    } else if (keyboard_check_released(key) && pressed && mt_devId_p < 0) {
        pressed = false;
        release();
    }
    if (pressed) held();
    scl = pressed ? std::max(0.7, scl - 0.1) : std::min(1.0, scl + 0.1);
    follow_view();
}

void obj_healplatf_button::on_draw() {
    if (sprite_index >= 0)
        draw_sprite_ext(sprite_index, pressed ? 1 : 0, x + pic_dx, y + pic_dy, scl, scl, 0, 0xFFFFFF, 0.7);
}

void obj_healplatf_jump::on_create() {
    setup(vk_up, 192, 192, "spr_healplatf_bounce", "games/healplatf/bounce.png", 80, 90);
}

void obj_healplatf_jump::press() {
    if (auto* d = doc()) d->jump_press();
}
void obj_healplatf_jump::release() {}
// Called on every step while the button is down, the step of a key press included.
void obj_healplatf_jump::held() {
    if (auto* d = doc()) d->hold_jump();
}
void obj_healplatf_jump::follow_view() {
    x = view_right() - 160;
    y = view_bottom() - 160;
}

void obj_healplatf_down::on_create() {
    setup(vk_down, 134.4, 160, "spr_healplatf_sit", "games/healplatf/sit.png", 78, 80);
}

void obj_healplatf_down::press() {
    if (auto* d = doc()) d->sit();
}
void obj_healplatf_down::release() {
    if (auto* d = doc()) d->stand();
}
void obj_healplatf_down::follow_view() {
    // The 134.4 px area ends 161.6 px from the right edge, just short of the jump area at 160;
    // they must not overlap, since one touch reaches every control under it.
    x = view_right() - 296;
    y = view_bottom() - 140;
}
