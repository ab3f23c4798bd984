/*
 * Drives the six enemy types from one table of stats and one shared step. enemy_init must follow
 * creation, since it sets the type that the later branches test. on_step then runs in a fixed
 * order: random jump, walking, the boss's path, falling, contact with the doc, and shooting.
 * Contact and immunity go through fields of the doc, while a hat is a separate instance that the
 * enemy carries along and removes with itself.
 */
#include "games/platformer/obj_healplatf_enemy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/platformer/obj_healplatf_bullet.h"
#include "games/platformer/obj_healplatf_control.h"
#include "games/platformer/obj_healplatf_doc.h"
#include "games/platformer/obj_healplatf_shield.h"
#include "games/platformer/platf_progress.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "shell/sound_manager.h"

namespace {
// Each value with an _sk partner grows by that partner for every unit of sk_of(): type 0 has 100
// HP at 0 and 100 + 28 * 2 = 156 at 2. The reload times do not grow.
struct EnemyType {
    const char* name;
    const char* file;
    double scale; // 0: faces left or right at random
    double h_width, h_up, h_down;
    double hp, hp_sk, m_damage, m_damage_sk, r_damage, r_damage_sk, m_reload, r_reload;
    int melee;
    int spr_typ;
    const char* first_anim;
};

// The index is the enemy's type. The methods below test these numbers directly, so a row can't be
// moved without changing them too.
const std::array<EnemyType, 6> types{{
    {"spr_healplatf_bact_m", "games/healplatf/anim/bacterium2/bacterium2.json", 0, 44, 82, -8, 100, 28, 19,
     3.5, 0, 0, 45, 0, 1, -1, "walk"},
    {"spr_healplatf_bact_r", "games/healplatf/anim/bacterium1_1/bacterium1_1.json", 0.9, 40, 82, -2, 80, 16,
     10, 2, 10, 2.5, 60, 60, 0, 0, "idle"},
    {"spr_healplatf_bact_b", "games/healplatf/anim/bacterium3/bacterium3.json", 0.8, 42, 100, -8, 200, 100,
     25, 4, 20, 3, 60, 50, 0, -1, "fly"},
    {"spr_healplatf_bact_d", "games/healplatf/anim/bacterium1_2/bacterium1_2.json", 0.9, 42, 92, -2, 90, 20,
     20, 1.9, 30, 2.4, 60, 60, 0, 1, "idle"},
    {"spr_healplatf_bact_red", "games/healplatf/anim/bacterium1_3/bacterium1_3.json", 0.8, 42, 88, -4, 70, 14,
     10, 1.8, 15, 2.1, 60, 60, 0, 2, "idle"},
    {"spr_healplatf_g_bact", "games/healplatf/anim/bacterium_4_2/bacterium4_2.json", 0, 50, 52, 24, 100, 28,
     20, 4, 0, 0, 45, 0, 1, -1, "walk"},
}};

// Difficulty is the stage times the skill setting, so with either at 0 the enemies have their base
// stats.
double sk_of() { return platf().platf_stage * platf().platf_pskill; }

void sound_once(const std::string& asset) {
    const int s = sound_asset(asset);
    if (s >= 0 && !audio_is_playing(s)) snd(s);
}

int manager_sound(const std::string& name) {
    return global.sound_manager ? global.sound_manager->play_file_snd(name) : noone;
}

obj_healplatf_doc* the_doc() { return instance_find<obj_healplatf_doc>(); }

// Boxes that only share an edge count as touching.
bool boxes_overlap(const obj_healplatf_jumper& a, const obj_healplatf_jumper& b) {
    return a.bb_left <= b.bb_right && a.bb_right >= b.bb_left && a.bb_top <= b.bb_bottom &&
           a.bb_bottom >= b.bb_top;
}

double box_mid_y(const obj_healplatf_jumper& j) { return (j.bb_top + j.bb_bottom) / 2; }
} // namespace

