/*
 * Runs a robber from its first appearance to its capture or escape as a state machine: on_step
 * acts on the state number, while much of the switching happens when a skeleton animation ends. It
 * starts in state 0, waiting to come into view, and runs in state 1, from which the kick, the
 * scooter and the escapes branch off. Movement on the road goes through walk, which shifts x, lets
 * follow_road place the two feet and derives height and angle from them. The handcuffs and the car
 * work on the same robber fields, so state and perc have to be set together. The ATM that a
 * waiting robber can set going is placed with the same road lookup.
 */
#include "games/police_race/obj_g14_robber.h"

#include <cmath>

#include "core/global.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_progressbar.h"
#include "games/police_race/obj_g14_tonel.h"
#include "games/police_race/race_sound.h"
#include "shell/praise.h"
#include "shell/voice_play.h"

namespace {
double view_left() { return view0().x - global.deltaW; }
double view_right() { return view_left() + global.game_w; }

void effect(const char* field) {
    if (auto* c = race_control()) sound_play(true, c->stream(field));
}

// The road height under a foot: the piece whose span holds it and whose height lies nearest the
// robber's (so a tunnel floor and the surface above it are told apart).
bool road_under(double fx, double ry, bool nearest, double& h) {
    bool found = false;
    double best = 0;
    with<obj_g14_ground>([&](obj_g14_ground& g) {
        if (fx < g.x || fx > g.x + 192) return;
        double gh = g.y + (fx - g.x) * g.shifty;
        // The robber's y lies 60 px below its foot line, so a road height of 400 matches a robber
        // at 460 exactly.
        double d = std::fabs(gh + 60 - ry);
        if (!nearest && d > 100) return;
        if (!found || d < best) found = true, best = d, h = gh;
    });
    return found;
}

// The vertical part of the flight into the station: it rises a little past the door and settles.
double station_arc(double p) { return p * (2.6 - 1.6 * p); }
} // namespace

int robber_level_for(int lvl_cur) {
    static const int lo[] = {1, 1, 1, 1, 2, 2, 2, 3}, hi[] = {1, 2, 2, 3, 3, 3, 4, 4};
    // The clamp keeps the index inside the tables. Bar level 5 reads index 4 and draws 2 or 3;
    // level 12 counts as 8 and draws 3 or 4.
    int i = std::clamp(lvl_cur, 1, 8) - 1;
    return irandom_range(lo[i], hi[i]);
}

void obj_g14_robber::set_animation(const std::string& anim) {
    if (auto* s = skeleton()) s->set_animation(anim);
}
std::string obj_g14_robber::animation() {
    auto* s = skeleton();
    return s ? s->animation() : std::string();
}

void obj_g14_robber::on_create() {
    if (auto* c = race_control()) sprite_index = c->robber_anim;
    image_speed = 0;
    image_xscale = image_yscale = 0.8;
    auto* bar = race_bar();
    robber_lvl = robber_level_for(bar ? bar->lvl_cur : 1);
    // The later values build on this speed and the level. Level 4 gives 6.6 px a step, a fade of
    // 0.0025, a scooter speed of 11.88 and a 10 second ride.
    normal_speed = 6 + 0.2 * (robber_lvl - 1);
    mspeed = normal_speed;
    speed_fade = 0.005 / std::sqrt(double(robber_lvl));
    escape_timer = 20.0 * room_speed;
    samokat_speed = 1.8 * normal_speed;
    samokat_timer = (6.0 + robber_lvl) * room_speed;
    if (auto* s = skeleton()) s->set_skin("robber_" + std::to_string(robber_lvl));
    x1 = x - width / 2, x2 = x + width / 2;
    // With no road found, these presets give back the same y below. Passing true drops the
    // distance limit, so a robber created well off the road still lands on the nearest piece.
    y1 = y2 = y - 60;
    follow_road(true);
    y = (y1 + y2) / 2 + 60;
    image_angle = point_direction(x1, y1, x2, y2);
}

