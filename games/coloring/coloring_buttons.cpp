/*
 * Runs the coloring room's buttons and progress bar, which work through the shared canvas; it may
 * be absent, so each use tests for it. Choosing a colour stores it on the canvas. The bar reads
 * the canvas's slot counts every step and switches the play button as the value crosses 0.85. User
 * event 15 is the buttons' action: play and clean pass it on as events of the canvas, next as an
 * event of the control object.
 */
#include "games/coloring/coloring_buttons.h"

#include <cmath>

#include "core/expected_size.h"
#include "core/sprite_loading.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/coloring/coloring_tables.h"
#include "games/coloring/obj_g15_coloring.h"
#include "games/coloring/obj_g15_control.h"
#include "shell/player_calls.h"
#include "shell/room_persistence.h"
#include "shell/voice_play.h"

// A shader stays in force until it is reset, so both calls hang on the same condition; otherwise
// later drawing would turn grey too.
void coloring_draw_button(Instance& b, bool active) {
    if (!sprite_exists(b.sprite_index)) return;
    if (!active) shader_set(shd_desaturateL);
    b.draw_self();
    if (!active) shader_reset();
}

void obj_g15_color_btn::on_user(int n) {
    if (n != 15) return;
    auto* canvas = coloring_canvas();
    if (!canvas || canvas->current_color == col) return;
    canvas->current_color = col;
    // All the colour buttons are cleared first, this one among them, so its own mark has to be set
    // afterwards.
    with<obj_g15_color_btn>([](obj_g15_color_btn& b) { b.selected = false; });
    selected = true;
}

void obj_g15_color_btn::on_draw() {
    const int frame = selected ? sel_spr : sprite_index;
    // White leaves the frame's colours as they are, while the fill below is tinted with col and
    // follows image_alpha.
    if (sprite_exists(frame)) draw_sprite_ext(frame, 0, x, y, image_xscale, image_yscale, 0, 0xFFFFFF, 1);
    if (sprite_exists(fill_spr))
        draw_sprite_ext(fill_spr, 0, x, y, image_xscale, image_yscale, 0, col, image_alpha);
}

namespace {
double bar_value() {
    auto* c = coloring_canvas();
    return c ? coloring_bar_value(c->slots_tap_cnt, c->slots_cnt) : 0;
}
} // namespace

// Setting both values shows a reopened picture's bar without a run-up from zero. The play button
// is not touched here, and on_step leaves it alone until the value changes.
void obj_g15_progress::start() { need_progress = cur_progress = bar_value(); }

void obj_g15_progress::on_step() {
    const double v = bar_value();
    if (v != need_progress) {
        need_progress = v;
        // This works downwards as well: falling from 0.86 to 0.84 turns the button off again.
        if (auto* play = coloring_play_btn()) play->active = v >= 0.85;
    }
    // The bar grows by 0.004 a step, so empty to full takes 250 steps, but it drops at once.
    if (cur_progress < need_progress)
        cur_progress = std::min(need_progress, cur_progress + 0.004);
    else
        cur_progress = need_progress;
}

