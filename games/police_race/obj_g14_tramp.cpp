/*
 * Places a springboard on clear road, raises it on a tap and lowers it when the pursuit pauses.
 * on_create settles the position or destroys the instance; a tap leads through event 15 to
 * bind_ramp, which makes the solid ramp, and on_step calls lower once robber_finded drops. The
 * same animation plays forwards for the raise and backwards for the lowering, so on_animation_end
 * reads the direction from image_speed.
 */
#include "games/police_race/obj_g14_tramp.h"

#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/physics/physics.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_tonel.h"
#include "games/police_race/race_hint.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_help.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

double race_ahead(double px) {
    auto* car = instance_find<obj_g14_tran>();
    // Without a car each point counts as far ahead, so the "too close" tests in on_create and
    // on_mt_press let it through.
    return car ? px - car->x : 1e9;
}

namespace {
double road_height(double fx, double fy) {
    auto* g = instance_nearest<obj_g14_ground>(fx, fy);
    // The segment's height carried along its slope: with g->y 400 and shifty 0.1, a point 125 px
    // to the right gives 412.5. With no ground the caller's own height comes back.
    return g ? g->y + (fx - g->x) * g->shifty : fy;
}
} // namespace

void obj_g14_tramp::on_create() {
    mtObj::on_create();
    sprite_index = loadSprite("games/race/tramp.json", "g14_tramp");
    image_speed = 1;
    if (auto* s = skeleton()) s->set_animation("idle_0");
    auto* c = race_control();
    helped = c && c->tramp_help_played;
    with<obj_g14_tramp>([&](obj_g14_tramp& o) {
        if (&o != this && point_distance(x, y, o.x, o.y) < 300) instance_destroy(&o);
    });
    bool gone = false;
    with<obj_g14_luke>([&](obj_g14_luke& l) {
        if (gone || point_distance(x, y, l.x, l.y) >= 300) return;
        // One move to the right, then a second look: a luke 250 px behind ends up 350 away and the
        // springboard stays, while one 100 px ahead ends up under it and the springboard goes.
        x += 100;
        gone = point_distance(x, y, l.x, l.y) < 300;
    });
    with<obj_g14_tonel_luke>([&](obj_g14_tonel_luke& l) {
        if (gone || std::fabs(x - l.x) >= 800) return;
        x += 800;
        gone = std::fabs(x - l.x) < 800;
    });
    // A bridge gets no sidestep; within 400 px the springboard is given up.
    with<obj_g14_bridge>([&](obj_g14_bridge& b) { gone = gone || std::fabs(x - b.x) < 400; });
    if (gone) {
        instance_destroy(this);
        return;
    }
    // Road heights under both ends, 250 px apart, give the middle height and the tilt. This has to
    // follow the moves above, since x decides which ground is sampled.
    const double a = road_height(x - 125, y - 40), b = road_height(x + 125, y - 40);
    y = (a + b) / 2 + 45;
    image_angle = point_direction(x - 125, a, x + 125, b);
    if (race_ahead(x) < 100) instance_destroy(this);
}

void obj_g14_tramp::on_step() {
    auto* car = instance_find<obj_g14_police>();
    if (!car) return;
    if (x + 1024 < car->x) {
        instance_destroy(this);
        return;
    }
    // Tested each frame, so a springboard raised while no robber is pursued comes down at once.
    if (active && !lowered_ && !car->robber_finded) lower();
    const double ahead = x - car->x;
    // Re-armed each step until the alarm sets helped; while the hint has to wait, helped stays
    // false and the next step asks again.
    if (!helped && !active && ahead > 300 && ahead < 0.7 * global.game_w) alarm[0] = 1;
    if (Instance* h = instance_get(help)) h->x = x, h->y = y;
}

void obj_g14_tramp::on_alarm(int n) {
    auto* c = race_control();
    if (n == 0 && c)
        race_pickup_hint(*this, helped, help, help_voice, 100, c->tramp_help_played, "loaded_tramp_help");
}

void obj_g14_tramp::on_mt_press(int dev) {
    if (active) return;
    if (Instance* h = instance_get(help)) instance_destroy(h);
    help = noone;
    // At 150 px or nearer the tap only takes the hint away.
    if (race_ahead(x) > 150) event_user(*this, 15);
}

void obj_g14_tramp::on_user(int ev) {
    if (ev != 15 || active) return;
    active = true;
    image_speed = 1;
    if (auto* s = skeleton()) s->set_animation("action_0");
    race_voice_stop(help_voice);
    auto* c = race_control();
    if (c) snd_up = sound_play(true, c->stream("loaded_tramp_up"));
    auto* car = instance_find<obj_g14_police>();
    if (!car || !car->robber_finded) return; // it lowers again on the next frame
    bind_ramp();
    if (c) c->tramp_help_played = true;
}

void obj_g14_tramp::bind_ramp() {
    // Rises 80 px over 240, about 18 degrees, towards the right, then drops off steeply behind the
    // crest.
    PhysicsFixture f = PhysicsFixture::polygon({{-160, 0}, {80, -80}, {110, -50}, {110, 0}});
    f.density = 0;
    f.restitution = 0;
    f.friction = 2.1;
    f.linear_damping = f.angular_damping = 1;
    f.group = 1;
    ramp_fix = physics_fixture_bind(f, *this);
}

void obj_g14_tramp::lower() {
    // active stays true, so neither a tap nor event 15 can raise it a second time.
    lowered_ = true;
    physics_unbind(*this);
    ramp_fix = -1;
    if (auto* s = skeleton()) {
        s->set_animation("action_0");
        // Starts near the end of the raise and runs back; with 20 frames that is frame 17, and max
        // keeps a very short animation at 0.
        s->set_frame(std::max(0, s->frame_count() - 3));
    }
    image_speed = -1;
}

void obj_g14_tramp::on_animation_end(const std::string& anim) {
    if (anim != "action_0") return;
    if (auto* s = skeleton()) s->set_animation(image_speed < 0 ? "idle_0" : "idle_1");
    image_speed = 1;
}

void obj_g14_tramp::on_room_start() {
    if (!active || lowered_) return;
    // Read before the bind and given back afterwards, so the road's tilt survives it; the physics
    // rotation has the opposite sign to image_angle.
    const double angle = image_angle;
    bind_ramp();
    physics_set_rotation(*this, -angle);
}

void obj_g14_tramp::on_destroy() {
    if (Instance* h = instance_get(help)) instance_destroy(h);
    race_voice_stop(help_voice);
    physics_unbind(*this);
}
