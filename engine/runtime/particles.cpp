#include "engine/runtime/particles.h"

#include <cmath>
#include <cstdint>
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
    double size_min = 1, size_max = 1, size_incr = 0;
    bool along = false;
    double ang_min = 0, ang_max = 0, ang_incr = 0;
    bool ang_relative = false;
    double grav = 0, grav_dir = 270;
    double a[3] = {1, 1, 1};
    int col = 0xFFFFFF;
    double sp_min = 0, sp_max = 0, dir_min = 0, dir_max = 0;
    int life_min = 100, life_max = 100;
    bool additive = false;
};
struct Particle {
    int type;
    double x, y, hs, vs, size;
    int life, age = 0;
    double ang = 0;
};
struct PartSystem {
    double depth = 0;
    bool auto_update = true, auto_draw = true;
    std::vector<Particle> parts;
};
std::map<int, PartType> types;
std::map<int, PartSystem> systems;
int next_id = 1; // handles only grow

// A soft eight-pointed white burst, made on first use and kept for the run.
int explosion_sprite() {
    static int spr = -1;
    if (sprite_exists(spr)) return spr;
    constexpr int n = 64;
    std::vector<uint8_t> px(size_t(n) * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
            const double r = std::hypot(dx, dy) / (n / 2.0);
            const double reach = 0.55 + 0.45 * std::pow(std::fabs(std::cos(4 * std::atan2(dy, dx))), 3);
            const double a = r >= reach ? 0 : 1 - r / reach;
            px[(size_t(y) * n + x) * 4 + 3] = static_cast<uint8_t>(std::lround(255 * std::min(1.0, a * 1.6)));
        }
    spr = sprite_create_from_rgba(px.data(), n, n, n / 2.0, n / 2.0);
    return spr;
}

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
void part_type_sprite(int t, int s) {
    if (auto* p = type_of(t)) p->sprite = s;
}
void part_type_size(int t, double mn, double mx, double incr) {
    if (auto* p = type_of(t)) p->size_min = mn, p->size_max = mx, p->size_incr = incr;
}
void part_type_orientation(int t, bool along) {
    if (auto* p = type_of(t)) p->along = along;
}
void part_type_orientation(int t, double mn, double mx, double incr, double /*wiggle*/, bool relative) {
    if (auto* p = type_of(t))
        p->along = false, p->ang_min = mn, p->ang_max = mx, p->ang_incr = incr, p->ang_relative = relative;
}
void part_type_shape(int t, int shape) {
    if (auto* p = type_of(t); p && shape == pt_shape_explosion) p->sprite = explosion_sprite();
}
void part_type_alpha2(int t, double a1, double a2) { part_type_alpha3(t, a1, (a1 + a2) / 2, a2); }
void part_type_gravity(int t, double amount, double dir) {
    if (auto* p = type_of(t)) p->grav = amount, p->grav_dir = dir;
}
void part_type_alpha3(int t, double a1, double a2, double a3) {
    if (auto* p = type_of(t)) p->a[0] = a1, p->a[1] = a2, p->a[2] = a3;
}
void part_type_colour(int t, int col) {
    if (auto* p = type_of(t)) p->col = col;
}
void part_type_speed(int t, double mn, double mx) {
    if (auto* p = type_of(t)) p->sp_min = mn, p->sp_max = mx;
}
void part_type_direction(int t, double mn, double mx) {
    if (auto* p = type_of(t)) p->dir_min = mn, p->dir_max = mx;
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

void part_particles_create(int s, double x, double y, int t, int n) {
    auto* sys = sys_of(s);
    auto* ty = type_of(t);
    if (!sys || !ty) return;
    for (int i = 0; i < n; ++i) {
        const double sp = random_range(ty->sp_min, ty->sp_max), dir = random_range(ty->dir_min, ty->dir_max);
        sys->parts.push_back(
            {t, x, y, lengthdir_x(sp, dir), lengthdir_y(sp, dir), random_range(ty->size_min, ty->size_max),
             irandom_range(ty->life_min, ty->life_max), 0,
             ty->ang_max > ty->ang_min ? random_range(ty->ang_min, ty->ang_max) : ty->ang_min});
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
        p.x += p.hs;
        p.y += p.vs;
        p.size = std::max(0.0, p.size + ty->size_incr);
        p.ang += ty->ang_incr;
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
        const double motion = point_direction(0, 0, p.hs, p.vs);
        const double ang = ty->along ? motion : p.ang + (ty->ang_relative ? motion : 0);
        if (ty->additive) gpu_set_blendmode(bm_add);
        draw_sprite_ext(ty->sprite, 0, p.x, p.y, p.size, p.size, ang, ty->col, a);
        if (ty->additive) gpu_set_blendmode(bm_normal);
    }
}
