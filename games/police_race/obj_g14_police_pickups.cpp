// The car's part in junk and pickups: their spawn timers, damage and repair, the springboard
// boost, the engine's loops and the exhaust and sparks drawn over the screen.
#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/physics/physics.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_btn_repair.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_progressbar.h"
#include "games/police_race/obj_g14_robber.h"
#include "games/police_race/race_sound.h"

namespace {
double secs(const std::array<int, 2>& r) { return double(irandom_range(r[0], r[1]) * room_speed); }
// Red goes in the lowest byte, so yellow, rgb(255, 255, 0), is 0x00FFFF. The colour literals in
// pickups_create are in the same order.
int rgb(double r, double g, double b) { return int(r) | int(g) << 8 | int(b) << 16; }
} // namespace

double obj_g14_police::damage() const {
    auto* b = race_repair_button();
    // Without a repair button the car counts as whole.
    return b ? std::clamp(b->perc_cur, 0.0, 1.0) : 0;
}

void obj_g14_police::break_down() {
    // A boost loop may still be playing here; engine_sounds stops it on its next run because
    // brocken is now set.
    brocken = true;
    race_stop(snd_engine_fast);
    race_stop(snd_engine_slow);
    race_loop(snd_engine_brocken, "loaded_engine_brocken");
}

void obj_g14_police::repaired() {
    // No engine loop is started here: engine_sounds picks the one that fits the speed on its next
    // run.
    brocken = false;
    race_stop(snd_engine_brocken);
}

void obj_g14_police::pickups_create() {
    tramp_create_counter = secs(tramp_create_range);
    byaka_create_counter = 8.0 * room_speed;
    fence_create_counter = 12.0 * room_speed;
    // This is 10 steps, not seconds, and lightning_timer counts them only once a robber is found,
    // so the first flash follows soon after that.
    flash_create_counter = 10;
    part_sys = part_system_create();
    part_system_depth(part_sys, depth + 1);
    // The particles live in display pixels rather than room points, so on_end_step updates them
    // and on_draw_gui draws them by hand.
    part_system_automatic_update(part_sys, false);
    part_system_automatic_draw(part_sys, false);
    part_exhaust = part_type_create();
    part_type_shape(part_exhaust, pt_shape_sphere);
    part_type_size(part_exhaust, 0.1, 0.2, 0, 0.05);
    part_type_alpha3(part_exhaust, 1, 0.75, 0.5);
    part_type_speed(part_exhaust, 3, 5, 0, 2);
    part_type_direction(part_exhaust, 175, 185, 0, 10);
    part_type_life(part_exhaust, 10, 20);
    part_spark = part_type_create();
    part_type_shape(part_spark, pt_shape_flare);
    part_type_size(part_spark, 0.1, 0.1, 0);
    part_type_colour3(part_spark, 0x00FFFF, 0x80FFFF, 0xFFFFFF);
    part_type_alpha3(part_spark, 1, 1, 1);
    part_type_speed(part_spark, 3, 6, 0, 1);
    part_type_direction(part_spark, 150, 170, 0, 20);
    // The sparks leave to the left and slightly up, then this pull towards 270 bends them down.
    part_type_gravity(part_spark, 0.2, 270);
    part_type_life(part_spark, 10, 20);
    em_exhaust = part_emitter_create(part_sys);
    em_front = part_emitter_create(part_sys);
    em_back = part_emitter_create(part_sys);
}

void obj_g14_police::pickups_destroy() {
    for (int* s : {&snd_engine_slow, &snd_engine_fast, &snd_engine_boosted, &snd_engine_brocken})
        race_stop(*s);
    part_system_destroy(part_sys);
    part_type_destroy(part_exhaust);
    part_type_destroy(part_spark);
    // With part_sys back at -1, the test at the top of on_end_step stops it from using the
    // destroyed system.
    part_sys = part_exhaust = part_spark = -1;
}

void obj_g14_police::pickups_new_level() {
    // Only the springboard and lightning timers start afresh; junk and fences go on from where
    // they were.
    tramp_create_counter = secs(tramp_create_range);
    flash_create_counter = double(irandom_range(4, 6) * room_speed);
}

obj_g14_ground* obj_g14_police::spawn_piece() {
    // Relies on cam_w, which spawn_timers sets just before this call. In the tunnel a surface
    // piece is given up for a search 300 below the car.
    auto* p = instance_nearest<obj_g14_ground>(cam_w + 100, y - 50);
    if (in_tonel && p && !p->tonel) p = instance_nearest<obj_g14_ground>(cam_w + 100, y + 300);
    return p;
}

