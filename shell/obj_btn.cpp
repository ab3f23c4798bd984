/*
 * Gives buttons a press that is animated before it takes effect. btn_press freezes this button and
 * disables the others, on_step moves btn_pos up to 1 while the button shrinks and grows back, and
 * event 15 then runs the derived class's action. A btn_pos of 0 means at rest, which is why
 * on_step then leaves at once.
 */
#include "shell/obj_btn.h"

#include <cmath>

#include "core/screen_fit.h"
#include "engine/gfx/sprite.h"
#include "engine/input/input.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/room_persistence.h"
#include "shell/sound_api.h"

void btn_enable_all(bool on) {
    with<obj_btn>([on](obj_btn& b) { b.mt_enable = on; });
}

bool btn_any_frozen() {
    bool any = false;
    with<obj_btn>([&](obj_btn& b) { any = any || b.btn_frozen; });
    return any;
}

void obj_btn::on_create() {
    mtObj::on_create();
    spr = noone;
    col = 2711714;
    btn_pos = 0;
    btn_frozen = false;
    btn_delta_pos = 0.1;
    btn_auto_align = false;
    btn_align_type = 0;
    scl = 1;
}

void obj_btn::btn_press() {
    if (btn_frozen || btn_pos != 0) return;
    snd(sound_asset("fx_button"));
    btn_pos = btn_delta_pos;
    btn_frozen = true;
    const int self = id;
    with<obj_btn>([self](obj_btn& b) {
        if (b.id != self) b.mt_enable = false;
    });
}

void obj_btn::on_mt_press(int dev) { btn_press(); }

void obj_btn::on_step() {
    if (btn_pos == 0) return;
    btn_pos = clamp(btn_pos + btn_delta_pos, 0, 1);
    // With steps of 0.1 the scale falls to 0.9 at 0.5 and is back at 1 at the end; 0.2 gives 0.96.
    apply_press_scale(0.9 + 0.1 * std::fabs(2 * btn_pos - 1));
    if (!num_equal(btn_pos, 1)) return;
    // Everything is released before event 15, whose handler may destroy this button.
    btn_pos = 0;
    btn_enable_all(true);
    btn_frozen = false;
    event_user(*this, 15);
}

void obj_btn::draw_pressed() {
    if (!sprite_exists(sprite_index)) return;
    const double xs = image_xscale, ys = image_yscale;
    image_xscale = xs * scl;
    image_yscale = ys * scl;
    draw_self();
    image_xscale = xs;
    image_yscale = ys;
}

void obj_btn::on_draw() { draw_pressed(); }

void obj_btn::on_room_start() {
    if (btn_auto_align) align_ui(*this, btn_align_type);
}

void obj_btn::on_room_end() {
    if (!room_is_persistent_now(room)) instance_destroy(this);
}

// A button removed in mid-press would otherwise leave the others disabled.
void obj_btn::on_destroy() { btn_enable_all(true); }

// The back key acts at once: no click, no shrink, nothing disabled.
void obj_btn::on_key_press(int key) {
    if (key == vk_backspace && track_back_key) event_user(*this, 15);
}
