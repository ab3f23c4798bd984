/*
 * A state machine moves the hook once per step, and the fishing line and float are then fitted to
 * where it ended up. A tap on the swinging hook casts it; place_float decides at the end of each
 * step whether it is in the water, and the next step's cast or sinking code acts on that flag. A
 * catch freezes the cast and ties the hook to the caught instance by id. A second tap sorts the
 * catch, and once the catch reports that it is leaving, the hook is reeled back and swings again.
 */
#include "games/fishing/obj_hook.h"

#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/fishing/catches.h"
#include "games/fishing/fisher_fairy.h"
#include "games/fishing/fishing_data.h"
#include "games/fishing/obj_fishControl.h"
#include "games/fishing/scene.h"
#include "shell/obj_btn.h"
#include "shell/snd.h"

obj_hook* fish_hook() { return instance_find<obj_hook>(); }

void obj_hook::on_create() {
    mtObj::on_create();
    mt_enable = false;
    mt_global = true;
    const std::string d = "games/fishing/";
    sprite_index = load_sprite("spr_g4_hook", d + "hook.png");
    spr_float = load_sprite("spr_g4_float", d + "float.png");
    spr_wire_0 = load_sprite("spr_g4_wire_0", d + "wire_0.png");
    spr_wire = load_sprite("spr_g4_wire", d + "wire.png");
    spr_arrow = load_sprite("spr_arrow", d + "spr_arrow.png");
}

// Reads the rod tip from the fisher's bone; without a fisher, a point 100 px above the hook stands
// in so callers still get coordinates.
void obj_hook::tip(double& tx, double& ty) const {
    tx = x, ty = y - 100;
    if (auto* f = fish_fisher()) tx = f->boneU.worldX, ty = f->boneU.worldY;
}

// The sprite's up axis lies at image_angle + 90, hence the subtraction: a hook straight below the
// tip sees it at 90 degrees and gets angle 0.
void obj_hook::point_up(double tx, double ty) { image_angle = point_direction(x, y, tx, ty) - 90; }

// Stores the start and the whole displacement; state 3 scales dx and dy by the two pull curves, so
// both must be set before the state runs.
void obj_hook::start_reel(double ex, double ey) {
    state = 3;
    sx = x, sy = y;
    dx = ex - x;
    dy = ey - y;
}

// Fish are tested before trash, and a fish with speedUp set ends the test at once, so trash under
// the same point is not tried.
bool obj_hook::catch_test(double tx, double ty) {
    Instance* got = nullptr;
    if (auto* f = collision_point<obj_fish>(x, y)) {
        if (f->speedUp) return false;
        // Turns the fish towards the rod tip while keeping the size of its scale.
        f->image_xscale = std::fabs(f->image_xscale) * (sign(tx - f->x) < 0 ? -1 : 1);
        f->gatcha = true;
        if (auto* s = f->skeleton()) s->set_animation("idle_1");
        draw_hook = false;
        got = f;
    } else if (auto* g = collision_point<obj_garbige>(x, y)) {
        g->gatcha = true;
        got = g;
    }
    if (!got) return false;
    fish = got->id;
    state = 4;
    // Hook and fisher take the next two depths after the catch, which keeps the three in a fixed
    // draw order.
    depth = got->depth + 1;
    if (auto* fr = fish_fisher()) fr->depth = depth + 1;
    if (auto* c = dynamic_cast<Catch*>(got)) c->start_pull();
    return true;
}

