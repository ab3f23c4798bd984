/*
 * Turns track heights into drawable strips and collision shapes. A piece's creator sets its
 * number, heights, vertex format and tunnel flags, then sends event 0, which fills the vertex
 * buffers and creates the road segments. Each segment gets its own event 0 for the fixture, and
 * the last one then gets event 1 for the grass band of the whole piece. Event 1 on a piece hides
 * or removes it by its distance from the car. Pieces and segments free their own buffers when
 * destroyed.
 */
#include "games/police_race/obj_g14_ground.h"

#include "engine/gfx/primitive.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/vertex_buffer.h"
#include "engine/physics/physics.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_tran.h"

namespace {
// A missing sprite leaves the size at 0, so a strip built from it has no height.
struct TexRect {
    int tex = -1;
    float uv[4] = {0, 0, 1, 1};
    double w = 0, h = 0;
};
TexRect tex_of(int spr) {
    TexRect r;
    if (!sprite_exists(spr)) return r;
    sprite_get_frame_texture(spr, 0, r.tex, r.uv);
    r.w = sprite_get_width(spr);
    r.h = sprite_get_height(spr);
    return r;
}
// Adds one vertical edge, top vertex first. Two edges in a row make a quad of the triangle strip,
// so callers must add them in order along the road. The position, colour, texcoord order has to
// match the vertex format.
void pair(int buf, double x, double top, double bottom, double u, const TexRect& t) {
    vertex_position(buf, x, top);
    vertex_colour(buf, c_white, 1);
    vertex_texcoord(buf, u, t.uv[1]);
    vertex_position(buf, x, bottom);
    vertex_colour(buf, c_white, 1);
    vertex_texcoord(buf, u, t.uv[3]);
}
double u_at(const TexRect& t, double f) { return t.uv[0] + (t.uv[2] - t.uv[0]) * f; }

// Strips far from the view are not submitted: each is a draw call of its own.
bool in_view(double left, double right) {
    const View& v = view0();
    return right >= v.x - 64 && left <= v.x + v.w + 64;
}
} // namespace

// Walks the whole instance list, so it costs more as the world fills. The tonel flag is part of
// the key because a surface piece and a tunnel floor may share a number.
obj_g14_ground* race_piece(int numb, bool tonel) {
    for (auto& p : world().list)
        if (!p->destroyed())
            if (auto* g = dynamic_cast<obj_g14_ground*>(p.get()))
                if (g->numb == numb && g->tonel == tonel) return g;
    return nullptr;
}

void obj_g14_ground::on_create() {
    if (auto* c = race_control()) sprite_index = c->road_spr;
    // A piece is level until its creator changes these heights.
    dy = {y, y};
    nx = y;
}

void obj_g14_ground::on_user(int ev) {
    if (ev == 0) build();
    if (ev == 1) cull();
}

void obj_g14_ground::build() {
    auto* c = race_control();
    if (!c) return;
    const TexRect road = tex_of(c->road_spr), wall = tex_of(c->spr_tonel_wall);
    // dy and rd hold two entries, so wc must not exceed 2.
    const int segs = c->wc;
    y = dy[0];
    vbuf = vertex_create_buffer();
    vertex_begin(vbuf, vfmt);
    pair(vbuf, x, dy[0], dy[0] + road.h, u_at(road, 0), road);
    if (tonel) {
        vbuf2 = vertex_create_buffer();
        vertex_begin(vbuf2, vfmt);
        pair(vbuf2, x, dy[0] - wall.h, dy[0], u_at(wall, 0), wall);
    }
    for (int s = 0; s < segs; ++s) {
        // Each segment ends where the next one starts, which leaves no step for the wheels. With
        // dy = {100, 110} and nx = 130, the segments run 100 to 110 and 110 to 130.
        double end = s + 1 < segs ? dy[s + 1] : nx;
        // The wheels roll 36 px below the top edge of the drawn strip; pr gets the same 36, so the
        // slope is unchanged.
        auto* seg = instance_create<obj_g14_road_c>(x + 96.0 * s, 36 + dy[s], depth - 2);
        seg->tonel_corner = tonel_corner;
        seg->tonel = tonel;
        seg->vfmt = vfmt;
        // With two segments per piece, piece 5 owns numbers 10 and 11. The grass band finds its
        // neighbours by this numbering.
        seg->numb = 2 * numb + s;
        seg->w = 96;
        seg->pr = 36 + end;
        event_user(*seg, 0);
        rd[s] = seg->id;
        double f = double(s + 1) / segs;
        pair(vbuf, x + 96.0 * (s + 1), end, end + road.h, u_at(road, f), road);
        if (tonel) pair(vbuf2, x + f * wall.w, end - wall.h, end, u_at(wall, f), wall);
    }
    vertex_end(vbuf);
    vertex_freeze(vbuf);
    if (vbuf2 >= 0) {
        vertex_end(vbuf2);
        vertex_freeze(vbuf2);
    }
    my = {dy[0], nx};
    // The grass comes last because it reads the positions of the piece's first segment as well as
    // its own.
    if (auto* last = instance_get_as<obj_g14_road_c>(rd[segs - 1])) event_user(*last, 1);
    image_angle = point_direction(x, dy[0], x + 192, nx);
    // The sine of the slope, positive where the road goes down, since y grows downward. A fall of
    // 56 px over 192 px has a length of 200, so shifty is 56 / 200 = 0.28.
    shifty = -dsin(image_angle);
}

