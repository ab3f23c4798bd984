/*
 * Carries the platformer's projectiles from launch to their end. b_init turns a kind and variant
 * into a sprite, homing figures and a move split into equal sub-steps; on_step then steers, moves
 * and calls test at each position along the way. test looks for whatever can take the projectile,
 * applies the effect, destroys the instance and returns true, and its callers must then return at
 * once. Pickups share test but fall and rest instead of flying.
 */
#include "games/platformer/obj_healplatf_bullet.h"

#include <cmath>
#include <string>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "games/platformer/obj_healplatf_burst.h"
#include "games/platformer/obj_healplatf_control.h"
#include "games/platformer/obj_healplatf_doc.h"
#include "games/platformer/obj_healplatf_drone.h"
#include "games/platformer/obj_healplatf_enemy.h"
#include "games/platformer/obj_healplatf_ground.h"
#include "games/platformer/obj_healplatf_shield.h"

namespace {
// Edges count as inside. Pass-through blocks are left out, so shots fly through them, while a
// falling pickup in on_step rests on them too.
bool in_solid(double px, double py) {
    for (obj_healplatf_ground* g : healplatf_blocks())
        if (!g->go_through && px >= g->left() && px <= g->right() && py >= g->top() && py <= g->bottom())
            return true;
    return false;
}

bool in_box(const obj_healplatf_jumper& j, double px, double py) {
    return px >= j.bb_left && px <= j.bb_right && py >= j.bb_top && py <= j.bb_bottom;
}

// A shield of the given use whose shape holds the point.
bool in_shield(int user, double px, double py) {
    bool found = false;
    with<obj_healplatf_shield>([&](obj_healplatf_shield& s) {
        if (!found && s.user_shield == user && instance_point_hit(s, px, py, true)) found = true;
    });
    return found;
}

// angle_aim is the most a homing shot turns per step, in degrees; range_bullet times the damage is
// its life in steps.
struct Kind {
    std::string name, file;
    double angle_aim = 0, range_bullet = 0; // 0: flies straight
};

Kind kind_of(int kind, int variant) {
    switch (kind) {
    case 0: {
        const std::string v = std::to_string(variant);
        return {"spr_healplatf_bullet_" + v, "games/healplatf/bullet_" + v + ".png"};
    }
    case 1:
        if (variant == 1) return {"spr_healplatf_spit_yellow", "games/healplatf/spit_1.png", 0.8, 3.6};
        if (variant == 2) return {"spr_healplatf_spit_red", "games/healplatf/spit_2.png", 3, 3};
        return {"spr_healplatf_spit_green", "games/healplatf/spit_0.png"};
    case 2:
        return {"spr_healplatf_boss_bullet", "games/healplatf/m_boss.png", 3, 5};
    case 3:
        return {"spr_healplatf_laser", "games/healplatf/drones/laser.png"};
    case 4:
        return {"spr_healplatf_revive_fox", "games/healplatf/icon_medicine.png"};
    default:
        return {"spr_healplatf_shield_fox", "games/healplatf/icon_shield.png"};
    }
}
} // namespace

void obj_healplatf_bullet::on_create() {} // the creator gives the depth

void obj_healplatf_bullet::on_destroy() {
    if (b_type == 2 && !healplatf_level_ending()) healplatf_boss_burst(x, y);
}

void obj_healplatf_bullet::b_init(int kind, int var, double speed, double ang, double dmg) {
    b_type = kind;
    variant = var;
    angle = ang;
    damage = dmg;
    const Kind k = kind_of(kind, var);
    sprite_index = load_sprite(k.name, k.file);
    angle_aim = k.angle_aim;
    range_bullet = k.range_bullet;
    // -1 switches off both the homing and the age limit in on_step; 0 starts the count.
    l_counter = angle_aim > 0 ? 0 : -1;
    // Reset here, so a creator that ties the projectile to another instance must set the id after
    // this call.
    target_enemy_id = noone;
    on_ground = kind == 4 || kind == 5;
    image_angle = angle;
    // Never upside down.
    const double a = std::fmod(std::fmod(angle, 360) + 360, 360);
    // The double fmod brings negative angles into 0 to 360: -170 becomes 190, which points left,
    // so the picture is mirrored.
    if (a > 90 && a < 270) image_yscale = -1;
    // A speed of 25 gives 3 sub-steps of about 8.33 px, and a speed of 10 gives 2 of 5 px. For
    // speeds from 0 up there is at least one, so the division below holds.
    step_n = static_cast<int>(std::trunc(speed / 10)) + 1;
    d_speed = speed / step_n;
    step_x = lengthdir_x(d_speed, angle);
    step_y = lengthdir_y(d_speed, angle);
    // The projectile starts one sub-step out from where it was created, so x and y must be set
    // before this call.
    x += step_x;
    y += step_y;
}