// Splits the step in four, so at the cast speed of 16 px the point is tested every 4 px and does
// not jump over a narrow target.
void obj_hook::under_water(double tx, double ty) {
    for (int k = 0; k < 4; ++k) {
        x += xstep / 4;
        y += ystep / 4;
        // The ystep test lets the hook bounce only while it sinks; otherwise it would turn round
        // again while still beyond the edge.
        if (y >= global.view_y2 && ystep > 0) {
            if (auto* f = fish_fisher()) f->play("action_1", 1.5);
            const int s = snd(g4_sound("snd_game4_coil"));
            if (s >= 0) audio_sound_pitch(s, 1.5);
            // Brings the angle into -180 to 180, so 330 becomes -30 and its size measures the tilt
            // from vertical.
            double r = std::fmod(image_angle, 360);
            if (r > 180) r -= 360;
            if (r <= -180) r += 360;
            // Both parts are multiplied by the same negative factor, so the hook goes back along
            // its path, slower the steeper it fell: angle 0 gives -0.52 (16 px becomes 8.32),
            // angle 30 gives -0.82 and angle 48 gives -1.
            const double kf = (48 - std::fabs(r)) / 100;
            xstep *= kf - 1;
            ystep *= kf - 1;
        }
        if (ystep < 0) image_angle = point_direction(tx, ty, x, y) + 90;
        // u_w dates from the end of the previous step and does not change in this loop. Once the
        // hook has surfaced, the remaining quarters still move it, and the last one leaves the
        // final reel start and displacement.
        if (!u_w) {
            state = 3;
            sx = x, sy = y;
            dx = 430 - x;
            if (dx < 0) dx -= 10;
            dy = 260 - y;
            continue;
        }
        // Leaving the loop keeps the hook at the point of contact; state 4 takes its position from
        // the catch.
        if (catch_test(tx, ty)) break;
    }
}

void obj_hook::on_step() {
    double tx, ty;
    tip(tx, ty);
    const FishCurves& k = fish_curves();
    switch (state) {
    // Eases towards the point 100 px below the tip, closing a fifth of the x distance and a
    // fifteenth of the y distance per step.
    case 5:
        if (auto* f = fish_fisher()) depth = f->depth - 1;
        point_up(tx, ty);
        x += (tx - x) / 5;
        y += (ty + 100 - y) / 15;
        break;
    case 0: {
        // The line lengthens by 1 px per step and the swing gathers speed, both up to a limit.
        if (distan < 130) distan += 1;
        if (curve_speed < 0.011) curve_speed += 0.001;
        curv_pos += curve_speed;
        evol = curve_at(k.swing, curv_pos);
        // Subtracting 1 instead of zeroing keeps the fraction, so the swing does not hitch at the
        // wrap.
        if (curv_pos >= 1) curv_pos -= 1;
        image_angle = 48 * evol;
        // Angle 0 hangs straight down and positive angles swing right: at length 130 and angle 30
        // the hook is 65 px right of the tip and about 113 px below it.
        x = tx + distan * dsin(image_angle);
        y = ty + distan * dcos(image_angle);
        break;
    }
    case 1:
        // The move below still runs in the step that changes state; catches are tested from the
        // next step on.
        if (u_w) state = 2;
        x += xstep;
        y += ystep;
        break;
    case 2:
        under_water(tx, ty);
        break;
    case 3:
        pout_pos += pout_speed;
        image_angle = point_direction(tx, ty, x, y) + 90;
        x = sx + dx * curve_at(k.pull_x, pout_pos);
        y = sy + dy * curve_at(k.pull_y, pout_pos);
        // Counted against the same sum the phase ran, so 32 steps always end it.
        if (pout_pos >= 0.48 - 1e-9) {
            if (auto* f = fish_fisher()) depth = f->depth - 1;
            pout_pos = 0;
            // A reel that went left resumes the swing at the middle of the curve; otherwise it
            // starts from the 0 set at the cast.
            if (dx < 0) curv_pos = 0.5;
            // The swing takes over at the real distance from the tip, so the line length does not
            // jump.
            distan = point_distance(tx, ty, x, y);
            dx = dy = 0;
            state = 0;
            if (auto* c = fish_control()) c->alarm[0] = 10 * 60;
        }
        break;
    case 4: {
        // Looked up by id every step because the catch may be gone by now; in that case the hook
        // reels in from where it last was.
        Instance* c = instance_get(fish);
        auto* ca = dynamic_cast<Catch*>(c);
        if (!ca) {
            draw_hook = true;
            start_reel(430, 270);
            break;
        }
        if (ca->leaving()) {
            draw_hook = true;
            start_reel(430, 270);
            if (ca->basket) dx -= 15;
        } else {
            x = c->x, y = c->y;
        }
        point_up(tx, ty);
        break;
    }
    }
    // The attachment point, then the float on the water.
    auto* ca = dynamic_cast<Catch*>(instance_get(fish));
    // With a type 1 catch on it the line ends at the hook's own position, otherwise 9 px up its
    // axis. This runs after the switch so that it uses the new position.
    if (state == 4 && ca && ca->type == 1) {
        lx = x, ly = y;
    } else {
        lx = x + lengthdir_x(9, image_angle + 90);
        ly = y + lengthdir_y(9, image_angle + 90);
    }
    place_float(tx, ty);
}

