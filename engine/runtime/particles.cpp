#include "engine/runtime/particles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/gfx/blend.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"

namespace {
struct PartType {
    int sprite = -1;
    bool random_frame = false;
    double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
    bool along = false;
    double grav = 0, grav_dir = 270;
    double a[3] = {1, 1, 1};
    int col = 0xFFFFFF;
    double sp_min = 0, sp_max = 0, dir_min = 0, dir_max = 0;
    double sp_incr = 0, sp_wiggle = 0, dir_incr = 0, dir_wiggle = 0;
    int life_min = 100, life_max = 100;
    bool additive = false;
};
struct Particle {
    int type;
    double x, y, hs, vs, size;
    int life, age = 0;
    int frame = 0;
    double wiggle_rate = 0; // radians a step of this particle's wiggles
};
struct Emitter {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct PartSystem {
    double depth = 0;
    bool auto_update = true, auto_draw = true;
    std::vector<Particle> parts;
    std::map<int, Emitter> emitters;
};
std::map<int, PartType> types;
std::map<int, PartSystem> systems;
int next_id = 1; // handles only grow

PartType* type_of(int t) {
    auto it = types.find(t);
    return it == types.end() ? nullptr : &it->second;
}
PartSystem* sys_of(int s) {
    auto it = systems.find(s);
    return it == systems.end() ? nullptr : &it->second;
}
} // namespace

int part_type_create() {
    types[next_id] = {};
    return next_id++;
}
void part_type_destroy(int t) { types.erase(t); }
void part_type_sprite(int t, int s) { part_type_sprite(t, s, false); }
void part_type_sprite(int t, int s, bool random_frame) {
    if (auto* p = type_of(t)) p->sprite = s, p->random_frame = random_frame;
}
void part_type_size(int t, double mn, double mx, double incr, double wiggle) {
    if (auto* p = type_of(t))
        p->size_min = mn, p->size_max = mx, p->size_incr = incr, p->size_wiggle = wiggle;
}
void part_type_orientation(int t, bool along) {
    if (auto* p = type_of(t)) p->along = along;
}
void part_type_gravity(int t, double amount, double dir) {
    if (auto* p = type_of(t)) p->grav = amount, p->grav_dir = dir;
}
void part_type_alpha3(int t, double a1, double a2, double a3) {
    if (auto* p = type_of(t)) p->a[0] = a1, p->a[1] = a2, p->a[2] = a3;
}
void part_type_colour(int t, int col) {
    if (auto* p = type_of(t)) p->col = col;
}
void part_type_speed(int t, double mn, double mx, double incr, double wiggle) {
    if (auto* p = type_of(t)) p->sp_min = mn, p->sp_max = mx, p->sp_incr = incr, p->sp_wiggle = wiggle;
}
void part_type_direction(int t, double mn, double mx, double incr, double wiggle) {
    if (auto* p = type_of(t)) p->dir_min = mn, p->dir_max = mx, p->dir_incr = incr, p->dir_wiggle = wiggle;
}
void part_type_life(int t, int mn, int mx) {
    if (auto* p = type_of(t)) p->life_min = mn, p->life_max = mx;
}
void part_type_blend_additive(int t, bool add) {
    if (auto* p = type_of(t)) p->additive = add;
}

int part_system_create() {
    systems[next_id] = {};
    return next_id++;
}
void part_system_destroy(int s) { systems.erase(s); }
bool part_system_exists(int s) { return sys_of(s) != nullptr; }
void part_system_depth(int s, double d) {
    if (auto* p = sys_of(s)) p->depth = d;
}
double part_system_get_depth(int s) {
    auto* p = sys_of(s);
    return p ? p->depth : 0;
}
void part_system_automatic_update(int s, bool on) {
    if (auto* p = sys_of(s)) p->auto_update = on;
}
void part_system_automatic_draw(int s, bool on) {
    if (auto* p = sys_of(s)) p->auto_draw = on;
}
bool part_system_is_automatic_update(int s) {
    auto* p = sys_of(s);
    return p && p->auto_update;
}
bool part_system_is_automatic_draw(int s) {
    auto* p = sys_of(s);
    return p && p->auto_draw;
}

namespace {
bool wiggles(const PartType& ty) { return ty.size_wiggle != 0 || ty.sp_wiggle != 0 || ty.dir_wiggle != 0; }
// The swing of a wiggle at the particle's age.
double swing(const Particle& p, double amount) { return amount * std::sin(p.wiggle_rate * p.age); }

void add_one(PartSystem& sys, const PartType& ty, int t, double x, double y) {
    const double sp = random_range(ty.sp_min, ty.sp_max), dir = random_range(ty.dir_min, ty.dir_max);
    Particle p{t,
               x,
               y,
               lengthdir_x(sp, dir),
               lengthdir_y(sp, dir),
               random_range(ty.size_min, ty.size_max),
               irandom_range(ty.life_min, ty.life_max)};
    if (ty.random_frame && ty.sprite >= 0) p.frame = irandom(std::max(1, sprite_get_number(ty.sprite)) - 1);
    if (wiggles(ty)) p.wiggle_rate = random_range(0.3, 1.2);
    sys.parts.push_back(p);
}
} // namespace

void part_particles_create(int s, double x, double y, int t, int n) {
    auto* sys = sys_of(s);
    auto* ty = type_of(t);
    if (!sys || !ty) return;
    for (int i = 0; i < n; ++i)
        add_one(*sys, *ty, t, x, y);
}

int part_emitter_create(int s) {
    auto* sys = sys_of(s);
    if (!sys) return -1;
    sys->emitters[next_id] = {};
    return next_id++;
}
void part_emitter_destroy(int s, int e) {
    if (auto* sys = sys_of(s)) sys->emitters.erase(e);
}
void part_emitter_line(int s, int e, double x1, double y1, double x2, double y2) {
    auto* sys = sys_of(s);
    if (!sys) return;
    auto it = sys->emitters.find(e);
    if (it != sys->emitters.end()) it->second = {x1, y1, x2, y2};
}
void part_emitter_burst(int s, int e, int t, int n) {
    auto* sys = sys_of(s);
    auto* ty = type_of(t);
    if (!sys || !ty) return;
    auto it = sys->emitters.find(e);
    if (it == sys->emitters.end()) return;
    const Emitter em = it->second;
    for (int i = 0; i < n; ++i) {
        const double f = random(1);
        add_one(*sys, *ty, t, em.x1 + (em.x2 - em.x1) * f, em.y1 + (em.y2 - em.y1) * f);
    }
}
int part_particles_count(int s) {
    auto* p = sys_of(s);
    return p ? static_cast<int>(p->parts.size()) : 0;
}

void part_system_update(int s) {
    auto* sys = sys_of(s);
    if (!sys) return;
    std::vector<Particle> keep;
    keep.reserve(sys->parts.size());
    for (Particle p : sys->parts) {
        const PartType* ty = type_of(p.type);
        if (!ty || ++p.age >= p.life) continue;
        p.hs += lengthdir_x(ty->grav, ty->grav_dir);
        p.vs += lengthdir_y(ty->grav, ty->grav_dir);
        if (ty->sp_incr != 0 || ty->dir_incr != 0) {
            const double sp = std::max(0.0, std::hypot(p.hs, p.vs) + ty->sp_incr);
            const double dir = point_direction(0, 0, p.hs, p.vs) + ty->dir_incr;
            p.hs = lengthdir_x(sp, dir);
            p.vs = lengthdir_y(sp, dir);
        }
        if (ty->sp_wiggle != 0 || ty->dir_wiggle != 0) {
            const double sp = std::max(0.0, std::hypot(p.hs, p.vs) + swing(p, ty->sp_wiggle));
            const double dir = point_direction(0, 0, p.hs, p.vs) + swing(p, ty->dir_wiggle);
            p.x += lengthdir_x(sp, dir);
            p.y += lengthdir_y(sp, dir);
        } else {
            p.x += p.hs;
            p.y += p.vs;
        }
        p.size = std::max(0.0, p.size + ty->size_incr);
        keep.push_back(p);
    }
    sys->parts = std::move(keep);
}

void part_system_draw(int s) {
    auto* sys = sys_of(s);
    if (!sys) return;
    for (const Particle& p : sys->parts) {
        const PartType* ty = type_of(p.type);
        if (!ty || ty->sprite < 0) continue;
        // Opacity runs from the first value to the second over half the life, then to the third.
        const double f = p.life > 0 ? double(p.age) / p.life : 1;
        const double a = f < 0.5 ? lerp(ty->a[0], ty->a[1], f * 2) : lerp(ty->a[1], ty->a[2], (f - 0.5) * 2);
        const double ang = ty->along ? point_direction(0, 0, p.hs, p.vs) : 0;
        const double size = p.size + swing(p, ty->size_wiggle);
        if (size <= 0) continue;
        if (ty->additive) gpu_set_blendmode(bm_add);
        draw_sprite_ext(ty->sprite, p.frame, p.x, p.y, size, size, ang, ty->col, a);
        if (ty->additive) gpu_set_blendmode(bm_normal);
    }
}