void obj_healplatf_bullet::pickup_box(double& l, double& t, double& r, double& b) const {
    const double ox = sprite_exists(sprite_index) ? sprite_get_xoffset(sprite_index) : 0;
    const double oy = sprite_exists(sprite_index) ? sprite_get_yoffset(sprite_index) : 0;
    const bool medkit = b_type == 4;
    l = x - ox + (medkit ? 10 : 14);
    t = y - oy + (medkit ? 9 : 6);
    r = x - ox + (medkit ? 30 : 34);
    b = y - oy + (medkit ? 40 : 42);
}

// px, py is the present point and nx, ny the next one. Shields are tried first, at the present
// point, so a covered body takes no damage; bodies come next and solid blocks last.
bool obj_healplatf_bullet::test(double px, double py, double nx, double ny) {
    if (b_type == 0 || b_type == 3) {
        if (in_shield(0, px, py)) {
            instance_destroy(this);
            return true;
        }
        obj_healplatf_enemy* hit = nullptr;
        with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) {
            if (!hit && in_box(e, nx, ny)) hit = &e;
        });
        if (hit) {
            hit->hit(damage);
            instance_destroy(this);
            return true;
        }
    } else {
        const bool shot = b_type == 1 || b_type == 2;
        if (shot && in_shield(1, px, py)) {
            instance_destroy(this);
            return true;
        }
        obj_healplatf_doc* d = instance_find<obj_healplatf_doc>();
        bool touches = false;
        if (d) {
            if (b_type == 4 || b_type == 5) {
                double l, t, r, b;
                pickup_box(l, t, r, b);
                touches = l <= d->bb_right && r >= d->bb_left && t <= d->bb_bottom && b >= d->bb_top;
            } else {
                touches = in_box(*d, nx, ny);
            }
        }
        if (touches) {
            if (b_type == 4) {
                // Used up even when the doc is at full HP.
                d->hp = d->max_hp;
                instance_destroy(this);
                return true;
            }
            if (b_type == 5) {
                // Only a doc without a bubble takes it; otherwise it waits where it lies.
                if (!instance_exists(d->hat)) {
                    // hat keeps the bubble's id, which blocks further shield pickups until that
                    // instance is gone.
                    auto* s = instance_create<obj_healplatf_shield>(d->x, d->y - 10, d->depth);
                    s->type_shield(1);
                    d->hat = s->id;
                    instance_destroy(this);
                    return true;
                }
            } else {
                d->hit(damage);
                instance_destroy(this);
                return true;
            }
        }
        if (shot) {
            obj_healplatf_drone* hit = nullptr;
            with<obj_healplatf_drone>([&](obj_healplatf_drone& dr) {
                if (!hit && dr.box_contains(nx, ny)) hit = &dr;
            });
            if (hit) {
                hit->hit(damage);
                instance_destroy(this);
                return true;
            }
        }
    }
    if (in_solid(nx, ny)) {
        instance_destroy(this);
        return true;
    }
    return false;
}

void obj_healplatf_bullet::on_step() {
    if (y > 600 || y < -3000 || (target_enemy_id != noone && !instance_exists(target_enemy_id))) {
        instance_destroy(this);
        return;
    }
    if (l_counter >= 0) {
        // With damage 10 and a factor of 3 the shot flies for 30 steps and is destroyed on the
        // 31st. Without a doc it still ages but keeps its course.
        if (++l_counter > damage * range_bullet) {
            instance_destroy(this);
            return;
        }
        if (auto* d = instance_find<obj_healplatf_doc>()) {
            const double want = point_direction(x, y, d->x, d->y);
            const double diff = angle_difference(want, angle);
            // Within 3 degrees the shot snaps onto the doc, else it turns by at most angle_aim:
            // the yellow spit, 20 degrees off, is 19.2 off after one step.
            angle = std::fabs(diff) < 3 ? want : angle + clamp(diff, -angle_aim, angle_aim);
            image_angle = angle;
            step_x = lengthdir_x(d_speed, angle);
            step_y = lengthdir_y(d_speed, angle);
        }
    }
    if (b_type == 4 || b_type == 5) {
        // Tested before the resting check, so a pickup lying on the ground can still be taken.
        if (test(x, y, x, y)) return;
        if (!on_ground) return;
        double l, t, r, b;
        pickup_box(l, t, r, b);
        for (obj_healplatf_ground* g : healplatf_blocks())
            if (l <= g->right() && r >= g->left() && t <= g->bottom() && b >= g->top()) {
                on_ground = false;
                return;
            }
        y += 4;
        return;
    }
    // One more test than moves: with 3 sub-steps, tests run at passes 0 to 3, and the last one
    // covers the position the final move reached.
    for (int i = 0; i <= step_n; ++i) {
        if (test(x, y, x + step_x, y + step_y)) return;
        if (i < step_n) {
            x += step_x;
            y += step_y;
        }
    }
}

void obj_healplatf_bullet::on_draw() {
    if (sprite_index >= 0)
        draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, 0xFFFFFF, 1);
}
