/*
 * Shares the tap hint and the glow between race objects. race_pickup_hint checks the car and then
 * calls race_hint_show, which puts up the hand and perhaps a voice; state such as help, helped and
 * the glow values belongs to the caller and is changed by reference.
 */
#include "games/police_race/race_hint.h"

#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_help.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

bool race_hint_show(Instance& self, int& help, int& help_voice, bool played, const char* voice_field) {
    if (instance_exists<obj_help>()) return false;
    help = help_set(self.x, self.y, self.x, self.y, self.id, true, true, true, 1, true, &self);
    auto* c = race_control();
    if (c && !played && !race_voice_playing(help_voice) && !race_voice_playing(c->help_voice)) {
        help_voice = voice_play(true, c->stream(voice_field));
        c->help_voice = help_voice;
    }
    return true;
}

bool race_pickup_hint(Instance& self, bool& helped, int& help, int& help_voice, double min_ahead, bool played,
                      const char* voice_field) {
    auto* car = instance_find<obj_g14_police>();
    if (!car || car->stop || !car->robber_finded || self.x - car->x < min_ahead) return false;
    helped = true;
    // helped is already true, so this alarm is the only retry; the caller's alarm 0 must lead back
    // here, as the springboard's does.
    if (!race_hint_show(self, help, help_voice, played, voice_field)) self.alarm[0] = 3 * room_speed;
    return true;
}

void race_draw_glow(const Instance& self, double& glow_s, double& glow_a) {
    // Size and alpha both take about 20 draws to run through, so they restart together: the circle
    // grows from radius 32 to 52 while it fades from 0.5 to nothing.
    glow_s += 0.025;
    if (glow_s >= 1.3) glow_s = 0.8;
    glow_a -= 0.025;
    if (glow_a <= 0) glow_a = 0.5;
    draw_set_colour(c_yellow);
    draw_set_alpha(glow_a);
    draw_circle(self.x - 1, self.y + 1, 40 * glow_s, false);
    draw_set_alpha(1);
    draw_set_colour(c_white);
    if (sprite_exists(self.sprite_index))
        draw_sprite_ext(self.sprite_index, 0, self.x, self.y, 1, 1, 0, c_white, 1);
}