// Sources are tried in order, road, bridge plank, tunnel lid, platform, and a later one overrides
// the feet set before. When nothing matches, y1 and y2 keep their last values and the robber goes
// on at that height. The result does not report a platform.
bool obj_g14_robber::follow_road(bool nearest) {
    x1 = x - width / 2, x2 = x + width / 2;
    bool a = road_under(x1, y, nearest, y1), b = road_under(x2, y, nearest, y2);
    if (!a && !b) {
        // Over the bridge gap: halfway to the plank, so the step onto it is soft.
        with<obj_g14_bridge>([&](obj_g14_bridge& p) {
            if (p.corner) return;
            for (int f = 0; f < 2; ++f) {
                double fx = f ? x2 : x1;
                if (std::fabs(p.x + 27 - fx) < 28 && std::fabs(p.y - 55 + 60 - y) < 100)
                    (f ? y2 : y1) = (y2 + p.y - 55) / 2, (f ? b : a) = true;
            }
        });
    }
    // A closed tunnel lid carries the robber over the ramp beneath it.
    if (auto* lid = instance_nearest<obj_g14_tonel_luke>(x, y); lid && !lid->active) {
        BBox bb = lid->bbox();
        // The lid counts from 80 px above the robber's y to 40 px below it, so one on another
        // level is ignored.
        if (x >= bb.left && x <= bb.right && bb.top <= y + 40 && bb.bottom >= y - 80) {
            y1 = y2 = lid->y - 10;
            a = true;
        }
    }
    // Comes last because a platform overrides the road below it. Over a gap it also moves x and
    // both feet forward.
    follow_platform();
    return a || b;
}

// A step of 0 is valid and just seats the robber on the road again. Feet at 400 and 410 give y =
// 465 and an angle along that slope.
void obj_g14_robber::walk(double step) {
    x += step;
    follow_road();
    y = (y1 + y2) / 2 + 60;
    image_angle = point_direction(x1, y1, x2, y2);
}

void obj_g14_robber::on_step() {
    auto* car = instance_find<obj_g14_police>();
    if (!car) return;
    const double vl = view_left(), vr = view_right();
    // States 5 and 7 fly to the car's window or the house and must finish even outside the view.
    // Any other robber sleeps while more than 1000 px ahead of the view, and is removed with an
    // event to the car once 200 px behind it.
    if (state != 7 && state != 5) {
        if (x > vr + 1000) return;
        if (x < vl - 200) {
            event_user(*car, 1);
            instance_destroy(this);
            return;
        }
    }
    distance_gains();
    switch (state) {
    case 0:
        // A nonzero image_speed means the start has already been triggered, so the block below
        // runs once, when the robber is 50 px inside the right edge.
        if (image_speed != 0 || x > vr - 50) break;
        escape_counter = escape_timer;
        image_speed = 1;
        // The head start wears off in state 1: at level 1 the speed falls from 9 to 6 by 0.005 a
        // step, which takes about 600 steps.
        mspeed = 1.5 * normal_speed;
        if (auto* atm = instance_get(bankomat)) {
            if (auto* s = atm->skeleton()) s->set_animation("start");
            atm->image_speed = 1;
            effect("loaded_robber_bankomat");
        } else if (luke != noone) {
            auto* l = instance_get(luke);
            if (!l) {
                instance_destroy(this);
                return;
            }
            l->image_speed = 1;
            effect("loaded_luke_open");
        }
        break;
    case 1:
        race_loop(snd_run, "loaded_robber_run");
        race_stop(snd_samokat);
        // Standing while the scooter is thrown away.
        if (animation() == "samokat_throw") break;
        // The legs speed up twice as much as the robber: at 1.5 times normal speed the animation
        // runs at 2, at normal speed at 1.
        image_speed = 1 + 2 * (mspeed / normal_speed - 1);
        if (mspeed > normal_speed) mspeed = std::max(normal_speed, mspeed - speed_fade);
        walk(mspeed);
        junk_kick(false);
        // junk_kick may just have switched to state 4, and the escape clock must not run on top of
        // a kick.
        if (state == 1) escape_clock();
        break;
    case 2:
        if (!step_copter()) return;
        break;
    case 3:
        if (!step_manhole(vr)) return;
        break;
    case 4:
        walk(mspeed);
        junk_throw_step();
        break;
    case 6:
        if (!step_scooter(vr)) return;
        break;
    case 5: {
        race_stop(snd_run);
        // Each step scales what is left of the distance, not the original one, so the pull gathers
        // pace: at perc 0.5 the gap halves in one step. At perc 0 the robber is on the window, so
        // the loop always ends.
        x = lerp(car->window_x, x, perc);
        y = lerp(car->window_y, y, perc);
        if (point_distance(x, y, car->window_x, car->window_y) > 40) {
            race_loop(snd_fly, "loaded_robber_fly");
            perc = std::max(0.0, perc - 1.0 / room_speed);
            break;
        }
        race_stop(snd_fly);
        effect("loaded_robber_catch");
        // Only this robber's cuffs go; those on other robbers stay.
        with<obj_g14_handcuffs>([&](obj_g14_handcuffs& h) {
            if (h.rob == id) instance_destroy(&h);
        });
        car->catched_lst.push_back(robber_lvl);
        car->set_animation(car->brocken ? "idle4" : "idle");
        instance_destroy(this);
        break;
    }
    case 7:
        race_loop(snd_fly, "loaded_robber_fly");
        perc = std::min(1.0, perc + 2.0 / room_speed);
        // Measured from xstart and ystart rather than the current position, so these and the house
        // position must be set before state 7 begins. The flight takes half a second from perc 0.
        x = lerp(xstart, house_x, perc);
        y = lerp(ystart, house_y, station_arc(perc));
        if (perc >= 1) instance_destroy(this);
        break;
    case 8:
        walk(3 * mspeed);
        if (x > vr + 100) instance_destroy(this);
        break;
    default:
        break;
    }
}

