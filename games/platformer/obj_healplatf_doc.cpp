/*
 * Runs the player's character: movement, knockback, camera, automatic aiming and firing, animation
 * and the HP bar. on_create loads the stats from platf() and settles the box on the floor. Then
 * on_step moves the doc, moves the camera, picks a target from the new position and view, and
 * fires when the reload count has run out. The aim angle found there is used by on_end_step to
 * turn the gun, and on_draw marks the locked enemy. The two sight functions at file level also
 * serve the laser drone.
 */
#include "games/platformer/obj_healplatf_doc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/platformer/doc_guns.h"
#include "games/platformer/obj_healplatf_bullet.h"
#include "games/platformer/obj_healplatf_control.h"
#include "games/platformer/obj_healplatf_controls.h"
#include "games/platformer/obj_healplatf_drone.h"
#include "games/platformer/obj_healplatf_enemy.h"
#include "games/platformer/obj_healplatf_ground.h"
#include "games/platformer/obj_healplatf_shield.h"
#include "games/platformer/obj_plus.h"
#include "games/platformer/platf_progress.h"
#include "shell/obj_btnBack.h"
#include "shell/sound_manager.h"

namespace {
constexpr double jump_speed = -17;

int play_sound(const std::string& name) {
    return global.sound_manager ? global.sound_manager->play_file_snd(name) : noone;
}

// Liang-Barsky: whether the segment meets the rectangle (edges included).
bool segment_meets(double x1, double y1, double x2, double y2, const obj_healplatf_ground& g) {
    // t0..t1 is the part of the segment still inside the edges tested so far. For a segment from
    // (0,0) to (10,0) and a block spanning x 4..6 and y -1..1, the x edges narrow it to 0.4..0.6,
    // the y edges leave it alone, and the result is a hit.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - g.left(), g.right() - x1, y1 - g.top(), g.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so there is no crossing to compute and dividing
        // by p would be a division by zero. It either lies wholly outside the edge or is not
        // limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment is entering through this edge, so it raises the start; a
        // positive p means it is leaving, so it lowers the end.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

double box_mid_y(const obj_healplatf_jumper& j) { return (j.bb_top + j.bb_bottom) / 2; }
} // namespace

bool healplatf_line_clear(double x1, double y1, double x2, double y2) {
    for (obj_healplatf_ground* g : healplatf_blocks())
        if (!g->go_through && segment_meets(x1, y1, x2, y2, *g)) return false;
    return true;
}

void obj_healplatf_doc::on_create() {
    depth = -5;
    const PlatfProgress& p = platf();
    // HP is carried over from the saved progress rather than refilled, while the maximum is 20 per
    // point of its own stat: a stat of 5 gives 100.
    hp = start_hp = p.platf_stats[0];
    max_hp = 20 * p.platf_stats[2];
    gun_type = static_cast<int>(p.platf_stats[1]);
    const DocGun gun = doc_gun(gun_type, p.platf_stats[3], p.platf_stats[4], p.platf_stats[5]);
    damage = gun.damage;
    reload_spd = gun.reload_spd;
    b_speed = gun.b_speed;
    bb_set(36, 50, 29);
    // Made 4 px into the floor: resolved at once, or the first horizontal move would take the
    // floor for a wall and throw the doc out of the level.
    ver_move(16, 16);
    sprite_index = load_sprite("spr_healplatf_fox", "games/healplatf/fox.json");
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_skin(gun.skin);
        const struct {
            const char *from, *to;
            double t;
        } mixes[] = {{"walk", "run", 0.3},
                     {"run", "walk", 0.2},
                     {"walk", "idle", 0.3},
                     {"idle", "walk", 0.2},
                     {"run", "idle", 0.2},
                     {"idle", "run", 0.3},
                     {"sit_idle", "sit_walk", 0.3},
                     {"sit_walk", "sit_idle", 0.2},
                     {"sit_cycle", "jump_cycle", 0.1},
                     {"jump_cycle", "sit_cycle", 0.2}};
        for (const auto& m : mixes)
            sk->set_mix(m.from, m.to, m.t);
        // Track 0 carries the body and track 1 the gun. Track 1 does not loop because on_end_step
        // picks its frame by hand.
        sk->set_animation("idle");
        sk->set_animation("rotate_gun", 1);
        sk->set_loop(false, 1);
    }
    const std::string g = std::to_string(gun_type);
    aim_spr = load_sprite("spr_healplatf_aim_" + g, "games/healplatf/aim_" + g + ".png");
    for (int n = 1; n <= 3; ++n)
        bar_spr[n - 1] = load_sprite("barr" + std::to_string(n),
                                     "games/healplatf/hp_bar/hp_bar" + std::to_string(n) + ".png");
    place_camera(true);
    // Kind 0 means no drone; a destroyed drone writes that 0, so the next doc is made without one.
    if (const int kind = static_cast<int>(p.drone_setting[0]); kind != 0) {
        auto* dr = instance_create<obj_healplatf_drone>(x - 50, y - 120, depth - 1);
        dr->set_type_drone(kind);
        drone = dr->id;
    }
}

