/*
 * Keeps particle types, systems and emitters in tables keyed by integer handles, and steps and
 * draws the particles. A particle draws its start values from its type at birth, but its
 * increments, wiggles, colours and picture are read from the type at each update and draw. So a
 * change to a type also shows on particles already alive, and destroying a type removes its
 * particles at their system's next update. Direct creation, bursts and emitter streams all go
 * through emit. A call with an unknown handle does nothing or returns a plain default.
 */
#include "engine/runtime/particles.h"

#include <algorithm>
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
    int sprite = -1, shape = 0;
    bool random_frame = false;
    double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
    bool along = false;
    double ang_min = 0, ang_max = 0, ang_incr = 0;
    bool ang_relative = false;
    double grav = 0, grav_dir = 270;
    double a[3] = {1, 1, 1};
    int col[3] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    double sp_min = 0, sp_max = 0, sp_incr = 0, sp_wiggle = 0;
    double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
    int life_min = 100, life_max = 100;
    bool additive = false;
};
// Speed, direction and size drift by the type's increments and are stored here. Wiggles are added
// only where the value is used and are never written back, so they cannot pile up.
struct Particle {
    int type;
    double x, y, sp, dir, size;
    // A particle is dropped in the update where age reaches life: with life 3 it moves in two
    // updates and goes in the third.
    int life, age = 0;
    double gx = 0, gy = 0; // speed gathered from gravity
    double phase = 0;      // of the wiggles
    double ang = 0;
    int frame = 0;
};
struct Emitter {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool line = false; // bursts along the line from (x1, y1) to (x2, y2) instead of in the box
    int type = -1, stream = 0;
};
struct PartSystem {
    double depth = 0;
    // Only stored here for the holder to ask about; part_system_update and part_system_draw run
    // whatever these say.
    bool auto_update = true, auto_draw = true;
    std::vector<Particle> parts;
    std::map<int, Emitter> emitters;
};
std::map<int, PartType> types;
std::map<int, PartSystem> systems;
// Types, systems and emitters share this counter, so a handle of one kind never matches an entry
// of another.
int next_id = 1; // handles only grow

// The pointer leads into a map node, so it survives the creation of other types but not the
// destruction of this one.
PartType* type_of(int t) {
    auto it = types.find(t);
    return it == types.end() ? nullptr : &it->second;
}
PartSystem* sys_of(int s) {
    auto it = systems.find(s);
    return it == systems.end() ? nullptr : &it->second;
}
Emitter* emitter_of(int s, int e) {
    auto* sys = sys_of(s);
    if (!sys) return nullptr;
    auto it = sys->emitters.find(e);
    return it == sys->emitters.end() ? nullptr : &it->second;
}

// A wiggle's swing now: one full sway every 16 frames, each particle at its own phase.
double sway(const Particle& p, double amount) {
    // At phase 0 the swing is the full amount at age 4, zero at age 8 and the full negative amount
    // at age 12.
    return amount == 0 ? 0 : amount * std::sin(p.phase + p.age * (2 * M_PI / 16));
}