void obj_g14_robber::on_animation_end(const std::string& anim) {
    // The handlers are asked in turn and the first to claim the animation ends the search. The
    // kick goes first but answers only in state 4.
    if (junk_animation_end(anim)) return;
    auto* car = instance_find<obj_g14_police>();
    if (anim == "start" && state == 0) {
        set_animation("run");
        state = 1;
        if (car) car->set_animation("idle"), car->robber_finded = true;
    } else if (anim == "hatch_jump_1" && state == 0) {
        if (car) car->set_animation(car->brocken ? "idle4" : "idle"), car->robber_finded = true;
        set_animation("run");
        state = 1;
        luke = noone;
    } else if (!escape_animation_end(anim)) {
        scooter_animation_end(anim);
    }
}

void obj_g14_robber::on_destroy() {
    race_stop(snd_run);
    race_stop(snd_fly);
    stop_escape_sounds();
    if (!catched) return;
    auto* car = instance_find<obj_g14_police>();
    if (car) instance_create<obj_g14_star>(car->window_x, car->window_y, car->depth - 1);
    auto* c = race_control();
    // Praise is spoken only when neither an earlier praise nor the help voice is still playing, so
    // voices do not overlap.
    if (c && !race_playing(c->snd_insp) && !race_playing(c->help_voice)) c->snd_insp = randomInsp();
}

void obj_g14_bankomat::on_create() {
    if (auto* c = race_control()) sprite_index = c->spr_bankomat;
    image_speed = 0;
    if (auto* s = skeleton()) s->set_animation("start");
    // Presets that leave y unchanged if a probe finds no road.
    double a = y - 50, b = y - 50;
    road_under(x - 25, y, true, a);
    road_under(x + 25, y, true, b);
    y = (a + b) / 2 + 50;
    image_angle = point_direction(x - 25, a, x + 25, b);
}
void obj_g14_bankomat::on_animation_end(const std::string& anim) {
    if (anim != "start") return;
    if (auto* s = skeleton()) s->set_animation("idle");
}
void obj_g14_bankomat::on_step() {
    auto* car = instance_find<obj_g14_tran>();
    if (car && x + 1024 < car->x) instance_destroy(this);
}