void obj_healplatf_enemy::on_create() { depth = -5; }

void obj_healplatf_enemy::on_destroy() {
    // The hat is removed before the level check, so it goes with its owner even when the level is
    // ending.
    if (type == 0 || type == 5) instance_destroy(hat);
    if (healplatf_level_ending()) return; // the level is going: no sound, nothing dropped
    manager_sound("snd_bacteria_death");
    const double roll = random(3);
    int drop = 0;
    // With a roll between 0 and 3, type 3 leaves a drop in about 43 of 100 cases and type 4 in
    // about 73. Other types leave nothing.
    if (type == 3 && roll < 1.3) drop = 4;
    if (type == 4 && roll < 2.2) drop = 5;
    if (drop == 0) return;
    auto* b = instance_create<obj_healplatf_bullet>(x - 3, bb_bottom - 30, depth + 1);
    b->b_init(drop, 0, 0, 0, 0);
    // The drop is given the doc's id here, whereas a shot from shoot() gets the id of the enemy
    // that fired it.
    if (auto* d = the_doc()) b->target_enemy_id = d->id;
}

// Draws a new pace at each call, up to a third above the base: 3 to 4 px a step at difficulty 0.
// The sign follows image_xscale, so the facing must be set first.
double obj_healplatf_enemy::walk_speed() const {
    return (3 + 0.34 * sk_of()) * (1 + random(1.0 / 3)) * sign(image_xscale);
}

void obj_healplatf_enemy::enemy_init(int t) {
    // The type is checked before it is used as an index into the table.
    if (t < 0 || t >= static_cast<int>(types.size())) {
        instance_destroy(this);
        return;
    }
    type = t;
    const EnemyType& e = types[t];
    const double sk = sk_of();
    sprite_index = load_sprite(e.name, e.file);
    if (e.scale > 0)
        image_xscale = image_yscale = e.scale;
    else
        image_xscale = choose({-1.0, 1.0});
    m_type = e.melee;
    max_hp = hp = e.hp + e.hp_sk * sk;
    m_damage = e.m_damage + e.m_damage_sk * sk;
    r_damage = e.r_damage + e.r_damage_sk * sk;
    m_reload = e.m_reload;
    r_reload = e.r_reload;
    spr_typ = e.spr_typ;
    spr_dudka = t == 1 || t == 3 || t == 4;
    bb_set(e.h_width, e.h_up, e.h_down);
    if (m_type == 1) {
        move_speed = walk_speed();
        j_reload = 4 + sk;
        // The count only falls while on the ground, by 4 or more a step. At difficulty 0 the first
        // jump comes after 500 to 750 steps on the ground, later ones after 25 to 375.
        j_counter = irandom_range(200, 300) * 10;
        graviti_g = t == 5 ? 1.1 : 0.6;
        max_y_speed = t == 5 ? 18 : 16;
        distance_shield = t == 5 ? 34 : 60;
    }
    // This is in degrees of the sweep per step: a skill of 1 gives 0.35, so one full sweep there
    // and back takes about 1029 steps.
    if (t == 2) boss_speed = 0.2 + 0.15 * platf().platf_pskill;
    for (int n = 1; n <= 3; ++n)
        bar_spr[n - 1] = load_sprite("barrr" + std::to_string(n),
                                     "games/healplatf/hp_bar/hp_bar2_" + std::to_string(n - 1) + ".png");
    if (SkeletonInstance* s = skeleton()) {
        const char* pairs[][2] = {{"walk", "jump"}, {"jump", "fly"}, {"fly", "landing"}, {"landing", "walk"},
                                  {"fly", "shot"},  {"shot", "hit"}, {"hit", "fly"}};
        // Each pair is blended in both directions.
        for (auto& p : pairs) {
            s->set_mix(p[0], p[1], 0.1);
            s->set_mix(p[1], p[0], 0.1);
        }
        s->set_animation(e.first_anim);
    }
}