void obj_g14_police::lightning_timer(obj_g14_ground* P) {
    // The order of the tests matters: the counter only drops while a robber is found and the car
    // is not broken, so it pauses otherwise.
    if (!robber_finded || brocken || --flash_create_counter > 0) return;
    // Reset before P and c are checked, so a missing piece skips this flash and the next try comes
    // after the full wait.
    flash_create_counter = flash_create_timer * room_speed;
    auto* c = race_control();
    if (P && c) instance_create<obj_g14_flash>(cam_w + 100, P->y, c->depth_flash);
}

void obj_g14_police::pickup_timers(obj_g14_ground* P) {
    auto* c = race_control();
    if (!c) return;
    // The countdown stands last, so the springboard timer pauses without a robber, with a broken
    // car, and in or near the tunnel.
    if (robber_finded && !brocken && c->tonel_left <= 0 && !in_tonel && --tramp_create_counter <= 0) {
        // The first piece ahead that is not steep, or whatever 51 moves reach.
        obj_g14_ground* g = instance_nearest<obj_g14_ground>(cam_w + 400, y);
        // Angles up to 30 and from 350 pass as gentle: 355 is accepted, 340 is skipped. The walk
        // follows piece numbers and gives up when the next piece is missing or not more than 200
        // ahead of the car.
        for (int k = 0; g && k < 51 && g->image_angle > 30 && g->image_angle < 350; ++k) {
            obj_g14_ground* next = race_piece(g->numb + 1, g->tonel);
            g = next && next->x > x + 200 ? next : nullptr;
        }
        if (g) {
            instance_create<obj_g14_tramp>(g->x, g->nx, c->depth_tramp);
            // The next robber is put off by 2 seconds to keep him clear of the springboard.
            robber_create_counter += 2 * room_speed;
            tramp_create_counter = secs(tramp_create_range);
        } else {
            // No piece was found, so the search is tried again in 2 seconds instead of after a
            // full wait.
            tramp_create_counter = 2.0 * room_speed;
        }
    }
    // A broken car counts down at 0.3 a step, so junk and fences come a little over three times
    // less often.
    const double pace = brocken ? 0.3 : 1;
    auto* bar = race_bar();
    // 0 on levels 1, 3 and 5 and 1 on levels 2, 4 and 6, which makes the waits slightly shorter on
    // even levels.
    const int odd = ((bar ? bar->lvl_cur : 1) - 1) % 2;
    byaka_create_counter -= pace;
    if (byaka_create_counter <= 0) {
        const double n = std::clamp(instance_number<obj_g14_robber>(), 1, 4);
        // More robbers bring junk faster. Two robbers on level 1 give 2 to 3 seconds, and on level
        // 2 they give 1.9 to 2.9.
        const double x1 = std::clamp(byaka_create_range[0] - 0.2 * odd, 1.0, 10.0) / n,
                     x2 = std::clamp(byaka_create_range[1] - 0.2 * odd, 1.0, 10.0) / n;
        byaka_create_counter = random_range(x1, x2) * room_speed;
        static const char* const kinds[] = {"conus",  "box",     "rock",   "trash",
                                            "bottle", "lighter", "wheels", "poshta"};
        // irandom includes its upper end, so 7 reaches the last of the eight kinds. A change to
        // the list must change this number too.
        const char* kind = kinds[irandom(7)];
        if (P) {
            auto* j = instance_create<obj_g14_byaka>(P->x + irandom(196), P->y, c->depth_byaka);
            // The type has to be set before event 0 is raised, so that the event sees it; the
            // fence below keeps the same order.
            j->type = kind;
            event_user(*j, 0);
            obj_g14_robber* cand = nullptr;
            with<obj_g14_robber>([&](obj_g14_robber& r) {
                // Picks the first robber between the car and the new junk who has no live junk
                // assigned yet.
                if (!cand && r.x < j->x && r.x > x && !instance_exists(r.byaka)) cand = &r;
            });
            // The higher the threshold, the less often the junk is assigned to the robber.
            if (cand && irandom(100) >= robber_junk_threshold(cand->mspeed, cand->normal_speed))
                cand->byaka = j->id;
        }
    }
    fence_create_counter -= pace;
    if (fence_create_counter <= 0) {
        // The fence wait does not depend on the number of robbers: 6 to 10 seconds on odd levels
        // and 5.8 to 9.8 on even ones.
        const double f1 = std::clamp(fence_create_range[0] - 0.2 * odd, 1.0, 40.0),
                     f2 = std::clamp(fence_create_range[1] - 0.2 * odd, 1.0, 40.0);
        fence_create_counter = random_range(f1, f2) * room_speed;
        if (P) {
            auto* f = instance_create<obj_g14_byaka>(cam_w + 100, P->y, c->depth_work);
            f->type = "fence";
            event_user(*f, 0);
            f->move = true;
        }
    }
}

