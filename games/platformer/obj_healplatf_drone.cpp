/*
 * Flies the companion drone around the doc and either heals the doc or shoots at enemies,
 * depending on its type. set_type_drone must be called right after creation, as it loads the
 * pictures and the stats. At each step on_step picks a point to fly to, moves toward it, adds the
 * bob and then hands over to heal or to the laser's aiming. The healer talks to the doc through
 * its hp and regen fields, and the loss of a drone is written to platf().
 */
#include "games/platformer/obj_healplatf_drone.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/platformer/obj_healplatf_bullet.h"
#include "games/platformer/obj_healplatf_doc.h"
#include "games/platformer/obj_healplatf_enemy.h"
#include "games/platformer/platf_progress.h"
#include "shell/sound_manager.h"

namespace {
void play_once(const std::string& name) {
    auto& sm = global.sound_manager;
    if (sm && !sm->_is_playing(name)) sm->play_file_snd(name);
}

double box_mid_y(const obj_healplatf_jumper& j) { return (j.bb_top + j.bb_bottom) / 2; }
} // namespace

// Reads the type's HP and level from drone_setting. At level 3 both types have max_hp 60; the
// laser does 12 damage at bullet speed 15, which is capped at 50 from level 10 on.
void obj_healplatf_drone::set_type_drone(int type) {
    const PlatfProgress& p = platf();
    const double lvl = p.drone_setting[2];
    type_drone = type;
    hp = p.drone_setting[1];
    max_hp = 20 * lvl;
    if (type == 1) {
        sprite_index = load_sprite("revive_drone", "games/healplatf/drones/drone1.png");
        glow_spr = load_sprite("revive_sfera", "games/healplatf/drones/green_glow.png");
        for (int n = 0; n < 3; ++n)
            battery_spr[n] = load_sprite("battery_barr" + std::to_string(n),
                                         "games/healplatf/hp_bar/charge" + std::to_string(n) + ".png");
        // Each healing step gives 0.1 per level from a reserve of 20 per level, so a full reserve
        // lasts about 200 healing steps at any level.
        revive_hp = 0.1 * lvl;
        revive_max_hp = revive_max_hp_static = 20 * lvl;
    } else if (type == 2) {
        sprite_index = load_sprite("range_drone", "games/healplatf/drones/drone2.png");
        damage = 4 * lvl;
        b_speed = std::min(5 * lvl, 50.0);
        reload_spd = 8;
        last_speed = 2;
    } else {
        instance_destroy(this);
        return;
    }
    for (int n = 1; n <= 3; ++n)
        bar_spr[n - 1] = load_sprite("barr" + std::to_string(n),
                                     "games/healplatf/hp_bar/hp_bar" + std::to_string(n) + ".png");
}

bool obj_healplatf_drone::box_contains(double px, double py) const {
    if (!sprite_exists(sprite_index)) return false;
    // The scales are taken without sign because the picture is flipped by a negative image_xscale,
    // which would otherwise give a box of negative width.
    const double sx = std::fabs(image_xscale), sy = std::fabs(image_yscale);
    const double l = x - sprite_get_xoffset(sprite_index) * sx, t = y - sprite_get_yoffset(sprite_index) * sy;
    return px >= l && px <= l + sprite_get_width(sprite_index) * sx && py >= t &&
           py <= t + sprite_get_height(sprite_index) * sy;
}

void obj_healplatf_drone::on_step() {
    obj_healplatf_doc* d = instance_find<obj_healplatf_doc>();
    if (!d) return;
    // 1. Where to fly.
    double tx, ty = d->y - 80;
    // Sight is judged from the drone's own position, so it may pick another enemy than the doc
    // does. The healer has no target.
    obj_healplatf_enemy* target = type_drone == 2 ? healplatf_nearest_in_sight(x, y) : nullptr;
    target_lock = target ? target->id : noone;
    if (target) {
        // The laser drone leans toward the enemy but stays within 65 px of the doc sideways: an
        // enemy 200 px to its right sends it to 65 px right of the doc.
        tx = d->x + clamp(target->x - x, -65, 65);
        image_xscale = 1;
    } else {
        // With no target the drone hovers 65 px from the doc on the side where it already is, so
        // it does not cross over when the doc turns.
        const bool right_of_drone = d->x > x;
        tx = right_of_drone ? d->x - 65 : d->x + 65;
        if (type_drone == 2) {
            image_angle = 0;
            image_xscale = d->image_xscale < 0 ? -1 : 1;
        } else {
            image_xscale = right_of_drone ? 1 : -1;
        }
    }
    // 2. Flight, then the bob.
    const double dist = point_distance(x, ystart, tx, ty);
    // Far away it hurries, close by it creeps: 100 px gives about 16 px a step.
    double speed = std::pow(dist, 1.6) / 100 + 0.1;
    if (type_drone == 2) {
        // The laser drone may gain at most 0.6 a step but may slow down at once.
        speed = std::min(speed, last_speed + 0.6);
        last_speed = speed;
    }
    // Within 5 px it rests, which also keeps the divisions below away from a zero distance.
    if (dist > 5) {
        const double step = std::min(speed, dist); // never past the point
        x += (tx - x) / dist * step;
        ystart += (ty - ystart) / dist * step;
    }
    // Four degrees a step make one bob of 10 px up and down in 90 steps.
    graviti_count += 4;
    y = ystart + 10 * dsin(graviti_count);
    if (type_drone == 2) {
        // A shot is counted down even with no target, so the first at a new one leaves at once.
        shoot_count -= reload_spd;
        if (target) {
            aim_angle = point_direction(x, y, (target->bb_left + target->bb_right) / 2, box_mid_y(*target));
            image_angle = aim_angle + 35;
            if (shoot_count <= 0) shoot();
        }
    } else {
        heal(dist);
    }
}

