#include "games/platformer/obj_healplatf_bullet.h"

#include <cmath>
#include <string>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "games/platformer/obj_healplatf_ground.h"

namespace {
bool in_solid(double px, double py) {
    for (obj_healplatf_ground* g : healplatf_blocks())
        if (!g->go_through && px >= g->left() && px <= g->right() && py >= g->top() && py <= g->bottom())
            return true;
    return false;
}
} // namespace

void obj_healplatf_bullet::on_create() { depth = -4; }

void obj_healplatf_bullet::b_init(int kind, int var, double speed, double ang, double dmg) {
    b_type = kind;
    variant = var;
    angle = ang;
    damage = dmg;
    const std::string n = std::to_string(variant);
    sprite_index = load_sprite("spr_healplatf_bullet_" + n, "games/healplatf/bullet_" + n + ".png");
    image_angle = angle;
    // Never upside down.
    const double a = std::fmod(std::fmod(angle, 360) + 360, 360);
    if (a > 90 && a < 270) image_yscale = -1;
    step_n = static_cast<int>(std::trunc(speed / 10)) + 1;
    d_speed = speed / step_n;
    step_x = lengthdir_x(d_speed, angle);
    step_y = lengthdir_y(d_speed, angle);
    x += step_x;
    y += step_y;
}

void obj_healplatf_bullet::on_step() {
    if (y > 600 || y < -3000) {
        instance_destroy(this);
        return;
    }
    for (int i = 0; i <= step_n; ++i) {
        if (in_solid(x + step_x, y + step_y)) {
            instance_destroy(this);
            return;
        }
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