void obj_healplatf_enemy::play(const std::string& anim) {
    SkeletonInstance* s = skeleton();
    if (!s) return;
    s->set_animation(anim);
    // Lasting states loop; the others run once and end in on_animation_end, which picks what
    // follows.
    s->set_loop(anim == "walk" || anim == "fly" || anim == "idle");
}

void obj_healplatf_enemy::on_animation_end(const std::string& anim) {
    if (anim == "jump")
        play("fly");
    else if (anim == "landing")
        play("walk");
    else if (anim == "shot" || anim == "hit")
        play(type == 2 ? "fly" : "idle");
}

// Lets a melee enemy leap when its count runs out on the ground. The upward speed is drawn between
// 12 and its max_y_speed, 16 or 18.
void obj_healplatf_enemy::jump_at_random() {
    if (m_type != 1 || !on_ground) return;
    j_counter -= j_reload;
    if (j_counter > 0) return;
    j_counter = irandom_range(10, 150) * 10;
    sound_once("snd_jump");
    y_speed = irandom_range(static_cast<int>(-max_y_speed), -12);
    on_ground = false;
    if (type == 0 && skeleton() && skeleton()->animation() == "walk") play("jump");
    // Type 5 leaps forward at about five times its walking pace; fall() gives it a new walking
    // pace when it lands.
    if (type == 5) move_speed = (15 + 0.34 * sk_of()) * (1 + random(1.0 / 3)) * sign(image_xscale);
}

void obj_healplatf_enemy::fall() {
    if (m_type == 1) {
        // Remembered before ver_move, which can put the enemy on the ground; the two together tell
        // a landing from standing.
        const bool was_air = !on_ground;
        y_speed = clamp(y_speed + graviti_g, -max_y_speed, max_y_speed);
        y += y_speed;
        bb_update();
        ver_move(0, 0);
        if (type == 5 && was_air && on_ground) move_speed = walk_speed();
        if (auto* h = instance_get(hat)) {
            h->x = x;
            // At rest the hat of type 0 sits 60 + 20 = 80 px above the origin. A landing doc cuts
            // the 20 to 10, and it comes back by 0.5 a step, in 20 steps.
            h->y = y - distance_shield - counter_presed_shield;
        }
        if (counter_presed_shield < 20) counter_presed_shield += 0.5;
        if (SkeletonInstance* s = skeleton()) {
            const std::string a = s->animation();
            if (!on_ground && a != "fly" && a != "jump")
                play("fly");
            else if (on_ground && a == "fly")
                play("landing");
        }
        return;
    }
    if (!graviti_on) return;
    // The boss meets no block: its fall is added to its path for good.
    y_speed = clamp(y_speed + 0.6, -20, 20);
    // on_step has just set the boss's y from its path, so the fall does not pile up: it shifts the
    // boss by its current y_speed, which stops at 20 px.
    y += y_speed;
    bb_update();
    // After the first landing a ranged enemy stays at its height and skips this part for good.
    if (ver_move(0, 0) && on_ground) graviti_on = false;
}

// Throws the doc away from the enemy and hurts it, unless it landed on a hat. The immunity count
// is kept in the doc, so one touch protects it from all the enemies for m_reload steps.
void obj_healplatf_enemy::touch_doc() {
    obj_healplatf_doc* d = the_doc();
    if (!d || d->knock_count > 0 || !boxes_overlap(*this, *d)) return;
    d->knock_count = static_cast<int>(m_reload);
    const double dx = d->x - x;
    if (dx < -15) {
        d->knockback_speed = -20;
        d->y_speed = -8;
    } else if (dx > 15) {
        d->knockback_speed = 20;
        d->y_speed = -8;
    } else if (d->y - y < -5) {
        d->y_speed = -8;
    } else {
        y_speed = -8;
    }
    // A landing on a hat needs the doc's origin more than 40 px above the enemy's: 100 against 150
    // counts, 115 does not. It replaces the throw with a higher bounce, costs no HP, gives the air
    // jump back and cuts the immunity to one step. A sideways push set above remains.
    if (instance_exists(hat) && d->y + 40 < y) {
        d->y_speed = -14;
        d->hit(0);
        d->jump_more = true;
        d->knock_count = 1;
        counter_presed_shield = 10;
    } else {
        d->hit(m_damage);
    }
}

