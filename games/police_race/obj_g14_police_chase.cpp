// The car's chase: catching robbers, bringing new ones out of manholes, the halt at the station
// and the start of the next level.
#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/audio/audio_plays.h"
#include "engine/physics/physics.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_progressbar.h"
#include "games/police_race/obj_g14_robber.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_sound_z2.h"
#include "shell/show_inter_transition.h"
#include "shell/voice_play.h"

namespace {
// Whole seconds drawn from the range, both ends included, given in steps.
double seconds(const std::array<int, 2>& r) { return double(irandom_range(r[0], r[1]) * room_speed); }

// The road piece nearest a point; in the tunnel a surface piece gives way to one at the floor.
obj_g14_ground* piece_ahead(double x, double y, bool in_tonel, double tunnel_x) {
    auto* p = instance_nearest<obj_g14_ground>(x, y);
    // The second search looks 300 lower, so that the tunnel floor is nearer than the surface road.
    // Its result can still be null, which callers must check.
    if (in_tonel && p && !p->tonel) p = instance_nearest<obj_g14_ground>(tunnel_x, y + 300);
    return p;
}
} // namespace

void obj_g14_police::on_step() {
    obj_g14_tran::on_step();
    // The window point must be fresh before station and the catch test, as both place new objects
    // at it.
    read_window();
    if (stop && grounded) station();
    if (slow_counter > 0 && --slow_counter <= 0) slowed = false;
    // A stop clears boosted at once, while the counter itself goes on running down.
    if (boost_counter > 0 && (--boost_counter <= 0 || stop)) boosted = false;
    speed_rules();
    engine_sounds();
    siren();
    event_user(*this, 2);
    event_user(*this, 15);
}

void obj_g14_police::speed_rules() {
    // With the car on the ground and unboosted, being broken, slowed or without a robber to chase
    // holds max_speed at 3. Afterwards it climbs by a tenth a step up to 10 * (1 - 0.7 * p): at
    // damage 0.5 that is 3.3, 3.63 and so on, ending at 6.5.
    const double p = damage();
    if (grounded && !boosted && (brocken || slowed || (!robber_finded && !to_house)))
        max_speed = 0.3 * normal_speed;
    else if (max_speed < 10)
        max_speed = std::clamp(max_speed * 1.1, 1.0, 10 * (1 - 0.7 * p));
    auto* tr = instance_nearest<obj_g14_tramp>(x, y);
    tramp_boost = tr && tr->active && point_distance(tr->x, tr->y - 50, x, y) < 200;
    double vx, vy;
    physics_get_speed(*this, vx, vy);
    if (boosted && !brocken) {
        // The boost's target is 30 for a whole car and 10 at full damage. Below it vx gains 30
        // percent a step, so 8 becomes 10.4, and it is never set under 1 or over the target.
        const double b = 10 + 20 * (1 - p);
        if (std::hypot(vx, vy) < b) physics_set_speed(*this, std::clamp(vx * 1.3, 1.0, b), vy * 1.01);
    }
    springboard_boost(p);
    // Read again because the boost and the springboard may both have changed the speed since the
    // first reading.
    physics_get_speed(*this, vx, vy);
    // A boost's speed is its cap too: the motor alone would take a damaged car past it.
    double cap = max_speed;
    if (boosted && !brocken) cap = 10 + 20 * (1 - p);
    if (tramp_boost && !slowed && !brocken) cap = std::max(cap, 10 + 30 * (1 - p));
    // Only a grounded car is held to the cap, and one axis is cut per step, so a large excess
    // takes several steps. With a cap of 10, vx 12 drops to 9; with vx 9 and vy 5 the total is
    // about 10.3, and vy drops to 3.
    if (grounded && std::hypot(vx, vy) > cap) {
        if (vx > cap)
            vx *= 0.75;
        else
            vy *= 0.6;
        physics_set_speed(*this, vx, vy);
    }
    // In the air or boosted, the car loses a fifth of its vx per step while within 150 of the
    // nearest robber and not well below him, which keeps it from shooting past.
    if ((!grounded || boosted) && robber_finded)
        if (auto* r = instance_nearest<obj_g14_robber>(x, y);
            r && std::fabs(x - r->x) < 150 && y < r->y + 50) {
            physics_get_speed(*this, vx, vy);
            physics_set_speed(*this, vx * 0.8, vy);
        }
}

void obj_g14_police::siren() {
    if (!robber_finded) {
        race_stop(snd_alarm);
        return;
    }
    // A siren already playing is left alone, so the loop and its gain are set only when it starts.
    if (race_playing(snd_alarm)) return;
    race_loop(snd_alarm, "loaded_alarm");
    if (auto* p = instance_get_as<obj_sound_z2>(snd_alarm); p && p->sound >= 0)
        audio_sound_gain(p->sound, 0.3, 2 * room_speed);
}

void obj_g14_police::catch_test() {
    // After a catch the test rests for catch_timer, which is 30 steps at 60 steps a second, so two
    // robbers side by side are taken one after the other.
    if (catch_counter > 0) {
        --catch_counter;
        return;
    }
    obj_g14_robber* got = nullptr;
    with<obj_g14_robber>([&](obj_g14_robber& r) {
        // Takes the first robber that fits, not the nearest. State 7 is what station gives the
        // robbers it lets out, so those are not caught again.
        if (got || r.catched || r.state == 7 || r.state == 2 || r.animation() == "hatch_drop") return;
        if (point_distance(x, y, r.x, r.y) < 160) got = &r;
    });
    if (!got) return;
    // Marked at once, so that the next test passes over him while the handcuffs are still on their
    // way.
    got->catched = true;
    got->perc = 1;
    set_animation("idle2");
    if (window_known) {
        auto* c = race_control();
        auto* h = instance_create<obj_g14_handcuffs>(window_x, window_y, c ? c->depth_robber - 1 : depth - 1);
        h->rob = got->id;
    }
    catch_counter = catch_timer * room_speed;
    boost_counter = 0;
    boosted = false;
}