void obj_g15_progress::on_draw() {
    if (!sprite_exists(spr_frame)) return;
    const double l = x - sprite_get_xoffset(spr_frame), t = y - sprite_get_yoffset(spr_frame);
    draw_sprite_ext(spr_frame, 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
    // At least 10 pixels show even at zero: with spr_w at 110, half progress draws 10 + 50 = 60.
    // The part is placed by its corner, hence the offsets taken off x and y.
    if (sprite_exists(spr_progress))
        draw_sprite_part(spr_progress, 0, 0, 0, 10 + (spr_w - 10) * cur_progress, spr_h, l, t);
}

void obj_g15_progress::on_room_end() {
    if (!room_is_persistent_now(room)) instance_destroy(this);
}

void obj_g15_play_btn::on_mt_press(int dev) {
    if (active) obj_btn_coloring::on_mt_press(dev);
}

void obj_g15_play_btn::on_step() {
    if (active) PulseState::step();
    image_xscale = image_yscale = md ? 0.9 * normal_scl : normal_scl + scl_change;
}

void obj_g15_play_btn::on_user(int n) {
    if (n != 15) return;
    if (auto* c = coloring_canvas()) {
        c->alarm[1] = 8 * 60;
        event_user(*c, 2);
    }
}

void obj_g15_play_btn::on_draw() { coloring_draw_button(*this, active); }

void obj_g15_clean_btn::on_mt_press(int dev) {
    if (!active) return;
    // Each press counts from zero, so an earlier hold cannot make a short tap look long.
    tap_cnt = 0;
    obj_btn_coloring::on_mt_press(dev);
}

void obj_g15_clean_btn::on_step() {
    obj_btn_coloring::on_step();
    if (!active || !md) return;
    ++tap_cnt;
    // A held button starts repeating after 15 steps, at counts 16, 20, 24 and so on.
    if (tap_cnt > 15 && tap_cnt % 4 == 0) event_user(*this, 15);
}

void obj_g15_clean_btn::on_user(int n) {
    if (n != 15) return;
    auto* c = coloring_canvas();
    auto* ctrl = coloring_control();
    if (!c || !ctrl) return;
    // A short press restarts the cleaning sound. During a hold the long one starts only when
    // nothing is playing, so the repeats do not cut it off.
    if (tap_cnt <= 15) {
        audio_stop(c->cur_sound);
        c->cur_sound = sound_play(true, ctrl->snd_cleaning);
    } else if (!(c->cur_sound >= 0 && instance_exists(c->cur_sound) && audio_playing(c->cur_sound))) {
        c->cur_sound = sound_play(true, ctrl->snd_cleaning_long);
    }
    event_user(*c, 4);
    // Read after the canvas has handled event 4, so this is the count it left. At zero the button
    // turns off, which also ends the repeats in on_step.
    if (c->slots_tap_cnt == 0) {
        active = false;
        md = false;
    }
}

void obj_g15_clean_btn::on_draw() { coloring_draw_button(*this, active); }

void obj_g15_next_btn::on_create() {
    obj_btn_coloring::on_create();
    sprite_index = add_sprite("games/coloring/btn_next.png");
    // The finished picture's only way on: without its file it shows the placeholder and keeps
    // the button's size, so it is still seen and tapped.
    if (!sprite_exists(sprite_index)) sprite_index = spr_gear;
    expect_sprite_size(*this, 120, 90);
    normal_scl = 0.8;
    image_alpha = 0;
    shown = false;
    visible = false;
    active = false;
    pulse_cd = 2 * 60;
}

// Showing only starts the fade, which on_step carries on; hiding puts the alpha back to 0 so that
// the next show fades in again.
void obj_g15_next_btn::show(bool on) {
    shown = visible = on;
    if (!on) {
        image_alpha = 0;
        active = false;
        md = false;
    }
}

void obj_g15_next_btn::on_step() {
    if (shown && image_alpha < 1) {
        image_alpha = std::min(1.0, image_alpha + 0.1);
        // Ten additions of 0.1 give 0.9999999999999999, so the tolerance ends the fade on the
        // tenth step, not the eleventh.
        if (image_alpha >= 1 - 1e-9) {
            image_alpha = 1;
            active = true;
            pulse_cd = 5;
        }
    }
    if (active) PulseState::step();
    image_xscale = image_yscale = md ? 0.9 * normal_scl : normal_scl + scl_change;
}

void obj_g15_next_btn::on_user(int n) {
    // Depends on shown, not active, so the event is also taken during the fade.
    if (n == 15 && shown)
        if (auto* ctrl = coloring_control()) event_user(*ctrl, 1);
}

void obj_g15_next_btn::on_destroy() { delete_sprite(sprite_index); }