// Sets u_w and the float position. Wave points lie 8 px apart starting at x -208, so lx 432 reads
// point 80; indices are clamped at both ends.
void obj_hook::place_float(double tx, double ty) {
    auto* c = fish_control();
    auto W = [&](int i) { return c ? c->wave_arr[std::clamp(i, 0, wave_points - 1)] : wave_base; };
    const int p = std::clamp(static_cast<int>(std::lround((lx + 208) / 8)), 0, wave_points - 1);
    const double up = image_angle + 90;
    if (W(p) > ly) {
        u_w = false;
        poplx = x + lengthdir_x(20, up);
        poply = y + lengthdir_y(20, up);
        return;
    }
    u_w = true;
    // For a nearly vertical line the search along x has no room, so the float sits above the hook
    // at the surface, or 11 px up the axis if that is higher.
    if (std::fabs(lx - tx) < 4) {
        poplx = lx;
        poply = std::min(W(p), ly + lengthdir_y(11, up));
        return;
    }
    // The line through the attachment point along the up axis; its height at any x.
    const double ux = lengthdir_x(1, up), uy = lengthdir_y(1, up);
    auto line_y = [&](double px) { return std::fabs(ux) < 1e-9 ? ly : ly + (px - lx) / ux * uy; };
    // Interpolates between neighbouring wave points: x 436 falls halfway between points 80 and 81.
    auto surf = [&](double px) {
        const double f = (px + 208) / 8;
        const int i = static_cast<int>(std::floor(f));
        return lerp(W(i), W(i + 1), f - std::floor(f));
    };
    auto gapf = [&](double px) { return std::fabs(surf(px) - line_y(px)); };
    const int from = static_cast<int>(std::floor((lx + 208) / 8)),
              to = static_cast<int>(std::floor((tx + 208) / 8));
    const int s = lx > tx ? 1 : -1;
    int i = lx > tx ? from + 1 : from;
    const int end = lx > tx ? to : to + 1;
    double best = 1e300;
    // Walks wave points from the hook towards the tip until the gap between line and surface stops
    // shrinking. Both exits leave i one point past the best one.
    for (;; i -= s) {
        const double g = gapf(-208 + 8.0 * std::clamp(i, 0, wave_points - 1));
        if (g >= best) break;
        best = g;
        if (i == end) {
            i -= s;
            break;
        }
    }
    double px = -208 + 8.0 * std::clamp(i, 0, wave_points - 1);
    poplx = px, poply = surf(px);
    double fine = gapf(px);
    // Goes back pixel by pixel from that overshoot; 16 px span two wave intervals, which covers
    // both sides of the best point.
    for (int n = 0; n < 16; ++n) {
        px += s;
        const double g = gapf(px);
        if (g >= fine) break;
        fine = g;
        poplx = px, poply = surf(px);
    }
}