void obj_g14_police::spawn_timers() {
    if (to_house || stop) return;
    // cam_x and cam_w are the left and right edges of the visible area in room coordinates; cam_w
    // is a position, not a width.
    cam_x = view0().x - global.deltaW;
    cam_w = cam_x + global.game_w;
    if (--robber_create_counter <= 0) {
        robber_create_counter = seconds(robber_create_range);
        event_user(*this, 1);
        // The springboard and the lightning are put off by 2 and 3 seconds, so that they do not
        // arrive on top of the new robber. This happens even if spawn_robber declines.
        tramp_create_counter += 2 * room_speed;
        flash_create_counter += 3 * room_speed;
    }
    obj_g14_ground* P = spawn_piece();
    lightning_timer(P);
    race_scooter_timer(*this);
    pickup_timers(P);
}

void obj_g14_police::spawn_robber() {
    // A car at the station takes no new robber: the view stands still and it would never come.
    if (to_house || stop || instance_number<obj_g14_robber>() >= 4) return;
    // The checks above are repeated here because the progress bar also raises this event, outside
    // spawn_timers.
    if (instance_number<obj_g14_robber>() == 0) set_animation("idle3");
    cam_x = view0().x - global.deltaW;
    cam_w = cam_x + global.game_w;
    auto* p = piece_ahead(cam_w + 300, y, in_tonel, cam_w + 100);
    auto* c = race_control();
    if (!p || !c) return;
    auto* l = instance_create<obj_g14_luke>(p->x, p->y - 50, c->depth_luke);
    auto* r = instance_create<obj_g14_robber>(l->x, l->y - 50, c->depth_robber);
    l->image_speed = 0;
    l->start = true;
    l->robber = r->id;
    if (auto* s = l->skeleton()) s->set_animation("hatch_ open2");
    // Moves the robber 90 along the cover's slope, one degree steeper. On flat road that is about
    // 90 to the right and 1.6 up.
    r->x += lengthdir_x(90, l->image_angle + 1);
    r->y += lengthdir_y(90, l->image_angle + 1);
    r->luke = l->id;
    r->set_animation("hatch_jump_1");
}

// Runs on each step while the car stands stopped on the ground. It lets the caught robbers out of
// the window one at a time, then waits until no robber is left in the room before starting the
// next level.
void obj_g14_police::station() {
    if (!catched_lst.empty()) {
        if (--robber_fly_counter > 0) return;
        auto* c = race_control();
        auto* r = instance_create<obj_g14_robber>(window_x + 20, window_y + 30, c ? c->depth_robber : depth);
        r->x = r->xstart = window_x + 20;
        r->y = r->ystart = window_y + 30;
        r->house_x = house_x - 100;
        r->house_y = house_y - 100;
        r->image_xscale = -r->image_xscale;
        r->state = 7;
        r->image_speed = 1;
        if (auto* s = r->skeleton()) s->set_skin("robber_" + std::to_string(catched_lst.front()));
        r->set_animation("floating");
        // The bar has moved on already: the level just completed, never below one.
        auto* bar = race_bar();
        // The pause shortens as levels rise: half a second after level 1, but a third of that
        // after level 3, when the bar already shows 4. Without a bar it counts as level 1.
        robber_fly_counter = robber_fly_timer * room_speed / std::max(1, (bar ? bar->lvl_cur : 2) - 1);
        catched_lst.erase(catched_lst.begin());
        return;
    }
    if (instance_exists<obj_g14_robber>()) return;
    next_level();
}

void obj_g14_police::next_level() {
    auto* c = race_control();
    set_animation("idle3");
    physics_joint_enable_motor(backWheel_j, true);
    physics_joint_enable_motor(abackWheel_j, true);
    // With robber_finded and to_house both false, speed_rules keeps the grounded car slow until a
    // robber is found again.
    to_house = stop = robber_finded = false;
    robber_create_counter = seconds(robber_create_range);
    samokat_create_counter += 5.0 * room_speed;
    pickups_new_level();
    if (auto* h = instance_find<obj_g14_house>()) {
        if (c) sound_play(true, c->stream("loaded_house_close"));
        if (auto* s = h->skeleton()) {
            s->set_animation("action_open");
            // The door closes by playing its opening backwards from near the end. The lower bound
            // of 0 covers an animation shorter than three frames.
            s->set_frame(std::max(0, s->frame_count() - 3));
        }
        h->image_speed = -1;
    }
    if (auto* p = instance_nearest<obj_g14_ground>(x + 1400, y)) {
        auto* r = instance_create<obj_g14_robber>(p->x, p->y - 50, c ? c->depth_robber : depth);
        auto* atm = instance_create<obj_g14_bankomat>(r->x, r->y, c ? c->depth_bankomat : depth);
        r->bankomat = atm->id;
        r->set_animation("start");
        r->first_start = true;
    }
    if (c) {
        sound_play(true, c->stream("loaded_fanfara"), false, id, 4);
        c->new_level();
    }
    auto* bar = race_bar();
    // The bar holds the new level by now, so the transition comes on reaching levels 3, 6, 9 and
    // so on.
    if (bar && bar->lvl_cur % 3 == 0) show_inter_transition();
}
