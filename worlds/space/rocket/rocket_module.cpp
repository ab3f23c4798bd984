/*
 * Fills the record that the controller, the vehicle, the arrows and the desk steer by, and lays
 * out the scenery for stages 12 and 16. get_module has to run before the others take a reference
 * from module_info(), as it puts a new record in place of the old one. get_angle keeps no state;
 * the vehicle calls it step by step to close in on a heading.
 */
#include "worlds/space/rocket/rocket_module.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_bg.h"
#include "worlds/space/chain/space_chain.h"

namespace {
const std::string folder = "games/space/minigames/game_rocket_control/";

// Stretched over the view from the background's home, so no screen shape leaves a band uncovered
// (the vehicle sets the scale back at room end).
void background(const std::string& file) {
    auto* bg = instance_find<obj_bg>();
    if (!bg) return;
    bg->sprite_index = loadSprite(file, "spr_bg_control");
    const double w = sprite_get_width(bg->sprite_index), h = sprite_get_height(bg->sprite_index);
    // A picture with no size would make the scale below a division by zero.
    if (w <= 0 || h <= 0) return;
    // The view as the last fitting left it: this room fits none of its own.
    const double vx = global.view_x, vy = global.view_y, vw = global.game_width, vh = global.game_height;
    // The picture grows evenly on both sides of home, so the farther view edge counts twice: with
    // home at 512, a room 1024 wide and a view from -200 to 1024, the width needed is 2 * 712 =
    // 1424.
    const double need_w = 2 * std::max({obj_bg::home_x - vx, vx + vw - obj_bg::home_x, room_width / 2.0});
    const double need_h = 2 * std::max({obj_bg::home_y - vy, vy + vh - obj_bg::home_y, room_height / 2.0});
    // The larger ratio on both axes covers the view without distorting the picture.
    bg->image_xscale = bg->image_yscale = std::max(need_w / w, need_h / h);
}
} // namespace

RocketModuleInfo& module_info() {
    // A default record stands in until get_module has run, so there is always something to refer
    // to.
    if (!global.module_info) global.module_info = std::make_shared<RocketModuleInfo>();
    return *global.module_info;
}

void get_module() {
    global.def_color_trajectory_arrow = 65280;
    global.module_info = std::make_shared<RocketModuleInfo>();
    RocketModuleInfo& m = *global.module_info;
    m.image_angle = irandom_range(-90, 90);
    const int stage = space_stage();
    if (stage == 12) {
        background("games/space/background/bg_missile_control.png");
        for (auto [name, file] : {std::pair{"spr_moon", "moon.png"}, {"spr_moon_light", "moon_light.png"}}) {
            // Just in front of the room background, as the scenery layers go.
            auto* s =
                create_obj_sprite(name, folder + "module_moon/" + file, room_width, room_height - 300, 1);
            s->image_xscale = s->image_yscale = 0.9;
        }
        // The name is also the folder and file stem from which obj_rocket loads its skeleton.
        m.name = "module_moon";
        m.pos[0] = room_width / 2 - 100;
        m.pos[1] = room_height / 2 - 50;
        m.scale = 0.5;
        // The start stays under the finish angle of 297, so a right swipe leads up to it.
        m.image_angle = irandom_range(0, 240);
        m.arrow_circle_centr[0] = room_width / 2 + 200;
        m.arrow_circle_centr[1] = room_height / 2 + 450;
        m.pointer[0] = 592;
        m.pointer[1] = 165;
        m.finish_angle[0] = -70;
        m.finish_angle[1] = 297;
        m.path_speed = 3;
        m.finish_anim = "action_flame";
    } else if (stage == 16) {
        background("games/space/background/bg_moon.png");
        const struct {
            const char *name, *file;
            double x, y;
        } rocks[] = {{"spr_k_1", "k_1.png", 400, 300},
                     {"spr_k_2", "k_2.png", 800, 300},
                     {"spr_k_3", "k_3.png", 155, 175}};
        for (const auto& r : rocks)
            create_obj_sprite(r.name, folder + "rover_control/" + r.file, r.x, r.y, 0);
        m.name = "rover_control";
        m.is_rover = true;
        m.pos[0] = room_width / 2;
        m.pos[1] = room_height / 2 - 100;
        m.scale = 0.35;
        m.image_angle = irandom_range(0, 260);
        m.arrow_circle_centr[0] = 100;
        m.arrow_circle_centr[1] = room_height / 2 + 250;
        m.pointer[0] = 595;
        m.pointer[1] = 320;
        m.finish_angle[0] = -55;
        m.finish_angle[1] = 305;
        m.path_speed = 4;
        m.finish_anim = "wheels_spin";
    }
    if (m.finish_anim.empty()) m.finish_anim = m.is_rover ? "wheels_spin" : "action_flame";
}

std::string get_rocket_snd() {
    const int stage = space_stage();
    if (stage == 12) return "space/ph_lets_control_r4";
    if (stage == 16) return "space/ph_lets_control_r5";
    return "";
}

double get_angle(double angle, double target, double step) {
    angle = std::fmod(angle, 360);
    if (angle < 0) angle += 360;
    // From 350 to 10 the difference 340 wraps to -20, which only measures closeness; the sine of
    // 10 - 350 is positive, so the angle goes up, to 350.5 with a step of 0.5.
    double diff = std::fmod(angle - target, 360);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    // The target itself is returned, so callers can compare for equality.
    if (std::fabs(diff) < step) return target;
    const double s = dsin(target - angle);
    return angle + step * (s > 0 ? 1 : s < 0 ? -1 : 0);
}