// Each 8-bit channel is blended on its own, so the channel order does not matter. Halfway from
// 0x000000 to 0xFFFFFF each channel is 127.5, rounded to 128, which gives 0x808080.
int blend_colour(int a, int b, double f) {
    auto ch = [&](int shift) {
        const double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        return (int(std::lround(ca + (cb - ca) * f)) & 255) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

// The shapes' pictures, made on the first draw and kept for the run.
int shape_sprite(int shape) {
    // Indexed by the shape number, so slot 0 stays unused. The default shape 0 gives -1 below, and
    // a particle with neither sprite nor shape is not drawn.
    static int made[4] = {-1, -1, -1, -1};
    if (shape < pt_shape_sphere || shape > pt_shape_explosion) return -1;
    // If the sprite has been deleted since, the picture is made again.
    if (made[shape] >= 0 && sprite_exists(made[shape])) return made[shape];
    const int n = 64;
    // All bytes start at 255, which is opaque white; the loop writes only the alpha byte of each
    // pixel.
    std::vector<uint8_t> px(n * n * 4, 255);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Takes the pixel's centre on a scale from -1 to 1: column 0 gives -0.984 and column
            // 63 gives 0.984, so the picture is symmetric.
            const double dx = (i + 0.5 - n / 2.0) / (n / 2.0), dy = (j + 0.5 - n / 2.0) / (n / 2.0);
            const double r = std::sqrt(dx * dx + dy * dy);
            double a = 0;
            if (shape == pt_shape_explosion) {
                // A soft eight-pointed burst.
                const double reach = 0.55 + 0.45 * std::pow(std::fabs(std::cos(4 * std::atan2(dy, dx))), 3);
                // The reach is 1 at each multiple of 45 degrees and falls to 0.55 between them, so
                // it is never a zero divisor. Alpha is full up to 0.375 of the reach, then fades
                // to 0 at its end.
                a = r >= reach ? 0 : std::min(1.0, (1 - r / reach) * 1.6);
            } else if (shape == pt_shape_sphere) {
                a = std::clamp(1 - r, 0.0, 1.0);
                // The root keeps the middle bright and steepens the edge: at r = 0.75 alpha is 0.5
                // instead of 0.25.
                a = std::sqrt(a);
            } else {
                // A bright core with two thin crossing rays.
                const double core = std::clamp(1 - r * 2.5, 0.0, 1.0);
                // A ray fades out 1/12 of the half width from its axis, about 2.7 pixels, and also
                // dims towards the rim.
                const double ray = std::max(std::clamp(1 - std::fabs(dx) * 12, 0.0, 1.0),
                                            std::clamp(1 - std::fabs(dy) * 12, 0.0, 1.0)) *
                                   std::clamp(1 - r, 0.0, 1.0);
                // The larger of the two, not the sum, keeps alpha within 1, so it fits the byte
                // written below.
                a = std::max(core, ray);
            }
            px[(j * n + i) * 4 + 3] = uint8_t(std::lround(a * 255));
        }
    made[shape] = sprite_create_from_rgba(px.data(), n, n, n / 2.0, n / 2.0);
    return made[shape];
}

void emit(PartSystem& sys, int t, double x, double y, int n) {
    const PartType* ty = type_of(t);
    if (!ty) return;
    for (int i = 0; i < n; ++i) {
        // A braced list is evaluated from left to right, so speed, direction, size and life are
        // drawn in that order. Reordering these fields would change what a given seed produces.
        Particle p{t,
                   x,
                   y,
                   random_range(ty->sp_min, ty->sp_max),
                   random_range(ty->dir_min, ty->dir_max),
                   random_range(ty->size_min, ty->size_max),
                   irandom_range(ty->life_min, ty->life_max)};
        // A fixed angle takes no draw from the generator, unlike the four values above, which take
        // one even when their minimum and maximum are equal.
        p.ang = ty->ang_max > ty->ang_min ? random_range(ty->ang_min, ty->ang_max) : ty->ang_min;
        // irandom includes its upper end, hence the count less one; the max keeps a sprite that
        // reports no frames at frame 0.
        if (ty->random_frame && ty->sprite >= 0)
            p.frame = irandom(std::max(1, sprite_get_number(ty->sprite)) - 1);
        // Only wiggling types draw a phase, so others keep the generator's sequence as it was.
        if (ty->size_wiggle != 0 || ty->sp_wiggle != 0 || ty->dir_wiggle != 0) p.phase = random(2 * M_PI);
        sys.parts.push_back(p);
    }
}
} // namespace

