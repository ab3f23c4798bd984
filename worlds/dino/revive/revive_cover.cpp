// The folding screen dragged across the flask, and its nudge while the child waits.
#include <algorithm>
#include <cmath>

#include "core/expected_size.h"
#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/animcurve.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "shell/obj_hnd.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/revive/obj_dino_revive_controll.h"
#include "worlds/dino/revive/revive_parts.h"

namespace {
// alive_x lies below max_x so that a drag can pass it; with the two swapped the clamp would stop
// the screen short of the revival.
constexpr double rest_x = -300, max_x = 380, alive_x = 300;
constexpr int cover_w = 1200, cover_h = 575; // the picture's size: its right part shows at rest

// Out and back twice, the second time less far; built once for the run.
int nudge_channel() {
    static int channel = -1;
    if (channel < 0) {
        const int curve = animcurve_create("ac_revive_cover_nudge");
        channel = animcurve_add_channel(curve, "shift", 1);
        for (auto [px, v] : {std::pair{0.0, 0.0}, {0.2, 1.0}, {0.45, 0.0}, {0.7, 0.5}, {1.0, 0.0}})
            animcurve_channel_add_point(channel, px, v);
    }
    return channel;
}
} // namespace

void obj_revive_cover::on_create() {
    mtObj::on_create();
    depth = -3;
    // No dragging until the screen has slid in; on_step turns this on.
    mt_enable = false;
    mt_global = true;
    start = true;
    sprite_index = loadSprite("games/dino/game_revive/revive_cover.png", "spr_revive_cover");
    expect_sprite_size(*this, cover_w, cover_h);
    // xstart is the point the screen eases towards whenever it is not held. Changing it is how the
    // later stages move the screen.
    xstart = rest_x;
    last_x = x;
    if (auto* c = revive_controller()) c->stop_helper();
    shirm_snd = snd(sound_asset("gc_lab_shirma_loop"), true);
    dino_send("5_folding_screen_appeared");
}

void obj_revive_cover::on_step() {
    if (md)
        x = clamp(mt_mouse_x + md_x, xstart, max_x);
    else if (path_index < 0)
        x += clamp((xstart - x) * 0.2, -20, 20);
    // The loop's volume follows the speed: 6 px in a step gives 0.4, and 15 px or more gives full
    // volume.
    if (shirm_snd >= 0) audio_sound_gain(shirm_snd, std::min(std::abs(x - last_x) / 15, 1.0), 50);
    last_x = x;
    auto* c = revive_controller();
    if (start) {
        xstart = rest_x;
        // The easing covers a fifth of the remaining way and never quite gets there, so 20 px
        // short counts as arrived.
        if (x + 20 >= rest_x) {
            if (c) {
                c->first_start_help = true;
                c->start_helper();
            }
            start = false;
            mt_enable = true;
            alarm[0] = dino_seconds(2);
        }
    }
    // come_alive switches mt_enable off, which keeps this from firing again while x stays beyond
    // the limit.
    if (x > alive_x && mt_enable) come_alive();
    if (!tick) return;
    // A nudge takes 100 steps and pauses while the screen is held or a hint hand is present.
    if (!md && !instance_exists<obj_hnd>() && mt_enable) nudge += 0.01;
    // A hundred additions of 0.01 can end a hair below 1, hence the tolerance. The next nudge
    // waits for the hint time, not the first 2 seconds.
    if (nudge >= 1 - 1e-9) {
        nudge = 0;
        tick = false;
        if (mt_enable) alarm[0] = dino_seconds(global.help_timer);
    }
}

void obj_revive_cover::on_draw() {
    // Only the drawing is shifted, by 100 px at the first peak and 50 px at the second. x stays
    // put, so a nudge can neither trigger the revival nor sound the loop.
    const double shift = tick ? 100 * animcurve_channel_evaluate(nudge_channel(), nudge) : 0;
    draw_sprite_ext(sprite_index, 0, x + shift, y, image_xscale, image_yscale, 0, 0xFFFFFF, image_alpha);
}

void obj_revive_cover::on_alarm(int n) {
    if (n == 0) {
        tick = true;
        nudge = 0;
    } else if (n == 1) {
        // Sends the screen off to the left: with a picture 1200 px wide the goal is 840 px left of
        // the view's edge.
        xstart = global.view_x - 0.7 * sprite_width_or(sprite_index, cover_w);
        if (auto* c = revive_controller()) c->stage = 3;
    }
}

void obj_revive_cover::on_mt_press(int dev) {
    if (md) return;
    md = true;
    // Remembers where the screen was gripped, so it does not jump to the pointer on the first
    // step.
    md_x = x - mt_mouse_x;
    if (auto* c = revive_controller()) {
        c->alarm[0] = -1;
        c->stop_helper();
    }
    // This box decides only whether the event is sent; the drag has already begun wherever the
    // press fell.
    if (mt_mouse_x >= x + 470 && mt_mouse_x <= x + 584 && mt_mouse_y >= y - 130 && mt_mouse_y <= y + 130)
        dino_send("6_tap_arrow");
}

void obj_revive_cover::on_mt_global_release(int dev) {
    md = false;
    if (auto* c = revive_controller()) c->start_helper();
}

void obj_revive_cover::come_alive() {
    mt_enable = false;
    // Letting go hands the movement to the easing, which carries the screen on to 390, past the
    // drag limit of 380. Alarm 1 sends it away 25 steps later.
    md = false;
    tick = false;
    nudge = 0;
    xstart = 390;
    alarm[1] = 25;
    dino_send("8_folding_screen_successful");
    auto* c = revive_controller();
    if (!c) return;
    c->stop_helper();
    c->stage = 2;
    if (Instance* g = instance_get(c->glass)) g->image_speed = 1;
    if (auto* b = instance_get_as<obj_dino_revive>(c->bones)) b->come_alive();
    c->glass_on = false;
}

// Destroying it here runs on_destroy, which stops the looping sound.
void obj_revive_cover::on_room_end() { instance_destroy(this); }

void obj_revive_cover::on_destroy() {
    if (shirm_snd >= 0) audio_stop_sound(shirm_snd);
}
