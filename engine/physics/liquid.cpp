/*
 * Keeps one pool of liquid drops, moves them under gravity and damping, and draws each as a
 * sprite. Creating the first drop registers the stepping and clearing functions with the engine,
 * which then drives the motion. The pool belongs to the room in which its drops were created; in
 * another room, drawing and the queries treat it as empty, and stepping or creating throws the old
 * drops away.
 */
#include "engine/physics/liquid.h"

#include <algorithm>
#include <vector>

#include "engine/gfx/sprite_draw.h"
#include "engine/physics/physics.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"

namespace {
struct Drop {
    double x, y, xv, yv;
    int colour;
    double alpha;
};
struct Liquid {
    double radius = 10, density = 1, damping = 0;
    int cap = 50000;
    int owner_room = -1;
    std::vector<Drop> drops;
    bool hooked = false;
};
Liquid& lq() {
    static Liquid l;
    return l;
}

// Drops the contents and the owner but keeps the settings and the hooked flag, so a new room
// starts with the same radius, damping and cap.
void forget() {
    lq().drops.clear();
    lq().owner_room = -1;
}

// Gravity of the room's physics settings in pixels a frame per frame; none without settings.
void gravity(double& gx, double& gy) {
    gx = gy = 0;
    const PhysicsSettings* s = physics_room_settings();
    if (!s || s->pixel_to_metres <= 0) return;
    // The time one frame covers. It enters squared, once for the speed and once for the distance:
    // gravity 10 at 0.1 per pixel and t = 1/60 gives 100 / 3600, about 0.028 pixels a frame per
    // frame.
    const double t = s->updates_per_frame * s->update_seconds;
    gx = s->gravity_x / s->pixel_to_metres * t * t;
    gy = s->gravity_y / s->pixel_to_metres * t * t;
}

void step() {
    auto& l = lq();
    if (l.drops.empty()) return;
    if (l.owner_room != room) {
        forget();
        return;
    }
    double gx, gy;
    gravity(gx, gy);
    // The share of speed kept each frame: damping 0 keeps all of it, 60 keeps half. As damping is
    // not negative the divisor is at least 1, so drops are slowed and not turned round.
    const double keep = 1 / (1 + l.damping / 60);
    for (Drop& d : l.drops) {
        // Speed is updated before position, so gravity already shows in the first frame: from rest
        // with gy 0.5 and no damping, y moves by 0.5 and then by 1.
        d.xv = (d.xv + gx) * keep;
        d.yv = (d.yv + gy) * keep;
        d.x += d.xv;
        d.y += d.yv;
    }
}

void hook() {
    auto& l = lq();
    // The flag outlives room changes, so step and forget are registered once however many drops
    // are created.
    if (l.hooked) return;
    l.hooked = true;
    engine_add_after_step(step);
    engine_add_room_leave(forget);
}
} // namespace

void physics_particle_set_radius(double r) { lq().radius = r; }
void physics_particle_set_density(double d) { lq().density = d; }
// A negative damping would make the kept share greater than 1 and speed drops up, so it is raised
// to 0.
void physics_particle_set_damping(double d) { lq().damping = std::max(0.0, d); }
// Lowering the cap below the current count removes nothing; it refuses new drops until enough are
// gone.
void physics_particle_set_max_count(int n) { lq().cap = std::max(0, n); }
double physics_particle_get_radius() { return lq().radius; }
int physics_particle_get_max_count() { return lq().cap; }

int physics_particle_create(double x, double y, double xv, double yv, int colour, double alpha) {
    hook();
    auto& l = lq();
    // Leftovers from another room go before the cap is checked, so they cannot use up this room's
    // allowance.
    if (l.owner_room != room) forget();
    if (static_cast<int>(l.drops.size()) >= l.cap) return -1;
    l.owner_room = room;
    l.drops.push_back({x, y, xv, yv, colour, alpha});
    // The drop's place in the list, not a lasting handle: deleting earlier drops moves it down.
    return static_cast<int>(l.drops.size()) - 1;
}

void physics_particle_draw_ext(int sprite, double frame, double xscale, double yscale, double angle,
                               int colour, double alpha) {
    const auto& l = lq();
    if (l.owner_room != room) return;
    for (const Drop& d : l.drops)
        draw_sprite_ext(sprite, frame, d.x, d.y, xscale, yscale, angle, colour, alpha);
}

// The box is given by its centre and half sizes, edges included: x 100 with half_w 16 covers 84 to
// 116. The remaining drops keep their order but close the gaps, so their numbers can change.
void physics_particle_delete_region_box(double x, double y, double half_w, double half_h) {
    auto& v = lq().drops;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const Drop& d) {
                               return d.x >= x - half_w && d.x <= x + half_w && d.y >= y - half_h &&
                                      d.y <= y + half_h;
                           }),
            v.end());
}

int physics_particle_count() {
    const auto& l = lq();
    return l.owner_room == room ? static_cast<int>(l.drops.size()) : 0;
}

bool physics_particle_position(int n, double& x, double& y) {
    const auto& l = lq();
    // On false x and y are left as the caller had them.
    if (l.owner_room != room || n < 0 || n >= static_cast<int>(l.drops.size())) return false;
    x = l.drops[n].x;
    y = l.drops[n].y;
    return true;
}