int part_type_create() {
    types[next_id] = {};
    return next_id++;
}
void part_type_destroy(int t) { types.erase(t); }
void part_type_sprite(int t, int s) { part_type_sprite(t, s, false); }
void part_type_sprite(int t, int s, bool random_frame) {
    // The commas keep both assignments under the one null check. The other setters rely on this
    // too, so a semicolon between them would let the later ones run on a null pointer.
    if (auto* p = type_of(t)) p->sprite = s, p->random_frame = random_frame;
}
void part_type_shape(int t, int shape) {
    if (auto* p = type_of(t)) p->shape = shape;
}
void part_type_size(int t, double mn, double mx, double incr, double wiggle) {
    if (auto* p = type_of(t))
        p->size_min = mn, p->size_max = mx, p->size_incr = incr, p->size_wiggle = wiggle;
}
void part_type_orientation(int t, bool along) {
    // The angle range stays stored, but drawing ignores it while this flag is on.
    if (auto* p = type_of(t)) p->along = along;
}
void part_type_orientation(int t, double mn, double mx, double incr, double /*wiggle*/, bool relative) {
    // Clears the along flag, because drawing would otherwise use the motion's direction alone and
    // ignore these angles.
    if (auto* p = type_of(t))
        p->along = false, p->ang_min = mn, p->ang_max = mx, p->ang_incr = incr, p->ang_relative = relative;
}
// The midpoint as middle value makes the three-step fade a straight one: 1 and 0.2 give 1, 0.6,
// 0.2.
void part_type_alpha2(int t, double a1, double a2) { part_type_alpha3(t, a1, (a1 + a2) / 2, a2); }
void part_type_gravity(int t, double amount, double dir) {
    if (auto* p = type_of(t)) p->grav = amount, p->grav_dir = dir;
}
void part_type_alpha3(int t, double a1, double a2, double a3) {
    if (auto* p = type_of(t)) p->a[0] = a1, p->a[1] = a2, p->a[2] = a3;
}
void part_type_colour(int t, int col) {
    if (auto* p = type_of(t)) p->col[0] = p->col[1] = p->col[2] = col;
}
void part_type_colour3(int t, int c1, int c2, int c3) {
    if (auto* p = type_of(t)) p->col[0] = c1, p->col[1] = c2, p->col[2] = c3;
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
// The particles and emitters live inside the system's entry, so they go with it.
void part_system_destroy(int s) { systems.erase(s); }
bool part_system_exists(int s) { return sys_of(s) != nullptr; }
void part_system_depth(int s, double d) {
    if (auto* p = sys_of(s)) p->depth = d;
}
double part_system_get_depth(int s) {
    auto* p = sys_of(s);
    // A missing system also reads as depth 0; part_system_exists tells the two apart.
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
    if (auto* sys = sys_of(s)) emit(*sys, t, x, y, n);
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
bool part_emitter_exists(int s, int e) { return emitter_of(s, e) != nullptr; }
// The order here is x1, x2, y1, y2, while part_emitter_line takes x1, y1, x2, y2. Whichever of the
// two is called last decides the emitter's form.
void part_emitter_region(int s, int e, double x1, double x2, double y1, double y2) {
    if (auto* em = emitter_of(s, e)) em->x1 = x1, em->x2 = x2, em->y1 = y1, em->y2 = y2, em->line = false;
}
void part_emitter_line(int s, int e, double x1, double y1, double x2, double y2) {
    if (auto* em = emitter_of(s, e)) em->x1 = x1, em->x2 = x2, em->y1 = y1, em->y2 = y2, em->line = true;
}
void part_emitter_stream(int s, int e, int t, int n) {
    // A negative count is stored as 0, which stops the stream.
    if (auto* em = emitter_of(s, e)) em->type = t, em->stream = std::max(0, n);
}
void part_emitter_burst(int s, int e, int t, int n) {
    auto* sys = sys_of(s);
    auto* em = emitter_of(s, e);
    if (!sys || !em) return;
    for (int i = 0; i < n; ++i) {
        if (em->line) {
            // One fraction serves both axes, which keeps the point on the line: from (0, 0) to
            // (10, 20), 0.25 gives (2.5, 5).
            const double f = random(1);
            emit(*sys, t, em->x1 + (em->x2 - em->x1) * f, em->y1 + (em->y2 - em->y1) * f, 1);
        } else {
            emit(*sys, t, random_range(em->x1, em->x2), random_range(em->y1, em->y2), 1);
        }
    }
}
int part_particles_count(int s) {
    auto* p = sys_of(s);
    return p ? static_cast<int>(p->parts.size()) : 0;
}

void part_system_update(int s) {
    auto* sys = sys_of(s);
    if (!sys) return;
    // Survivors are collected in their old order, so the drawing order among them does not change.
    std::vector<Particle> keep;
    keep.reserve(sys->parts.size());
    for (Particle p : sys->parts) {
        const PartType* ty = type_of(p.type);
        // p is a copy, so skipping the push at the end of the loop is what removes a particle,
        // either at the end of its life or when its type is gone.
        if (!ty || ++p.age >= p.life) continue;
        // Gravity gathers in its own velocity, apart from sp and dir, so a particle whose own
        // speed has slowed to 0 still falls.
        p.gx += lengthdir_x(ty->grav, ty->grav_dir);
        p.gy += lengthdir_y(ty->grav, ty->grav_dir);
        // Speed and direction change before the move, so a speed slowing to 0 moves no more.
        p.sp = std::max(0.0, p.sp + ty->sp_incr);
        p.dir += ty->dir_incr;
        // The swayed speed is held at 0 or above: a speed of 2 with a swing of -3 stands still
        // instead of moving backwards.
        const double sp = std::max(0.0, p.sp + sway(p, ty->sp_wiggle)), dir = p.dir + sway(p, ty->dir_wiggle);
        p.x += lengthdir_x(sp, dir) + p.gx;
        p.y += lengthdir_y(sp, dir) + p.gy;
        p.size = std::max(0.0, p.size + ty->size_incr);
        p.ang += ty->ang_incr;
        keep.push_back(p);
    }
    // This must come before the streaming below, which appends to the same list; done afterwards
    // it would throw the new particles away.
    sys->parts = std::move(keep);
    // Emitters stream after the move, so new particles start where they are made.
    for (auto& [e, em] : sys->emitters)
        for (int i = 0; i < em.stream; ++i)
            emit(*sys, em.type, random_range(em.x1, em.x2), random_range(em.y1, em.y2), 1);
}

void part_system_draw(int s) {
    auto* sys = sys_of(s);
    if (!sys) return;
    for (const Particle& p : sys->parts) {
        const PartType* ty = type_of(p.type);
        if (!ty) continue;
        // A sprite set on the type wins over its shape.
        const int spr = ty->sprite >= 0 ? ty->sprite : shape_sprite(ty->shape);
        if (spr < 0) continue;
        // Opacity and colour run from the first value to the second over half the life, then to
        // the third.
        const double f = p.life > 0 ? double(p.age) / p.life : 1;
        // With life 100, age 25 is halfway from the first value to the second and age 75 halfway
        // from the second to the third.
        const double a = f < 0.5 ? lerp(ty->a[0], ty->a[1], f * 2) : lerp(ty->a[1], ty->a[2], (f - 0.5) * 2);
        const int col = f < 0.5 ? blend_colour(ty->col[0], ty->col[1], f * 2)
                                : blend_colour(ty->col[1], ty->col[2], (f - 0.5) * 2);
        // The heading joins the particle's own speed with that gathered from gravity. Wiggles are
        // left out, so they do not shake the picture's angle.
        const double motion =
            point_direction(0, 0, lengthdir_x(p.sp, p.dir) + p.gx, lengthdir_y(p.sp, p.dir) + p.gy);
        const double ang = ty->along ? motion : p.ang + (ty->ang_relative ? motion : 0);
        // The wiggle is applied to this frame's size only, and the floor keeps it from giving a
        // negative scale.
        const double size = std::max(0.0, p.size + sway(p, ty->size_wiggle));
        if (ty->additive) gpu_set_blendmode(bm_add);
        if (size <= 0) continue;
        draw_sprite_ext(spr, p.frame, p.x, p.y, size, size, ang, col, a);
        if (ty->additive) gpu_set_blendmode(bm_normal);
    }
}
