/*
 * Plays the helicopter's visit as a chain of animations: arriving, idling, leaving. The end of the
 * arrival starts the idle loop and tells the robber in rob that it may escape; the end of the
 * departure signals the car and destroys the instance. Meanwhile the step handler calls fly_off
 * once the robber is gone or out of state 2, and the leaving flag keeps that turn one way.
 */
#include "games/police_race/obj_g14_copter.h"

#include "core/sprite_loading.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_robber.h"
#include "games/police_race/race_distance.h"
#include "games/police_race/race_sound.h"
#include "shell/voice_play.h"

void obj_g14_copter::on_create() {
    sprite_index = add_sprite("games/race/helicopter.json");
    image_xscale = image_yscale = 0.7;
    image_speed = 1.5;
    if (auto* s = skeleton()) s->set_animation("helicopter arrives");
    if (auto* c = race_control()) snd_appear = sound_play(true, c->stream("loaded_copter_appear"));
}

void obj_g14_copter::fly_off() {
    if (leaving) return;
    leaving = true;
    race_stop(snd_idle);
    if (auto* c = race_control()) snd_away = sound_play(true, c->stream("loaded_copter_away"));
    if (auto* s = skeleton()) s->set_animation("helicopter away");
    image_speed = 1;
}

void obj_g14_copter::on_step() {
    const double g = race_distance_gain(x);
    // Handles of sounds that have not started yet are still noone and are passed along too.
    for (int p : {snd_appear, snd_idle, snd_away})
        race_set_gain(p, g);
    // A robber that is gone, or fled at the level end, no longer boards: the helicopter would
    // hover with its idle loop for the rest of the race.
    auto* r = instance_get_as<obj_g14_robber>(rob);
    if (!leaving && (!r || r->state != 2)) fly_off();
}

void obj_g14_copter::on_animation_end(const std::string& anim) {
    // If fly_off ran during the landing, an arrival end must not start the idle loop again or
    // replace the departure animation.
    if (anim == "helicopter arrives" && !leaving) {
        race_loop(snd_idle, "loaded_copter_idle");
        if (auto* s = skeleton()) s->set_animation("idle");
        image_speed = 1;
        if (auto* r = instance_get_as<obj_g14_robber>(rob)) r->escape_ready = true;
    } else if (anim == "helicopter away") {
        // The car hears of the departure only here, so a helicopter destroyed earlier sends no
        // event.
        if (auto* car = instance_find<obj_g14_police>()) event_user(*car, 1);
        instance_destroy(this);
    }
}

void obj_g14_copter::on_destroy() {
    race_stop(snd_idle);
    // This instance added the sprite in on_create, so it also deletes it.
    delete_sprite(sprite_index);
    sprite_index = noone;
}
