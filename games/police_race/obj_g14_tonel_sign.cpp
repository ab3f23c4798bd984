/*
 * Shows a pulsing sign that opens the tunnel hatches when tapped, and offers a hint while the car
 * approaches. on_step decides when a hint is due and runs hint_check one step later; if another
 * hint is up, retry_ counts down to a further attempt. The controller's tonel_help_played makes
 * signs created after a successful tap start as helped.
 */
#include "core/global.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_tonel.h"
#include "games/police_race/race_hint.h"
#include "shell/obj_help.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

void obj_g14_tonel_sign::on_create() {
    mtObj::on_create();
    auto* c = race_control();
    if (!c) return;
    sprite_index = c->spr_tonel_sign;
    // The touch area is the picture widened by half its size on every side; drawing stays at 1.
    image_xscale = image_yscale = 2;
    helped = c->tonel_help_played;
}

void obj_g14_tonel_sign::on_step() {
    auto* car = instance_find<obj_g14_police>();
    if (!car) return;
    if (x + 1024 < car->x) {
        instance_destroy(this);
        return;
    }
    // The sign stays drawn until it is 1024 px behind, but takes no taps once the car is 100 px
    // past it.
    if (car->x > x + 100) mt_enable = false;
    if (Instance* h = instance_get(help)) h->x = x, h->y = y;
    if (retry_ > 0 && --retry_ == 0) check_next_ = true;
    if (check_next_) {
        check_next_ = false;
        hint_check();
    } else if (!helped && retry_ == 0 && x - car->x > 100 && x - car->x < 0.7 * global.game_w) {
        check_next_ = true;
    }
}

void obj_g14_tonel_sign::hint_check() {
    auto* car = instance_find<obj_g14_police>();
    auto* c = race_control();
    if (!car || !c) return;
    // The hint waits for the pursuit and for the car to come closer than the sign.
    if (car->stop || !car->robber_finded || x - car->x < 100) return;
    // Set before the test below, so the distance trigger in on_step goes quiet and only retry_ can
    // lead back here.
    helped = true;
    if (instance_exists<obj_help>()) {
        retry_ = 3 * room_speed;
        return;
    }
    help = help_set(x, y, x, y, id, true, true, true, 1, true, this);
    // The hand is shown even when the voice is not; the shared c->help_voice keeps two hints from
    // speaking at once.
    if (!c->tonel_help_played && !audio_playing(help_voice) && !audio_playing(c->help_voice)) {
        help_voice = voice_play(true, c->stream("loaded_tonel_help"));
        c->help_voice = help_voice;
    }
}

void obj_g14_tonel_sign::on_mt_press(int dev) {
    auto* c = race_control();
    if (!c) return;
    sound_play(true, c->stream("loaded_button_tonnel"));
    help_remove();
    c->tonel_help_played = true;
    // Reaches the exit hatch too, but that one resets active from in_tonel in its own step.
    with<obj_g14_tonel_luke>([](obj_g14_tonel_luke& l) { l.active = true; });
    instance_destroy(this);
}

void obj_g14_tonel_sign::on_draw() { race_draw_glow(*this, glow_s, glow_a); }
