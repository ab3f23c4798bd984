/*
 * Animates the blades, the hammer and short one-shot effects of the vint window. A strike lasts
 * while busy is set: the "bam" event of the action calls strike(), which asks the window whether
 * the work is complete, and the end of the animation returns the hammer to idle. The hammer then
 * hovers, goes back to its resting place, or leaves the view once complated is set. It looks the
 * window up whenever it needs it and copes with finding none.
 */
#include "worlds/island/repair/vint_parts.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/obj_spr.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_hnd.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/repair/obj_vint_controller.h"
#include "worlds/island/repair/repair_curves.h"

namespace {
constexpr std::array<std::array<double, 2>, 5> help_pos{
    {{457, 195}, {388, 342}, {507, 440}, {642, 366}, {610, 212}}};
constexpr double rest_x = 700, rest_y = 288;

obj_vint_controller* window() { return instance_find<obj_vint_controller>(); }
} // namespace

void repair_clip_begin() {
    // The shader stays set until repair_clip_end(), so the two calls must be paired around the
    // drawing.
    shader_set(shd_rectCutOut);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOut, "v_rect"), 50, 20, room_width - 50,
                         room_height - 20);
}

void repair_clip_end() { shader_reset(); }

const std::vector<double>& vint_shake_list() {
    static const std::vector<double> list = [] {
        std::vector<double> l;
        // The sign alternates while the size shrinks by a tenth: -10, 9, -8.1 and so on, 66 values
        // before it drops under 0.01.
        for (double v = 10, s = -1; v >= 0.01; v *= 0.9, s = -s)
            l.push_back(s * v);
        return l;
    }();
    return list;
}

void obj_vint_el::set_look() {
    if (SkeletonInstance* s = skeleton())
        s->set_animation("idle_" + std::to_string(action) + "_" + std::to_string(type));
}

bool obj_vint_el::hit(double px, double py) {
    // Blades that could not be read have no shape: a tap near where the hint points hits.
    if (sprite_is_placeholder(sprite_index)) {
        const auto p = help_point();
        return std::hypot(px - p[0], py - p[1]) <= 70;
    }
    SkeletonInstance* s = skeleton();
    return s && s->hit_test({x, y, image_xscale, image_yscale, image_angle}, px, py);
}

void obj_vint_el::draw_at(double dx, double dy, double alpha) {
    if (SkeletonInstance* s = skeleton())
        s->draw({dx, dy, image_xscale, image_yscale, image_angle}, 0xFFFFFF, alpha);
}

std::array<double, 2> obj_vint_el::help_point() const { return help_pos[ind % 5]; }

// Calling this during a shake starts the swing over from its widest value.
void obj_vint_el::shake() {
    drozh_bol = true;
    drozh_i = 0;
}

void obj_vint_el::on_step() {
    prev_x = x;
    prev_y = y;
    if (kurva) {
        // kurva_hand keeps the later steps of the pulse from making another hand.
        if (!kurva_hand) {
            kurva_hand = true;
            event_user(*this, 0);
        }
        // The scale reaches 1.3 at phase 0.25 and 0.7 at 0.75; counted from phase 0, some 20 steps
        // later it is put back to exactly 1.
        image_xscale = image_yscale = 1 + 0.3 * repair_bob_curve(kurva_t);
        kurva_t += 0.05;
        if (kurva_t >= 1 - 1e-9) {
            kurva = false;
            image_xscale = image_yscale = 1;
        }
    }
    if (drozh_bol) {
        const auto& l = vint_shake_list();
        const double v = l[drozh_i++];
        // The first value, -10, puts the blade at (696, 287): the vertical swing is a quarter of
        // the horizontal. The last step writes the exact resting point, so no offset remains.
        x = rest_x + 0.4 * v;
        y = rest_y + 0.1 * v;
        if (drozh_i >= static_cast<int>(l.size())) {
            drozh_bol = false;
            x = rest_x;
            y = rest_y;
        }
    }
}