void obj_healplatf_drone::shoot() {
    // At 8 a step this takes 23 steps to reach zero or less, which is the time between two shots
    // at a target that stays in sight.
    shoot_count = 180;
    play_once("snd_laser_drone");
    auto* b = instance_create<obj_healplatf_bullet>(x, y, depth + 1);
    b->b_init(3, 0, b_speed, aim_angle, damage);
}

// d is the distance to the hover point before this step's move, not to the doc. The doc is not
// checked here because on_step has already returned when there is none.
void obj_healplatf_drone::heal(double d) {
    obj_healplatf_doc* doc = instance_find<obj_healplatf_doc>();
    const bool heals = d < 20 && doc->hp < doc->max_hp && revive_max_hp > 0;
    draw_activity = heals;
    // Written at each step, true or false, so the doc's pluses stop as soon as healing does.
    doc->regen = heals;
    if (!heals) return;
    // The last drop of the reserve gives no more than is left.
    doc->hp = std::min(doc->max_hp, doc->hp + std::min(revive_hp, revive_max_hp));
    // The full portion is taken off even when less was left, so the reserve can end slightly below
    // zero; the tests for more than 0 here and in on_draw count that as empty.
    revive_max_hp -= revive_hp;
    play_once("snd_healing_drone");
}

void obj_healplatf_drone::hit(double dmg) {
    if (global.sound_manager) global.sound_manager->play_file_snd("snd_fox_hit");
    hp -= dmg;
    if (hp > 0) return;
    // The doc's on_create reads this type and makes no drone for 0.
    platf().drone_setting[0] = 0; // lost; the next save stores it
    instance_destroy(this);
}

void obj_healplatf_drone::on_destroy() {
    if (type_drone != 1) return;
    // Only a living healer clears regen, so one removed in the middle of healing would leave the
    // doc sparkling on.
    if (auto* d = instance_find<obj_healplatf_doc>()) d->regen = false;
}

void obj_healplatf_drone::on_draw() {
    if (sprite_index >= 0)
        draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, 0xFFFFFF, 1);
    const double ratio = hp / max_hp, by = y - 42;
    if (bar_spr[0] >= 0) draw_sprite(bar_spr[0], 0, x, by);
    if (bar_spr[1] >= 0)
        draw_sprite_ext(bar_spr[1], 0, x - 20 + 20 * ratio, by, std::max(0.05, ratio), 1, 0, 0xFFFFFF, 1);
    if (bar_spr[2] >= 0) draw_sprite(bar_spr[2], 0, x, by);
    if (type_drone != 1) return;
    if (draw_activity && glow_spr >= 0 && sprite_exists(sprite_index)) {
        const double f = image_xscale < 0 ? -1 : 1;
        // The width keeps the sign of image_xscale, so the glow moves to the other side when the
        // drone turns.
        const double w = sprite_get_width(sprite_index) * image_xscale;
        const double h = sprite_get_height(sprite_index) * std::fabs(image_yscale);
        draw_sprite_ext(glow_spr, 0, x + w + 10 * f, y + h - 10, 1, 1, 10 * f, 0xFFFFFF,
                        (dsin(graviti_count) + 0.77) / 6 + 0.7);
    }
    const double by2 = y - 22;
    if (battery_spr[0] >= 0) draw_sprite(battery_spr[0], 0, x, by2);
    // The fill's width goes from 1 at a full reserve through 0.6 at half to just above 0.2, moving
    // left as it shrinks. An empty reserve gets its own picture instead.
    const double q = revive_max_hp / revive_max_hp_static;
    if (q > 0) {
        if (battery_spr[1] >= 0)
            draw_sprite_ext(battery_spr[1], 0, x - 15 + (q + 0.2) * 11, by2, q / 1.25 + 0.2, 1, 0, 0xFFFFFF,
                            1);
    } else if (battery_spr[2] >= 0) {
        draw_sprite(battery_spr[2], 0, x - 12, by2);
    }
}