void obj_g14_police::springboard_boost(double p) {
    if (!tramp_boost || slowed || brocken) return;
    // The target is 40 for a whole car and 10 at full damage. On a whole car, vx 20 and vy -5
    // become 26 and -6. A downward vy is cut to 0, so the push never drives the car into the
    // ground.
    const double b = 10 + 30 * (1 - p);
    double vx, vy;
    physics_get_speed(*this, vx, vy);
    if (std::hypot(vx, vy) < b)
        physics_set_speed(*this, std::clamp(vx * 1.3, 3.0, b), std::clamp(vy * 1.2, -b / 2, 0.0));
}

void obj_g14_police::engine_sounds() {
    if (brocken) {
        // The broken engine's loop plays alone; a boost loop left from a springboard goes too.
        race_stop(snd_engine_boosted);
        return;
    }
    race_stop(snd_engine_brocken); // the station mends the car without the button
    double vx, vy;
    physics_get_speed(*this, vx, vy);
    if (!boosted && !tramp_boost) {
        race_stop(snd_engine_boosted);
        // Above 5 the fast loop plays and below 4 the slow one. In between, whichever is playing
        // goes on, so a speed wavering around one limit does not keep switching them.
        if (vx > 0.5 * normal_speed) {
            race_stop(snd_engine_slow);
            race_loop(snd_engine_fast, "loaded_engine_fast");
        } else if (vx < 0.4 * normal_speed) {
            race_stop(snd_engine_fast);
            race_loop(snd_engine_slow, "loaded_engine_slow");
        }
    } else {
        race_stop(snd_engine_fast);
        race_stop(snd_engine_slow);
        race_loop(snd_engine_boosted, "loaded_engine_boosted");
    }
}

void obj_g14_police::on_end_step() {
    if (!part_system_exists(part_sys)) return;
    const View& v = view0();
    // Display pixels per room unit; the lower bound of 1 prevents a division by zero when the view
    // has no size.
    const double sx = window_get_width() / std::max(1.0, v.w), sy = window_get_height() / std::max(1.0, v.h);
    // A room point 'dist' from the car at 'turn' past its angle, as a display region 10 px wide.
    auto place = [&](int em, double dist, double turn) {
        const double px = (x + lengthdir_x(dist, image_angle + turn) - v.x) * sx,
                     py = (y + lengthdir_y(dist, image_angle + turn) - v.y) * sy;
        part_emitter_region(part_sys, em, px - 5, px + 5, py - 5, py + 5);
    };
    if (boosted) {
        // Stays at 1 for the first half of the boost, then falls to 0: with a quarter of the time
        // left it is 0.5. The exhaust darkens from yellow and red towards black with it.
        const double k = std::clamp(2 * boost_counter / (boost_timer * room_speed), 0.0, 1.0);
        part_type_colour3(part_exhaust, rgb(255 * k, 255 * k, 0), rgb(255 * k, 0, 0), rgb(255 * k, 0, 0));
        place(em_exhaust, 100, 172);
    }
    // A stream of 0 stops new exhaust, while the particles already out live on to their end.
    part_emitter_stream(part_sys, em_exhaust, part_exhaust, boosted ? 5 : 0);
    double vx, vy;
    physics_get_speed(*this, vx, vy);
    // Sparks need both a speed above 20 and contact at that end of the car.
    const bool fast = std::hypot(vx, vy) > 20;
    place(em_front, 50, -4);
    place(em_back, 75, 182);
    part_emitter_stream(part_sys, em_front, part_spark, fast && front_col ? 5 : 0);
    part_emitter_stream(part_sys, em_back, part_spark, fast && back_col ? 5 : 0);
    part_system_update(part_sys);
}

void obj_g14_police::on_draw_gui() { part_system_draw(part_sys); }
