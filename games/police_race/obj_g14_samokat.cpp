// The scooter, the robber's ride on it and the car's scooter timer.
#include "games/police_race/obj_g14_samokat.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_robber.h"
#include "games/police_race/race_distance.h"
#include "games/police_race/race_sound.h"
#include "shell/voice_play.h"

namespace {
int play(const char* field) {
    auto* c = race_control();
    return c ? sound_play(true, c->stream(field)) : noone;
}
} // namespace

void obj_g14_samokat::on_create() {
    sprite_index = add_sprite("games/race/samokat.png");
    // Must be set before the offset below, which divides by it: 9 / 0.8 = 11.25 picture pixels
    // make 9 on screen. settle needs the scale for the width too.
    image_xscale = image_yscale = 0.8;
    // Its place is 45 px below the road's line, which runs 36 px above the driving surface: the
    // picture's bottom edge 9 px above its place stands the wheels on the surface.
    if (sprite_exists(sprite_index))
        sprite_set_offset(sprite_index, sprite_get_width(sprite_index) / 2.0,
                          sprite_get_height(sprite_index) + 9 / image_yscale);
    settle();
}

// Measures the road under both ends of the picture and takes the mean height and the slope between
// them. Without road pieces the scooter stays as it was placed.
void obj_g14_samokat::settle() {
    const double half = sprite_exists(sprite_index) ? sprite_get_width(sprite_index) * image_xscale / 2 : 40;
    auto* a = instance_nearest<obj_g14_ground>(x - half, y);
    auto* b = instance_nearest<obj_g14_ground>(x + half, y);
    if (!a || !b) return;
    const double ha = a->y + (x - half - a->x) * a->shifty, hb = b->y + (x + half - b->x) * b->shifty;
    y = (ha + hb) / 2 + 45;
    image_angle = point_direction(x - half, ha, x + half, hb);
}

void obj_g14_samokat::on_step() {
    auto* car = instance_find<obj_g14_police>();
    if (car && x + 1024 < car->x) {
        instance_destroy(this);
        return;
    }
    // A thrown scooter keeps the place and tilt it was given and is not offered to another robber.
    if (droped) return;
    settle();
    // A claim lasts as long as its robber exists. After that the scooter goes to the first running
    // robber found behind it, and both sides store the link.
    if (instance_exists(robber)) return;
    robber = noone;
    with<obj_g14_robber>([&](obj_g14_robber& r) {
        if (robber != noone || r.x >= x || r.state != 1) return;
        robber = r.id;
        r.state = 6;
        r.samokat = id;
    });
}

void obj_g14_samokat::on_destroy() {
    // on_create adds a sprite for each scooter, so each one deletes its own.
    delete_sprite(sprite_index);
    sprite_index = noone;
}

// Covers three phases: walking to the scooter, the taking animation and the ride. on_samokat turns
// true only when the taking animation ends, so the animation's name tells the first two apart.
bool obj_g14_robber::step_scooter(double vr) {
    if (!on_samokat) {
        if (animation() == "samokat_take") {
            // Taken beyond the view, it waits until the child can see it.
            if (image_speed == 0 && x < vr - 50) {
                snd_take = play("loaded_robber_samokat_take");
                image_speed = 2;
            }
            return true;
        }
        auto* sc = instance_get_as<obj_g14_samokat>(samokat);
        // Without its scooter the robber simply goes back to running.
        if (!sc) {
            samokat = noone;
            state = 1;
            return true;
        }
        // While the animation stands still, a zero step keeps the robber on the road without
        // moving it on.
        walk(image_speed != 0 ? mspeed : 0);
        if (point_distance(x, y, sc->x, sc->y) < 70) {
            // Frozen at the first frame until the view test above starts it. The scooter object
            // goes now because the robber's own animation takes over from here.
            image_speed = 0;
            x = sc->x - 20;
            instance_destroy(sc);
            samokat = noone;
            set_animation("samokat_take");
        }
        return true;
    }
    race_loop(snd_samokat, "loaded_robber_samokat");
    race_stop(snd_run);
    walk(samokat_speed);
    // The kick leaves on_samokat and the counter alone, so the ride resumes afterwards with its
    // remaining time.
    if (junk_kick(true)) return true;
    // On a platform the counter is not even decremented, so the ride cannot end there. A level 1
    // robber rides for 7 seconds.
    if (!on_platform && --samokat_counter <= 0) {
        snd_samokat_throw = play("loaded_robber_samokat_throw");
        // State 1 stands still while the throwing animation plays. on_samokat stays true until it
        // ends, so a robber caught in between still leaves a scooter behind.
        state = 1;
        set_animation("samokat_throw");
        image_speed = 2;
    }
    return true;
}

bool obj_g14_robber::scooter_animation_end(const std::string& anim) {
    if (anim == "samokat_take") {
        samokat_counter = samokat_timer;
        on_samokat = true;
        set_animation("samokat_ride");
        image_speed = 1;
        return true;
    }
    if (anim == "samokat_throw") {
        auto* c = race_control();
        auto* sc = instance_create<obj_g14_samokat>(x, y, c ? c->depth_samokat : depth);
        // Creation has already settled the scooter on the road, so its place and tilt are
        // overwritten here; the flag stops its next step from settling it again.
        sc->droped = true;
        sc->x = x - 40;
        sc->y = y + 35;
        sc->image_angle = image_angle - 30;
        on_samokat = false;
        set_animation("run");
        image_speed = 1;
        return true;
    }
    return false;
}

void race_scooter_timer(obj_g14_police& car) {
    // The order matters: with no robber about, the counter is not touched and the wait is paused.
    if (!instance_exists<obj_g14_robber>() || --car.samokat_create_counter > 0) return;
    // Drawn again before the road is looked up, so a failed try waits a full interval instead of
    // repeating every step.
    car.samokat_create_counter =
        double(irandom_range(car.samokat_create_range[0], car.samokat_create_range[1]) * room_speed);
    auto* c = race_control();
    auto* p = instance_nearest<obj_g14_ground>(car.cam_w + 100, car.y - 50);
    // In the tunnel the first lookup may hit the surface road, so a second one searches lower
    // down.
    if (car.in_tonel && p && !p->tonel) p = instance_nearest<obj_g14_ground>(car.cam_w + 100, car.y + 300);
    if (!c || !p) return;
    auto* sc = instance_create<obj_g14_samokat>(car.cam_w + 100, p->y, c->depth_samokat);
    with<obj_g14_robber>([&](obj_g14_robber& r) {
        // Goes to the first running robber more than 50 px ahead of the car. If there is none, the
        // scooter looks for a rider in its own step.
        if (sc->robber != noone || r.x <= car.x + 50 || r.state != 1) return;
        sc->robber = r.id;
        r.state = 6;
        r.samokat = sc->id;
    });
}