// Shrinks the box to the sitting size. On the ground y drops by 10, exactly what the lower half
// loses (29 to 19), so the feet stay on the floor. In the air y is left alone.
void obj_healplatf_doc::sit() {
    down = true;
    bb_set(32, 35, 19);
    if (on_ground) {
        y += 10;
        bb_update();
    }
}

// The lower half grows back from 19 to 29 without moving y, which would leave the feet 10 px
// inside the floor, so ver_move resolves that before the next horizontal move.
void obj_healplatf_doc::stand() {
    down = false;
    bb_set(32, 50, 29);
    ver_move(16, 16);
}

// The first jump uses up on_ground and a second one in the air uses up jump_more; with neither
// left the press does nothing. Landing on an enemy's hat sets jump_more again, see touch_doc in
// the enemy.
void obj_healplatf_doc::jump_press() {
    if (on_ground)
        on_ground = false;
    else if (jump_more)
        jump_more = false;
    else
        return;
    y_speed = jump_speed;
    play_sound("snd_fox_jump");
}

// Jumps from the ground only, so a button held down never spends the extra air jump. It makes no
// sound.
void obj_healplatf_doc::hold_jump() {
    if (!on_ground) return;
    on_ground = false;
    y_speed = jump_speed;
}

// Damage 0 is a valid call, used when the doc bounces off a hat: it plays the sound and stands the
// doc up but costs no HP and starts no hit animation.
void obj_healplatf_doc::hit(double dmg) {
    play_sound("snd_fox_hit"); // not restarted while it plays
    hp -= dmg;
    all_dmg += dmg;
    // Counts the damage taken in total, healing not deducted: with max_hp 100 the flag sets once
    // the sum passes about 76.9.
    if (all_dmg > max_hp / 1.3) down_skill = true;
    if (hp <= 0) {
        if (auto* c = healplatf_control()) c->checkpoint();
    }
    if (dmg > 0) {
        set_anim("hit", 1);
        if (SkeletonInstance* sk = skeleton()) sk->set_loop(false);
    }
    // A hit ends sitting. If the sit button is still held, on_animation_end sits the doc down
    // again once the hit animation is over.
    stand();
    image_speed = 1;
}

void obj_healplatf_doc::on_step() {
    // Enemies hurt the doc by touch only while this is not above 0, so the count is a span of
    // immunity in steps. It simply runs on below zero.
    --knock_count;
    // Enemies far outside the view are hidden, with their hats.
    const double vx = view0().x;
    with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) {
        const bool out = e.x > vx + global.game_width + 100 || e.x < vx + global.view_x - 100;
        // Nothing to do unless the enemy has just crossed the limit, so the frame is reset once on
        // its return and not at each step.
        if (out == !e.visible) return;
        e.visible = !out;
        if (auto* h = instance_get(e.hat)) h->visible = !out;
        if (!out)
            if (SkeletonInstance* sk = e.skeleton()) sk->set_frame(0);
    });
    knock_and_move();
    if (auto* h = instance_get(hat)) {
        h->x = x;
        h->y = y - 10;
    }
    place_camera(false);
    pick_target();
    animate();
    sparkle();
}

