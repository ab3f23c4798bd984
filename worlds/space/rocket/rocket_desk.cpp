/*
 * Shows the player which way to swipe, by an arrow on the desk and by a moving hand. The desk
 * rises, chains its poses from one animation end to the next, and sinks with its lamp once the
 * vehicle is_set. The hand plays its voice, waits, glides sideways and fades; in the automatic
 * tutorial it also sets the swipe flags that obj_rocket::on_step reads, so the vehicle turns
 * without a finger.
 */
#include "worlds/space/rocket/rocket_desk.h"

#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "worlds/space/rocket/obj_rocket_control.h"
#include "worlds/space/rocket/rocket_module.h"
#include "worlds/space/rocket/rocket_parts.h"

obj_rocket_ts* rocket_desk() { return instance_find<obj_rocket_ts>(); }

double rocket_camera_height() { return view0().h; }

// ---- the desk ----

void obj_rocket_ts::on_step() {
    // The lamp moves by the same amounts as the desk, which keeps it in place on top.
    Instance* l = instance_get(lamp);
    auto move = [&](double dy) {
        y += dy;
        if (l) l->y += dy;
    };
    if (!pult_show) {
        move(-10);
        pult_show = y <= pult_pos_y;
    }
    auto* v = rocket_vehicle();
    if (v && v->is_set && !pult_hide) {
        // From its raised place 300 above the lower edge to 100 below it, the desk takes 40 steps.
        move(10);
        pult_hide = y >= rocket_camera_height() + 100;
    }
    if (pult_hide) {
        if (l) instance_destroy(l);
        instance_destroy(this);
    }
}

void obj_rocket_ts::on_animation_end(const std::string& anim) {
    auto* c = rocket_ctrl();
    const bool busy = c && c->busy;
    if (anim == "p_idle_0" && !busy) {
        auto* v = rocket_vehicle();
        const double h = v ? v->image_angle : 0;
        const RocketModuleInfo& m = module_info();
        // The arrow points toward the finish angle on the heading's side of 0: with -70 and 297, a
        // heading of -30 gives left, -80 right, 120 right and 300 left.
        bool right;
        if (h < 0)
            right = h < m.finish_angle[0];
        else if (h == 0)
            right = irandom(1) == 1;
        else
            right = h < m.finish_angle[1];
        rocket_anim(this, right ? "strelka_right" : "strelka_left");
        return;
    }
    if (anim.size() < 3) return;
    const char digit = anim.back();
    if (anim[2] == 'a') {
        // Indexed by the pose's last digit: p_action_0 is followed by p_idle_1, p_action_2 by
        // p_idle_2, and the return poses 1 and 3 by p_idle_0.
        const char* next[] = {"p_idle_1", "p_idle_0", "p_idle_2", "p_idle_0"};
        if (digit >= '0' && digit <= '3') rocket_anim(this, next[digit - '0']);
        return;
    }
    auto* s = rocket_swipe();
    // Idle poses 1 and 2 repeat while the swipe is held and give way to their return pose at the
    // first animation end after the release.
    if (anim[2] == 'i' && !(s && s->md)) {
        if (digit == '1') rocket_anim(this, "p_action_1");
        if (digit == '2') rocket_anim(this, "p_action_3");
    }
}

void obj_rocket_ts_lamp::on_animation_end(const std::string& anim) {
    if (anim == "lamps_bloom") rocket_anim(this, "lamps_bloom");
}

// ---- the hint hand ----

void obj_rocket_helper::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_index = 0;
    image_xscale = image_yscale = 0.5;
    depth = -400;
    help_end = false;
    alarm[0] = 15;
    auto* c = rocket_ctrl();
    const bool left = c && c->left_help;
    std::string voice;
    if (c && c->auto_tutor)
        voice = left ? "space/ph_auto_light_tutor_control_left" : "space/ph_auto_light_tutor_control_right";
    else
        voice = std::string(left ? "space/ph_help_control_left_" : "space/ph_help_control_right_") +
                (irandom(1) ? "2" : "1");
    fsnd_play(voice);
}

void obj_rocket_helper::on_alarm(int n) {
    auto* c = rocket_ctrl();
    if (n == 0) {
        image_index = 1;
        const bool left = c && c->left_help;
        path_ = path_add();
        path_set_closed(path_, false);
        path_add_point(path_, x, y, 100);
        path_add_point(path_, x + (left ? -400 : 400), y, 100);
        path_start(*this, path_, 10, 0, true);
    } else if (n == 1) {
        help_end = true;
        // The flags were set at the path's end, 20 steps ago, so the automatic turn lasts that
        // long; clearing auto_tutor keeps it to one turn.
        if (auto* s = rocket_swipe()) s->left_swipe = s->right_swipe = false;
        if (c) c->auto_tutor = false;
    }
}

void obj_rocket_helper::on_path_end() {
    auto* c = rocket_ctrl();
    if (c && c->auto_tutor)
        if (auto* s = rocket_swipe()) {
            s->left_swipe = c->left_help;
            s->right_swipe = c->right_help;
        }
    alarm[1] = 20;
}

void obj_rocket_helper::on_step() {
    auto* s = rocket_swipe();
    if (s && s->md) {
        instance_destroy(this);
        return;
    }
    if (!help_end) return;
    image_alpha -= 0.05;
    if (image_alpha <= 0) instance_destroy(this);
}

void obj_rocket_helper::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    path_ = -1;
}