void obj_g14_ground::cull() {
    auto* car = instance_find<obj_g14_tran>();
    if (!car) return;
    if (x + 1024 < car->x) {
        // Segments do not remove themselves by distance, so they must go with their piece.
        for (int r : rd)
            instance_destroy(r);
        instance_destroy(this);
        return;
    }
    bool far = x - 2048 > car->x;
    visible = !far;
    // Only the second segment carries a grass band, so the first needs no hiding.
    if (auto* last = instance_get_as<obj_g14_road_c>(rd[1])) last->visible = !far;
}

void obj_g14_ground::on_draw() {
    auto* c = race_control();
    if (!c || !in_view(x, x + 192)) return;
    if (vbuf2 >= 0 && sprite_exists(c->spr_tonel_wall))
        vertex_submit(vbuf2, pr_trianglestrip, sprite_get_texture(c->spr_tonel_wall, 0));
    if (tonel_inn) draw_sprite_ext(c->spr_tonel_corner, 0, x + 4, my[0] + 3, 1, 1, 0, c_white, 1);
    if (tonel_out) draw_sprite_ext(c->spr_tonel_corner, 0, x + 188, my[1] + 3, -1, 1, 0, c_white, 1);
    if (vbuf >= 0 && sprite_exists(c->road_spr))
        vertex_submit(vbuf, pr_trianglestrip, sprite_get_texture(c->road_spr, 0));
}

void obj_g14_ground::on_destroy() {
    if (vbuf >= 0) vertex_delete_buffer(vbuf);
    if (vbuf2 >= 0) vertex_delete_buffer(vbuf2);
    vbuf = vbuf2 = -1;
}

void obj_g14_road_c::on_user(int ev) {
    if (ev == 0) {
        // Event 0 may be sent again; the old shape is removed first so that two do not overlap.
        if (fix >= 0) physics_remove_fixture(*this, fix);
        double drop = pr - y;
        // The bottom edge is flat and stays below the slope. A drop of 20 gives a bottom at 70; a
        // drop of 90 gives 100, leaving 10 px of thickness at the right end.
        double d = drop > 70 ? drop + 10 : 70;
        PhysicsFixture f = PhysicsFixture::polygon({{0, 0}, {w, drop}, {w, d}, {0, d}});
        f.density = 0;
        f.group = 1;
        f.friction = 2.1;
        fix = physics_fixture_bind(f, *this);
        return;
    }
    if (ev != 1) return;
    auto* c = race_control();
    if (!c || !sprite_exists(c->spr_g14_grass)) return;
    TexRect g = tex_of(c->spr_g14_grass);
    // The left end joins the previous piece's band unless this piece starts a new level.
    double lx = x - w, ly = y;
    obj_g14_road_c* prev = nullptr;
    obj_g14_road_c* first = nullptr;
    for (auto& p : world().list)
        if (!p->destroyed())
            if (auto* s = dynamic_cast<obj_g14_road_c*>(p.get()); s && s->tonel == tonel) {
                // Segment 11 looks for 9, the right half of the previous piece, and for 10, the
                // left half of its own piece.
                if (s->numb == numb - 2) prev = s;
                if (s->numb == numb - 1) first = s;
            }
    if (first) lx = first->x, ly = first->y;
    // Runs after the line for first so that the previous piece wins when it exists and no tunnel
    // corner separates them.
    if (prev && !tonel_corner) lx = prev->x + prev->w, ly = prev->pr;
    vbuf = vertex_create_buffer();
    vertex_begin(vbuf, vfmt);
    pair(vbuf, x + w, pr, pr + g.h, u_at(g, 1 - 1.0 / 102), g);
    pair(vbuf, x, y, y + g.h, u_at(g, 0.5), g);
    pair(vbuf, lx, ly, ly + g.h, u_at(g, 0), g);
    vertex_end(vbuf);
    vertex_freeze(vbuf);
    grass_draw = 1;
}

void obj_g14_road_c::on_room_start() {
    // The stored handle is forgotten, not removed, so event 0 simply binds a new fixture.
    fix = -1;
    event_user(*this, 0);
}

void obj_g14_road_c::on_draw() {
    auto* c = race_control();
    if (!c || grass_draw == 0 || vbuf < 0 || !in_view(x - w, x + w)) return;
    vertex_submit(vbuf, pr_trianglestrip, sprite_get_texture(c->spr_g14_grass, 0));
}

void obj_g14_road_c::on_destroy() {
    physics_unbind(*this);
    if (vbuf >= 0) vertex_delete_buffer(vbuf);
    vbuf = -1;
}
