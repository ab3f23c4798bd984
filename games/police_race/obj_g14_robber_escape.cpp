// A robber's escapes: the clock that runs while it stays ahead of the car, the choice between
// the helicopter and a manhole, both escapes played to their end, the platform under its feet,
// its sounds by distance and the masked drawing while it climbs in or out.
#include <cmath>

#include "engine/gfx/shader.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_copter.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_platform.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_robber.h"
#include "games/police_race/obj_g14_tonel.h"
#include "games/police_race/race_distance.h"
#include "games/police_race/race_sound.h"
#include "shell/voice_play.h"

#ifndef GAME_RACE_SHADER_DIR
#define GAME_RACE_SHADER_DIR "games/police_race/shaders"
#endif

namespace {
int play(const char* field) {
    auto* c = race_control();
    return c ? sound_play(true, c->stream(field)) : noone;
}

int mask_shader() {
    static bool added = false;
    if (!added) {
        gfx_add_shader_dir(GAME_RACE_SHADER_DIR);
        added = true;
    }
    return shader_find("shd_mask_rectangle");
}

// Degrees away from level, either way.
double off_level(double angle) {
    double a = std::fmod(std::fabs(angle), 360.0);
    return std::min(a, 360 - a);
}
} // namespace

void obj_g14_robber::escape_clock() {
    auto* car = instance_find<obj_g14_police>();
    if (!car || catched || state != 1) return;
    if (x > car->x && y >= car->y - 200 && --escape_counter <= 0) {
        event_user(*this, 0);
        return;
    }
    // A robber left on the surface while the car drives in the tunnel escapes at once, unless a
    // hatch near it will bring the car back up.
    if (!car->in_tonel) return;
    auto* p = instance_nearest<obj_g14_ground>(x, y + 50);
    if (p && p->tonel) return;
    bool hatch = false;
    with<obj_g14_tonel_luke>([&](obj_g14_tonel_luke& l) { hatch = hatch || std::fabs(l.x - x) <= 800; });
    if (!hatch) event_user(*this, 0);
}

void obj_g14_robber::on_user(int ev) {
    if (ev != 0 || state != 1) return;
    auto* p = instance_nearest<obj_g14_ground>(x, y + 50);
    if (!p || point_distance(p->x, p->y, x, y) > 300) {
        escape_counter = 2;
        return;
    }
    auto* c = race_control();
    const bool heli = on_platform || (!p->tonel && irandom_range(0, 1) == 1);
    if (heli) {
        state = 2;
        set_animation("exit");
        image_speed = 0;
        image_angle = 0;
        depth -= 1;
        race_stop(snd_run);
        auto* h = instance_create<obj_g14_copter>(x - 19, y - 75, depth + 1);
        h->rob = id;
        copter = h->id;
        return;
    }
    const bool tunnel = p->tonel;
    obj_g14_ground* m = instance_nearest<obj_g14_ground>(x + 600, tunnel ? y + 100 : y - 100);
    for (int k = 0; m && k < 51 && off_level(m->image_angle) > 25; ++k)
        m = race_piece(m->numb + 1, m->tonel);
    if (!m) {
        escape_counter = 5.0 * room_speed;
        return;
    }
    auto* l = instance_create<obj_g14_luke>(m->x, m->y, c ? c->depth_luke : depth);
    luke = l->id;
    state = 3;
}

bool obj_g14_robber::step_copter() {
    race_stop(snd_run);
    if (escape_ready && x < race_view_right() - 100) {
        escape_ready = false;
        image_speed = 2;
    }
    return true;
}

bool obj_g14_robber::step_manhole(double vr) {
    auto* l = instance_get_as<obj_g14_luke>(luke);
    if (!l) {
        luke = noone;
        escape_ready = false;
        set_animation("run");
        image_speed = 1;
        state = 8;
        return true;
    }
    if (!escape_ready) {
        if (image_speed != 0) walk(mspeed);
        // At the manhole when the road there is level with the road under the robber (its origin
        // stands 40 px lower below the road than the manhole's).
        if (std::fabs(l->x - 40 - x) < 30 && std::fabs(l->y + 40 - y) < 40) {
            x = l->x - 50;
            y -= 10;
            set_animation("hatch_drop");
            image_speed = 0;
            escape_ready = true;
            l->image_speed = 0;
            if (auto* s = l->skeleton()) s->set_animation("hatch_ open2");
        }
        return true;
    }
    // Standing in the hole beyond the view, it drops only where the child can see it.
    if (image_speed == 0 && x < vr - 100) {
        race_stop(snd_run);
        image_speed = 1;
        l->image_speed = 1;
        play("loaded_luke_open");
    }
    return true;
}

