/*
 * Builds the car as one physics body carried on four hidden wheels, draws it from its skeleton and
 * rebuilds both after a return to a held room. The body is bound first, because the wheels are
 * joined to it through event 0. Numbered events pass through on_user to the wheel, robber, catch
 * and timer methods, so other objects can trigger them as well. The speed saved on leaving a
 * persistent room is handed back to the body and the new wheels on return.
 */
#include "games/police_race/obj_g14_police.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/physics/physics.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_transform.h"
#include "games/police_race/obj_g14_control.h"
#include "shell/praise.h"
#include "shell/room_persistence.h"

namespace {
SkelTransform at(const Instance& i) { return {i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle}; }

// A mount point of the body frame in the room, turned with the body.
void mount(const Instance& body, double mx, double my, double& wx, double& wy) {
    // Room y grows downwards, hence the minus on the sine in wy. At image_angle 90 the mount (60,
    // 0) lands at (x, y - 60), straight above the body's origin.
    double c = dcos(body.image_angle), s = dsin(body.image_angle);
    wx = body.x + mx * c + my * s;
    wy = body.y - mx * s + my * c;
}
} // namespace

void obj_g14_police::on_create() {
    obj_g14_tran::on_create();
    // The counters run in steps, so the whole seconds drawn are multiplied by room_speed: 25
    // seconds at 60 steps a second is 1500.
    robber_create_counter =
        double(irandom_range(robber_create_range[0], robber_create_range[1]) * room_speed);
    samokat_create_counter =
        double(irandom_range(samokat_create_range[0], samokat_create_range[1]) * room_speed);
    sprite_index = add_sprite("games/race/police.json");
    spr_wheel = add_sprite("games/race/wheel.png");
    if (auto* s = skeleton()) {
        s->set_attachment("wheel_1", "");
        s->set_attachment("wheel_2", "");
    }
    set_animation("idle3");
    bind_body();
    event_user(*this, 0);
    pickups_create();
}

void obj_g14_police::set_animation(const std::string& anim) {
    // Asking for the animation already playing does nothing, so callers need not check first.
    if (auto* s = skeleton(); s && s->animation() != anim) s->set_animation(anim);
}

void obj_g14_police::bind_body() {
    // The hull spans y -80 to -10, wholly above the origin, while the wheel mounts lie at y 0 and
    // so hang below it.
    PhysicsFixture f =
        PhysicsFixture::polygon({{-100, -50}, {-30, -80}, {10, -80}, {100, -50}, {100, -10}, {-100, -10}});
    f.density = 0.5;
    f.restitution = 0.2;
    f.friction = 0.1;
    f.linear_damping = 0.9;
    f.angular_damping = 1.5;
    f.group = 1;
    body_fix = physics_fixture_bind(f, *this);
    physics_mass_set(*this, 1.4);
}

void obj_g14_police::on_user(int ev) {
    switch (ev) {
    case 0:
        build_wheels();
        break;
    case 1:
        spawn_robber();
        break;
    case 2:
        catch_test();
        break;
    case 3:
        // A new request during a boost restarts the full boost_timer and does not add to what is
        // left; on_step counts it down.
        if (!brocken && robber_finded) boosted = true, boost_counter = boost_timer * room_speed;
        break;
    case 4:
        if (auto* c = race_control()) c->snd_insp = randomInsp();
        break;
    case 15:
        spawn_timers();
        break;
    default:
        break;
    }
}

