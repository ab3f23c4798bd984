/*
 * Follows a press from touch to release through md, which also shrinks the button to 0.9 of its
 * size while held, and steps the separate swell timer of PulseState.
 */
#include "games/coloring/obj_btn_coloring.h"

#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/room_persistence.h"
#include "shell/snd.h"
#include "shell/sound_api.h"

void obj_btn_coloring::base_press() {
    if (md || !visible) return;
    snd(sound_asset("fx_button"));
    md = true;
    press_x = mt_mouse_x;
    press_y = mt_mouse_y;
}

void obj_btn_coloring::on_mt_press(int) { base_press(); }

void obj_btn_coloring::on_mt_global_release(int) {
    if (!md || !visible) return;
    md = false;
    if (std::hypot(mt_mouse_x - press_x, mt_mouse_y - press_y) < 50) event_user(*this, 15);
}

void obj_btn_coloring::on_step() { image_xscale = image_yscale = md ? 0.9 * normal_scl : normal_scl; }

void obj_btn_coloring::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
}

void obj_btn_coloring::on_room_end() {
    if (!room_is_persistent_now(room)) instance_destroy(this);
}

void PulseState::step() {
    // Above zero the count runs down, at zero the swells run, and -1 keeps the pulse off until a
    // new count is set.
    if (pulse_cd > 0) {
        --pulse_cd;
        return;
    }
    if (pulse_cd < 0) return;
    if (pulse_up) {
        scl_change = std::min(0.2, scl_change + 0.02);
        // Ten additions of 0.02 can land a hair under 0.2, hence the tolerance.
        if (scl_change >= 0.2 - 1e-9) pulse_up = false;
        return;
    }
    scl_change = std::max(0.0, scl_change - 0.02);
    if (scl_change > 1e-9) return;
    scl_change = 0;
    pulse_up = true;
    // After the second swell the pulse rests for 300 frames.
    if (++pulse_cnt >= 2) {
        pulse_cnt = 0;
        pulse_cd = 5 * 60;
    }
}