void obj_hook::on_draw() {
    double tx, ty;
    tip(tx, ty);
    const double d0 = point_distance(tx, ty, poplx, poply), d1 = point_distance(poplx, poply, lx, ly);
    // Each stretch of line is one sprite centred between its ends and scaled by length / 55, so
    // 110 px gives a scale of 2.
    draw_sprite_ext(spr_wire_0, 0, (tx + poplx) / 2, (ty + poply) / 2, 1, d0 / 55,
                    point_direction(tx, ty, poplx, poply) + 90, 0xFFFFFF, 1);
    const double a1 = point_direction(lx, ly, poplx, poply) + 90;
    draw_sprite_ext(spr_wire, 0, (poplx + lx) / 2, (poply + ly) / 2, 1, d1 / 55, a1, 0xFFFFFF, 1);
    draw_sprite_ext(spr_float, 0, poplx, poply, 1, 1, image_angle, 0xFFFFFF, 1);
    if (draw_hook) draw_sprite_ext(sprite_index, 0, x, y, 1, 1, image_angle, 0xFFFFFF, 1);
    // The arrow fades in over ten steps while swinging or cast and is gone within four steps
    // afterwards.
    arr_alph = (state == 0 || state == 1) ? std::min(1.0, arr_alph + 0.1) : std::max(0.0, arr_alph - 0.3);
    if (arr_alph > 0) draw_sprite_ext(spr_arrow, 0, x, y, 1, 1, a1, 0xFFFFFF, arr_alph);
}

// Latches a press only when it misses the buttons and the fisher is idle; a release without that
// latch does nothing.
void obj_hook::on_mt_global_press(int) {
    if (collision_point<obj_btn>(mt_mouse_x, mt_mouse_y)) return;
    auto* f = fish_fisher();
    if (!f || !f->idle) return;
    lpress = true;
}

void obj_hook::on_mt_global_release(int) {
    if (!lpress) return;
    lpress = false;
    if (state == 0) {
        double tx, ty;
        tip(tx, ty);
        state = 1;
        // The cast continues the line from tip to hook at 16 px per step, so a hook hanging
        // straight down gets xstep 0 and ystep 16.
        const double dir = point_direction(tx, ty, x, y);
        xstep = lengthdir_x(16, dir);
        ystep = lengthdir_y(16, dir);
        curv_pos = 0;
        if (auto* c = fish_control()) c->alarm[0] = -1;
    } else if (state == 4) {
        sort();
    }
    hide_fairy_help();
}

// Decides where the held catch goes. It does nothing until pull has ended, pullCount has reached 3
// and the fisher is idle, so an early tap leaves the catch on the hook.
void obj_hook::sort() {
    Instance* c = instance_get(fish);
    auto* ca = dynamic_cast<Catch*>(c);
    auto* fr = fish_fisher();
    auto* ctl = fish_control();
    if (!ca || ca->pull || ca->pullCount < 3 || !fr || !fr->idle || !ctl) return;
    ctl->alarm[0] = -1;
    ca->select = false;
    ca->sx = c->x, ca->sy = c->y;
    // Type 0 goes to the bucket, and every other type is cast to obj_fish unchecked, so a further
    // type needs its own branch before that cast.
    if (ca->type == 0) {
        fr->play("action_3");
        snd(g4_sound("snd_voice_man_wrong"));
        ca->bucket = true;
        if (auto* b = instance_get_as<obj_bucket>(ctl->bucket)) {
            // Offsets are catch minus target: a catch at x 500 with the bucket at 700 gives dx
            // -200. The 35 puts the target above the bucket's origin.
            ca->dx = c->x - b->x;
            ca->dy = c->y - b->y + 35;
            b->play("open");
            snd(g4_sound("snd_game4_trashbox_open"));
        }
    } else if (static_cast<obj_fish*>(c)->col == ctl->prev_col) {
        fr->play("action_2", 0.71);
        snd(g4_sound("snd_voice_man_right"));
        ca->basket = true;
        if (auto* b = instance_get(ctl->basket)) {
            ca->dx = c->x - b->x;
            // Here the target lies 70 px below the basket's origin.
            ca->dy = c->y - b->y - 70;
        }
    } else {
        fr->play("action_3", 1.2);
        fr->depth = c->depth + 2;
        snd(g4_sound("snd_voice_man_wrong"));
        auto* f = static_cast<obj_fish*>(c);
        f->away = true;
        // A fish of the wrong colour leaves 350 px towards the side its scale faces, and its dy
        // leads to y 500.
        f->dx = 350 * sign(c->image_xscale);
        f->dy = 500 - c->y;
        f->wave_on = true;
        if (auto* s = c->skeleton()) {
            s->set_animation("idle_0");
            c->image_speed = 1.5;
        }
    }
}