void obj_vint_el::on_user(int n) {
    if (n != 0) return;
    const auto p = help_point();
    auto* h = instance_create<obj_hnd>(p[0], p[1]);
    h->type = "click";
}

void obj_vint_molot::on_create() {
    sprite_index = scr_load_sprite("spr_vint_molot", "repair/vint/molotok.json");
    image_xscale = image_yscale = 0.7;
    image_alpha = 0;
    stopped_y = y;
    if (SkeletonInstance* s = skeleton()) s->set_animation("idle");
}

bool obj_vint_molot::rests() {
    SkeletonInstance* s = skeleton();
    // A hammer that could not be read plays nothing: it rests between strikes.
    if (sprite_is_placeholder(sprite_index)) return !busy;
    return !s || s->animation() == "idle";
}

void obj_vint_molot::add_mark(double px, double py) {
    auto* m = instance_create<obj_empty>(px, py, depth + 1);
    m->sprite_index = builtin_sprite("spr_metka", 4);
    // irandom includes its bound, so frames 0 to 3 can come up, and the zero speed below holds the
    // one picked.
    m->image_index = irandom(3);
    m->image_speed = 0;
    metka_que.push_back(m->id);
}

void obj_vint_molot::drop_marks() {
    for (int m : metka_que)
        instance_destroy(m);
    metka_que.clear();
}

void obj_vint_molot::on_step() {
    if (image_alpha <= 0) return;
    auto* win = window();
    if (complated && !busy) {
        // The target lies 150 beyond the point where finish() is called, so the easing does not
        // slow to a crawl before reaching it; gone makes that call happen once.
        x += (global.view_x_2 + 200 - x) * 0.1;
        if (!gone && x > global.view_x_2 + 50) {
            gone = true;
            if (win) win->finish();
        }
        return;
    }
    if (busy) return;
    if (back_fly) {
        y += (rest_y + 15 * repair_bob_curve(bob) - y) * 0.3;
        x += (rest_x - x) * 0.3;
    } else {
        // Until the return begins, the hammer bobs around the height of its last strike and keeps
        // its x.
        y += (stopped_y + 15 * repair_bob_curve(bob) - y) * 0.3;
    }
    bob += 0.01;
    if (bob > 1) bob = 0;
}

void obj_vint_molot::on_alarm(int n) {
    if (n == 2) back_fly = true;
}

void obj_vint_molot::on_animation_end(const std::string& anim) {
    if (anim != "action") return;
    // A hammer that could not be read sends no "bam": it strikes as its action ends.
    if (sprite_is_placeholder(sprite_index)) strike();
    if (SkeletonInstance* s = skeleton()) s->set_animation("idle");
    busy = false;
    if (complated) return;
    stopped_y = y;
    back_fly = false;
    // Setting the alarm again after each action moves the return to 180 steps after the latest
    // one.
    alarm[2] = 180;
    if (auto* win = window()) event_user(*win, 5);
}

void obj_vint_molot::on_animation_event(const std::string& name, const nlohmann::json&) {
    if (name == "bam") strike();
}

void obj_vint_molot::strike() {
    auto* win = window();
    if (complated || !win || !win->vis) return;
    // busy is still set at this point, so the departure in on_step() waits for the action to end.
    complated = win->scr_vint_tuc(x, y);
    if (!complated) return;
    // A strike still waiting has nothing left to straighten: it goes with its mark.
    win->queque.clear();
    drop_marks();
}

void obj_vint_molot::on_draw() {
    repair_clip_begin();
    draw_self();
    repair_clip_end();
}

void obj_vint_molot::on_destroy() { drop_marks(); }

void obj_empty_anim::on_animation_end(const std::string&) { instance_destroy(this); }

void obj_empty_anim::on_draw() {
    if (!has_cut) return draw_self();
    shader_set(shd_rectCutOut);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOut, "v_rect"), cut[0], cut[1], cut[2], cut[3]);
    draw_self();
    shader_reset();
}