// Knockback replaces the joystick until it has died away. It loses 1.2 a step and is set to 0 when
// it would reach or pass zero: a throw of 20 moves the doc for 17 steps, the last by 0.8 px.
void obj_healplatf_doc::knock_and_move() {
    if (knockback_speed != 0) {
        hor_move(knockback_speed);
        const double next = knockback_speed - 1.2 * sign(knockback_speed);
        knockback_speed = sign(next) != sign(knockback_speed) ? 0 : next;
    } else {
        hor_move(down && on_ground ? move_speed / 3.0 : move_speed);
    }
    // Gravity is chosen after the knockback has been reduced: 1.4 while thrown, 1.2 sitting, 0.6
    // otherwise. At 0.6 a jump at -17 rises about 232 px in 28 steps if nothing is in the way.
    double g = 0.6;
    if (knockback_speed != 0)
        g = 1.4;
    else if (down)
        g = 1.2;
    y_speed = clamp(y_speed + g, -20, 20);
    y += y_speed;
    // y was changed directly, so the box has to follow before ver_move checks it against the
    // blocks.
    bb_update();
    ver_move(16, 16);
}

// On creation the view jumps straight to its place with y 0. Later x follows the doc at once
// within the level's limits, while y glides toward a point 140 px above the doc.
void obj_healplatf_doc::place_camera(bool first) {
    const double gw = global.game_width, gh = global.game_height;
    const auto* c = healplatf_control();
    const int w = c ? c->lvl_w : 40;
    View& v = view0();
    if (first) {
        v.x = clamp(x - gw / 2, 0, gw);
        v.y = 0;
    } else {
        v.x = clamp(x - gw / 2, -320, 32.0 * (w + 7) - gw);
        const double target = clamp(y - 140, -gh, 0);
        const double d = target - v.y;
        // The step is 1 px plus a tenth of the gap: a gap of 50 moves 6 px. Once the step would
        // cover the whole gap (about 1.1 px or less), the view snaps to the target, so it can't
        // swing around it.
        const double step = sign(d) * (1 + std::fabs(d) / 10);
        v.y = std::fabs(step) >= std::fabs(d) ? target : v.y + step;
    }
    with<obj_btnBack>([&](obj_btnBack& b) {
        // The back button lives in room coordinates, so it must be moved with the view to stay in
        // place on the screen; its start point moves along.
        b.x = b.xstart = v.x + b.default_pos;
        b.y = b.ystart = v.y + b.default_pos;
    });
}

obj_healplatf_enemy* healplatf_nearest_in_sight(double x, double y) {
    const View& v = view0();
    const double l = v.x - 30, t = v.y - 30, r = v.x + global.game_width + 30,
                 b = v.y + global.game_height + 30;
    obj_healplatf_enemy* best = nullptr;
    double best_d = 0;
    with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) {
        if (e.x < l || e.x > r || e.y < t || e.y > b) return;
        // Sight runs to the middle of the enemy's box, but the distance below is measured to its
        // origin. At equal distance the enemy visited first stays chosen.
        if (!healplatf_line_clear(e.x, box_mid_y(e), x, y)) return;
        const double d = point_distance(x, y, e.x, e.y);
        if (!best || d < best_d) {
            best = &e;
            best_d = d;
        }
    });
    return best;
}

// Chooses the target afresh at each step, so the lock can change from one enemy to another at any
// time. The reload count falls even with nobody in sight, so the first shot at a new enemy can
// leave at once.
void obj_healplatf_doc::pick_target() {
    obj_healplatf_enemy* best = healplatf_nearest_in_sight(x, y);
    target_lock = best ? best->id : noone;
    shoot_count -= reload_spd;
    if (!best) {
        aim_angle = 0;
        return;
    }
    aim_angle = point_direction(x, y, (best->bb_left + best->bb_right) / 2, box_mid_y(*best));
    if (shoot_count <= 0) fire();
}

// Fires one bullet for each angle in the gun's spread. The gun is looked up again only for its
// spread and pitch; damage and bullet speed are the values stored in on_create.
void obj_healplatf_doc::fire() {
    const PlatfProgress& p = platf();
    const DocGun gun = doc_gun(gun_type, p.platf_stats[3], p.platf_stats[4], p.platf_stats[5]);
    for (double off : gun.spread) {
        auto* b = instance_create<obj_healplatf_bullet>(x, y - 4, -4);
        b->b_init(0, gun_type, b_speed, aim_angle + off, damage);
        ++shots_fired;
    }
    const int s = play_sound("snd_fox_attack");
    if (s != noone) audio_sound_pitch(s, gun.pitch);
    // This count is not in steps: pick_target takes reload_spd off it at each step.
    shoot_count = doc_gun_reload(gun_type, burst);
}