bool obj_g14_robber::escape_animation_end(const std::string& anim) {
    if (anim == "hatch_drop" && state == 3) {
        if (auto* l = instance_get_as<obj_g14_luke>(luke)) {
            play("loaded_luke_close");
            if (auto* s = l->skeleton()) s->set_animation("hatch_close2");
            l->image_speed = 1;
        }
        instance_destroy(this);
        return true;
    }
    if (anim == "exit" && state == 2) {
        if (auto* h = instance_get_as<obj_g14_copter>(copter)) h->fly_off();
        instance_destroy(this);
        return true;
    }
    return false;
}

void obj_g14_robber::follow_platform() {
    if (!instance_exists<obj_g14_platform>()) return;
    on_platform = false;
    auto* near = instance_nearest<obj_g14_platform>(x, y);
    if (near && std::fabs(near->x - x) < 100) {
        // The first deck or ramp that a line from 60 px above to 40 px below the robber crosses.
        obj_g14_platform* on = nullptr;
        with<obj_g14_platform>([&](obj_g14_platform& p) {
            if (on || p.type == "pillar" || p.type == "trigger") return;
            BBox b = p.bbox();
            if (x >= b.left && x <= b.right && b.top <= y + 40 && b.bottom >= y - 60) on = &p;
        });
        if (on) {
            double h = on->y - 50;
            if (on->type == "ramp") {
                const double d = on->x - x;
                h -= on->left ? 35 * (1 - d / 80) - 30 : 35 * (d / 80) - 15;
            }
            y1 = y2 = h;
            on_platform = true;
        }
    }
    // Over the gap the robber leaps on an arc.
    obj_g14_platform* gap = nullptr;
    with<obj_g14_platform>([&](obj_g14_platform& p) {
        if (!gap && p.type == "trigger" && std::fabs(p.x - x) < 200 && y < p.y) gap = &p;
    });
    if (gap) {
        x += 7;
        x1 = x - width / 2, x2 = x + width / 2;
        y1 = y2 = gap->y - 170 - 80 * (1 - std::fabs(x - gap->x) / 200);
    }
}

void obj_g14_robber::distance_gains() {
    const double g = race_distance_gain(x);
    for (int p : {snd_run, snd_throw, snd_take, snd_samokat, snd_samokat_throw})
        race_set_gain(p, g);
}

void obj_g14_robber::stop_escape_sounds() {
    for (int* p : {&snd_throw, &snd_take, &snd_samokat, &snd_samokat_throw})
        race_stop(*p);
}

void obj_g14_robber::on_draw() {
    const std::string anim = animation();
    double ox, oy;
    if (anim == "hatch_jump_1")
        ox = -80, oy = 20;
    else if (anim == "hatch_drop")
        ox = 75, oy = 25;
    else if (anim == "exit")
        ox = 65, oy = -60;
    else {
        draw_self();
        return;
    }
    auto* s = skeleton();
    const int shd = mask_shader();
    double l, t, r, b;
    if (!s || shd < 0 || !s->bounds({x, y, image_xscale, image_yscale, image_angle}, l, t, r, b)) {
        draw_self();
        return;
    }
    const double w = r - l, h = b - t;
    const double c = dcos(image_angle), sn = dsin(image_angle);
    const double dx = ox * c + oy * sn, dy = -ox * sn + oy * c;
    double rl = x - (w + 5) / 2, rr = x + (w + 5) / 2;
    if (anim == "exit") rl = x - 30, rr = x + 60;
    const double rt = y - h / 2, rb = y + h / 2;
    shader_set(shd);
    shader_set_uniform_f(shader_get_uniform(shd, "v_rect"), float((rl + dx) / 1000), float((rt + dy) / 1000),
                         float((rr + dx) / 1000), float((rb + dy) / 1000));
    draw_self();
    shader_reset();
}