// Puts two wheels on each mount, a road wheel and an antiwheel, with opposite motor speeds. Only
// the two on mount 1 get a running motor, and next_level switches on those same two joints. Mount
// 0 is at x -60, so the pair called front sits left of the body's origin.
void obj_g14_police::build_wheels() {
    struct Spec {
        int* inst;
        int* joint;
        bool road, motor;
        int mount;
        double speed;
    };
    const Spec specs[] = {{&frontWheel, &frontWheel_j, true, false, 0, -wspeed},
                          {&backWheel, &backWheel_j, true, true, 1, wspeed},
                          {&afrontWheel, &afrontWheel_j, false, false, 0, wspeed},
                          {&abackWheel, &abackWheel_j, false, true, 1, -wspeed}};
    for (const Spec& sp : specs) {
        double wx, wy;
        mount(*this, wheel_pos[sp.mount][0], wheel_pos[sp.mount][1], wx, wy);
        Instance* w;
        if (sp.road) {
            auto* rw = instance_create<obj_g14_wheel>(wx, wy, depth);
            rw->car = id;
            rw->back = sp.mount == 1;
            w = rw;
        } else {
            auto* aw = instance_create<obj_g14_antiwheel>(wx, wy, depth);
            aw->car = id;
            w = aw;
        }
        // The physics wheels stay hidden because on_draw paints its own wheel sprites at the
        // skeleton's bones.
        w->visible = false;
        PhysicsFixture f = PhysicsFixture::circle(whRad);
        f.density = 0.2;
        f.restitution = 0;
        f.friction = sp.road ? 2 : 30;
        f.linear_damping = f.angular_damping = 0;
        f.group = sp.road ? 1 : 10;
        physics_fixture_bind(f, *w);
        *sp.inst = w->id;
        *sp.joint = physics_joint_wheel_create(*this, *w, wx, wy, 0, 1, sp.motor, torque, sp.speed, mFreq,
                                               dampRat, false);
    }
}

void obj_g14_police::on_room_end() {
    // Without a persistent room nothing is stored, and prev_speed_x and prev_speed_y stay as they
    // were.
    if (!room_is_persistent_now(room)) return;
    double vx, vy;
    physics_get_speed(*this, vx, vy);
    prev_speed_x = vx;
    prev_speed_y = vy;
}

void obj_g14_police::on_room_start() {
    if (!entered_) {
        // The first entry: the body and wheels were made at creation.
        entered_ = true;
        return;
    }
    // The angle is read before the bind and put back after it, with its sign turned for the
    // physics side.
    double angle = image_angle;
    bind_body();
    physics_set_rotation(*this, -angle);
    double vx = prev_speed_x.value_or(0), vy = prev_speed_y.value_or(0);
    if (prev_speed_x || prev_speed_y) physics_set_speed(*this, vx, vy);
    for (int w : {frontWheel, backWheel, afrontWheel, abackWheel})
        instance_destroy(w);
    // Also clears wheels whose ids the four fields no longer hold, so that event 0 starts from
    // none and fills the fields afresh.
    instance_destroy_all<obj_g14_wheel>();
    instance_destroy_all<obj_g14_antiwheel>();
    event_user(*this, 0);
    // The wheels roll on at the body's speed rather than starting from rest.
    for (int w : {frontWheel, backWheel, afrontWheel, abackWheel})
        if (Instance* wi = instance_get(w)) physics_set_speed(*wi, vx, vy);
}

void obj_g14_police::read_window() {
    auto* s = skeleton();
    BoneState b;
    if (s && s->bone_room("police_window", at(*this), b)) {
        window_known = true;
        window_x = b.world_x, window_y = b.world_y;
        return;
    }
    // A car whose skeleton could not be read still catches: its window where the real bone
    // stands in the setup pose.
    SkelRoomMap(at(*this)).point(10, 60, window_x, window_y);
    window_known = true;
}

void obj_g14_police::on_draw() {
    draw_self();
    auto* s = skeleton();
    if (!s) return;
    // Read again here so that the window point matches the pose being drawn.
    read_window();
    BoneState b;
    const Instance* fw = instance_get(frontWheel);
    // Both drawn wheels share the front road wheel's angle, or stand at 0 when it does not exist.
    double turn = fw ? fw->image_angle : 0;
    for (const char* bone : {"bone2", "bone3"})
        if (s->bone_room(bone, at(*this), b))
            draw_sprite_ext(spr_wheel, 0, b.world_x, b.world_y, wscale, wscale, turn, 0xFFFFFF, 1);
}

void obj_g14_police::on_destroy() {
    pickups_destroy();
    for (int w : {frontWheel, backWheel, afrontWheel, abackWheel})
        instance_destroy(w);
    physics_unbind(*this);
    delete_sprite(spr_wheel);
    delete_sprite(sprite_index);
    spr_wheel = sprite_index = noone;
}
