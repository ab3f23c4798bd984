/*
 * Runs a tappable bolt that waits above the road until the car reaches it. The step handler drops
 * it when it is far behind or the pursuit pauses, and asks for a spoken hint through alarm 0 while
 * it is in reach. A tap plays the sounds, sends event 3 to the car and destroys the bolt. The hint
 * object and its voice are cleaned up in on_destroy, whichever way the bolt ends.
 */
#include "games/police_race/obj_g14_flash.h"

#include "core/global.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/race_hint.h"
#include "games/police_race/race_sound.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

void obj_g14_flash::on_create() {
    mtObj::on_create();
    auto* c = race_control();
    if (c) sprite_index = c->spr_flash;
    // The tap area is three pictures wide and two high; it is drawn at its own size.
    image_xscale = 3;
    image_yscale = 2;
    helped = c && c->flash_help_played;
    // Finds the road height by following the piece's slope, then goes 150 px up. With g->x 1000,
    // g->y 500, shifty 0.1 and x 1125, y becomes 500 + 100 * 0.1 - 150 = 360.
    if (auto* g = instance_nearest<obj_g14_ground>(x, y)) y = g->y + (x - 25 - g->x) * g->shifty - 150;
    hover_y = y;
}

void obj_g14_flash::on_step() {
    auto* car = instance_find<obj_g14_police>();
    if (!car) return;
    // The distance test applies to platform bolts too; only the pause test spares them.
    if (x + 1024 < car->x || (!car->robber_finded && !platform)) {
        instance_destroy(this);
        return;
    }
    // hover_y is the real height: a change to y alone is undone here on the next step.
    y = hover_y;
    const double ahead = x - car->x;
    // For a game width of 1000, the hint is asked for while the bolt is between 50 and 700 px
    // ahead.
    if (!helped && ahead > 50 && ahead < 0.7 * global.game_w) alarm[0] = 1;
    if (Instance* h = instance_get(help)) h->x = x, h->y = y;
}

void obj_g14_flash::on_alarm(int n) {
    auto* c = race_control();
    if (n == 0 && c)
        race_pickup_hint(*this, helped, help, help_voice, 50, c->flash_help_played, "loaded_flash_help");
}

void obj_g14_flash::on_mt_press(int dev) {
    auto* c = race_control();
    if (c) {
        snd_activate = sound_play(true, c->stream("loaded_flash_activate"));
        // Bolts created after this copy the flag into helped and do not ask for the hint; those
        // already on the road keep their own value.
        c->flash_help_played = true;
        if (race_voice_playing(c->help_voice) || race_voice_playing(help_voice))
            race_voice_stop(c->help_voice);
        activate_voice = voice_play(true, c->stream("loaded_flash_insp"));
        // The controller keeps the handle so that a tap on a later bolt can stop this voice.
        c->help_voice = activate_voice;
    }
    if (Instance* h = instance_get(help)) instance_destroy(h);
    help = noone;
    if (auto* car = instance_find<obj_g14_tran>()) event_user(*car, 3);
    instance_destroy(this);
}

void obj_g14_flash::on_draw() { race_draw_glow(*this, glow_s, glow_a); }

void obj_g14_flash::on_destroy() {
    if (Instance* h = instance_get(help)) instance_destroy(h);
    race_voice_stop(help_voice);
}