void obj_healplatf_doc::set_anim(const std::string& name, double speed) {
    // The speed is set even when the animation is already playing, so the tempo follows the
    // joystick without the animation starting over.
    image_speed = speed;
    SkeletonInstance* sk = skeleton();
    if (!sk || sk->animation(0) == name) return;
    sk->set_animation(name);
    sk->set_loop(name != "hit");
}

void obj_healplatf_doc::animate() {
    SkeletonInstance* sk = skeleton();
    // The hit animation plays to its end; on_animation_end then switches to idle, which lets this
    // method choose again.
    if (sk && sk->animation(0) == "hit") return;
    const double sp = std::abs(move_speed);
    if (on_ground) {
        if (down) {
            if (sp > 0)
                set_anim("sit_walk", sp / 7);
            else
                set_anim("sit_idle", 1);
        } else if (sp == 0) {
            set_anim("idle", 1);
        } else if (sp < 5) {
            // Tempo grows with speed so the feet keep pace: 2 px a step plays at 0.8, 4 at 1.4.
            // From 5 on the run takes over, where 6 plays at 1.
            set_anim("walk", 0.3 * sp + 0.2);
        } else {
            set_anim("run", sp / 6);
        }
    } else {
        set_anim(down ? "sit_cycle" : "jump_cycle", 0.6 + sp / 13);
    }
}

void obj_healplatf_doc::on_animation_end(const std::string& anim) {
    if (anim != "hit") return;
    set_anim("idle", 1);
    if (auto* s = instance_find<obj_healplatf_down>(); s && s->pressed) sit();
}

// Drops a plus near the doc while the healer drone is healing. After a plus the timer goes to -1
// and is drawn again from 8 to 15, so the next one comes 9 to 16 steps later. The timer stands
// still while regen is off.
void obj_healplatf_doc::sparkle() {
    if (!regen) return;
    if (timer_next_plus == 0) {
        auto* p =
            instance_create<obj_plus>(x + random_range(-20, 20), random_range(bb_top, bb_bottom), depth - 2);
        (void)p;
    }
    if (--timer_next_plus < 0) timer_next_plus = irandom_range(8, 15);
}

void obj_healplatf_doc::on_end_step() {
    // The gun is held at the aim angle, mirrored while the doc faces left.
    SkeletonInstance* sk = skeleton();
    if (!sk) return;
    // The angle in degrees is also the frame number, so it is brought into 0..360 first. Facing
    // left, an aim of 170 becomes frame 10, and an aim of 270 becomes -90 and then 270.
    double a = image_xscale < 0 ? 180 - aim_angle : aim_angle;
    a = std::fmod(std::fmod(a, 360) + 360, 360);
    if (sk->animation(1) != "rotate_gun") sk->set_animation("rotate_gun", 1);
    sk->set_frame(a, 1);
}

void obj_healplatf_doc::on_draw() {
    draw_self();
    // The target is looked up by id again, since it may have been destroyed after on_step locked
    // it.
    if (auto* t = instance_get_as<obj_healplatf_enemy>(target_lock); t && aim_spr >= 0)
        draw_sprite_ext(aim_spr, 0, (t->bb_left + t->bb_right) / 2, box_mid_y(*t), 0.9, 0.9, 0, 0xFFFFFF, 1);
    const double ratio = hp / max_hp;
    if (bar_spr[0] >= 0) draw_sprite(bar_spr[0], 0, x, y - 82);
    // The fill shrinks toward its left end: at half HP it is drawn at half width and 10 px to the
    // left. The width is held at 0.05 or more even when HP is at or below zero.
    if (bar_spr[1] >= 0)
        draw_sprite_ext(bar_spr[1], 0, x - 20 + 20 * ratio, y - 82, std::max(0.05, ratio), 1, 0, 0xFFFFFF, 1);
    if (bar_spr[2] >= 0) draw_sprite(bar_spr[2], 0, x, y - 82);
}