// Outside the view grown by 30 px neither the aim nor the countdown moves on. The count starts at
// 0, so an enemy fires on the first step it is in range, then every r_reload steps. Blocks in
// between are not considered.
void obj_healplatf_enemy::shoot() {
    if (m_type == 1) return;
    obj_healplatf_doc* d = the_doc();
    const View& v = view0();
    if (!d || x < v.x - 30 || x > v.x + global.game_width + 30 || y < v.y - 30 ||
        y > v.y + global.game_height + 30)
        return;
    aim_angle = point_direction(x, box_mid_y(*this), d->x, d->y - 20);
    if (--shoot_count > 0) return;
    shoot_count = r_reload;
    play("shot");
    if (global.sound_manager && !global.sound_manager->_is_playing("snd_bacteria_attack_1"))
        manager_sound("snd_bacteria_attack_1");
    const double sk = sk_of();
    if (type == 2) {
        double a = aim_angle;
        // Never downward: below-right leaves level to the right, below-left to the left.
        if (a > 270)
            a = 0;
        else if (a > 180)
            a = 180;
        auto* b = instance_create<obj_healplatf_bullet>(x, box_mid_y(*this) + 6, -6);
        b->b_init(2, 0, 6, a, r_damage);
        b->target_enemy_id = id;
        return;
    }
    auto* b = instance_create<obj_healplatf_bullet>(x - 3, box_mid_y(*this) + 8, depth + 1);
    b->b_init(1, spr_typ, 7 + 0.2 * sk, aim_angle, r_damage);
    b->target_enemy_id = id;
}

void obj_healplatf_enemy::on_step() {
    jump_at_random();
    if (move_speed != 0) {
        // A result other than 0 is the sign of the new direction. Speed and picture both take it
        // and keep their size, so the enemy turns around at a wall.
        const int wall = hor_move(move_speed);
        if (wall != 0) {
            move_speed = std::fabs(move_speed) * wall;
            image_xscale = std::fabs(image_xscale) * wall;
        }
    }
    if (type == 2) {
        graviti_count_y += 4;
        graviti_count_x += boss_speed;
        // The boss's position is computed from its start point and two phases, not moved step by
        // step: it bobs 20 px in 90 steps while it sweeps max_distance to each side.
        y = ystart + 20 * dsin(graviti_count_y);
        x = xstart + max_distance * dsin(graviti_count_x);
        bb_update();
    }
    fall();
    touch_doc();
    if (spr_dudka)
        if (SkeletonInstance* s = skeleton()) s->set_bone_angle("bone34", aim_angle);
    shoot();
}

void obj_healplatf_enemy::hit(double dmg) {
    sound_once("snd_hit");
    // Types 0 and 5 show no reaction and keep their walking or flying animation.
    if (type >= 1 && type <= 4) play("hit");
    hp -= dmg;
    if (hp <= 0) instance_destroy(this);
}

void obj_healplatf_enemy::on_draw() {
    draw_self();
    const double ratio = hp / max_hp, by = bb_top - 15;
    if (bar_spr[0] >= 0) draw_sprite(bar_spr[0], 0, x, by);
    // At a quarter of its HP the fill is drawn at a quarter of its width and 15 px to the left, so
    // it empties toward the left.
    if (bar_spr[1] >= 0)
        draw_sprite_ext(bar_spr[1], 0, x - 20 + 20 * ratio, by, std::max(0.05, ratio), 1, 0, 0xFFFFFF, 1);
    if (bar_spr[2] >= 0) draw_sprite(bar_spr[2], 0, x, by);
}
