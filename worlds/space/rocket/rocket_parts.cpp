/*
 * Carries a swipe through to the flight. The swipe mask turns finger travel into left and right
 * flags, obj_rocket::on_step turns the heading by them, and the pointer arrows circle the vehicle
 * with it. When a pointer meets its ring arrow it sets the controller's busy, which ends steering;
 * on_end_step then turns to the exact finish angle and sets the alarms for the voice and the
 * flight, and the flight sets the one that leaves the stage. A rover is two instances, wheels and
 * body, so turns, path and final animation are applied to both.
 */
#include "worlds/space/rocket/rocket_parts.h"

#include <cmath>
#include <vector>

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "engine/platform/platform.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/sound_api.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/rocket/obj_rocket_control.h"
#include "worlds/space/rocket/rocket_desk.h"
#include "worlds/space/rocket/rocket_module.h"
#include "worlds/space/scene/obj_space_action_controll.h"

obj_rocket* rocket_vehicle() { return instance_find<obj_rocket>(); }
obj_rocket_swipe_mask* rocket_swipe() { return instance_find<obj_rocket_swipe_mask>(); }

// Looping keeps a pose going until the next call; a null instance or one without a skeleton is
// passed over.
void rocket_anim(Instance* inst, const std::string& name) {
    if (!inst) return;
    if (SkeletonInstance* sk = inst->skeleton()) {
        sk->set_animation(name);
        sk->set_loop(true);
    }
}

namespace {
bool busy() {
    auto* c = rocket_ctrl();
    return c && c->busy;
}
Instance* body() {
    auto* c = rocket_ctrl();
    return c ? instance_get(c->rover_corp_idd) : nullptr;
}
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
} // namespace

// ---- arrows ----

void obj_arrows::on_create() {
    sprite_index = loadSprite("games/space/minigames/game_rocket_control/arrow.png", "spr_arrow");
}

void obj_arrows::on_step() {
    if (!is_pointer) return;
    auto* v = rocket_vehicle();
    if (!v) return;
    // The distance is measured anew from the last place, so it stays constant and the pointer only
    // circles the vehicle.
    const double l = point_distance(x, y, v->x, v->y);
    const bool rover = module_info().is_rover;
    // The rover's heading is its image_angle, while the module's is 90 further: at angle 0 the
    // pointer stands to the right of a rover and above a module.
    const double dir = rover ? v->image_angle : v->image_angle + 90;
    x = v->x + lengthdir_x(l, dir);
    y = v->y + lengthdir_y(l, dir);
    image_angle = rover ? v->image_angle - 90 : v->image_angle;
    auto* ring = instance_get(parent_pointer);
    auto* c = rocket_ctrl();
    if (ring && c && !c->busy && point_distance(x, y, ring->x, ring->y) < 10) {
        c->busy = true;
        // Once busy is set the release handler returns early, so the hold has to end here.
        if (auto* s = rocket_swipe()) s->md = false;
    }
}

// ---- the vehicle ----

void obj_rocket::on_create() {
    const RocketModuleInfo& m = module_info();
    const std::string base = "games/space/minigames/game_rocket_control/" + m.name + "/" + m.name;
    if (!m.is_rover) {
        sprite_index = loadSprite(base + ".json", "spr_module");
    } else {
        sprite_index = loadSprite(base + "_wheels.json", "spr_module");
        auto* b = create_obj_sprite("spr_module_corp", base + "_corps.json", x, y, depth - 1);
        rocket_anim(b, "idle");
        b->image_xscale = b->image_yscale = m.scale;
        b->image_angle = m.image_angle;
        if (auto* c = rocket_ctrl()) c->rover_corp_idd = b->id;
    }
    rocket_anim(this, "idle");
    image_angle = m.image_angle;
    image_xscale = image_yscale = m.scale;
}

void obj_rocket::turn_body(double by) {
    if (Instance* b = body()) b->image_angle += by;
}

void obj_rocket::stop_rotate() {
    if (snd_rotate != noone) audio_stop_sound(snd_rotate);
    snd_rotate = noone;
}

void obj_rocket::on_step() {
    if (image_angle > 360 || image_angle < -360) image_angle = 0;
    if (busy()) return;
    auto* s = rocket_swipe();
    const bool left = s && s->left_swipe, right = s && s->right_swipe;
    if (left || right) {
        // A new sound starts only when the last has ended, so a long swipe does not pile up
        // sounds.
        if (snd_rotate == noone || !audio_is_playing(snd_rotate))
            snd_rotate = snd(sound_asset(module_info().is_rover ? "gc_rover_rotate" : "gc_rocket_rotate"));
    } else {
        stop_rotate();
    }
    if (left) {
        image_angle -= dir_angle;
        turn_body(-dir_angle);
    }
    if (right) {
        image_angle += dir_angle;
        turn_body(dir_angle);
    }
}

void obj_rocket::on_end_step() {
    const RocketModuleInfo& m = module_info();
    if (flying_) {
        // In flight the heading eases toward the angle of the last arrow on the path, by default
        // 0.275 degrees a step.
        image_angle = get_angle(image_angle, last_arr_dir, m.flying_angle_speed);
        if (Instance* b = body())
            b->image_angle = get_angle(b->image_angle, last_arr_dir, m.flying_angle_speed);
        return;
    }
    if (!busy() || is_set) return;
    // get_angle brings the heading into 0 to 360, so a negative one can change target after a
    // step: with -70 and 297, -60 becomes 300, goes to 299.5 and then closes in on 297.
    const double target = image_angle < 0 ? m.finish_angle[0] : m.finish_angle[1];
    image_angle = get_angle(image_angle, target, 0.5);
    if (Instance* b = body()) b->image_angle = get_angle(b->image_angle, target, 0.5);
    if (image_angle != m.finish_angle[1]) return;
    stop_rotate();
    snd(sound_asset("gc_rocket_done"));
    alarm[2] = 15;
    // Keeps this block from running twice and sends the desk down.
    is_set = true;
    with<obj_arrows>([](obj_arrows& a) {
        // The pointers are no longer needed; the ring stays for a second, coloured, until alarm 0
        // reads it for the path.
        if (a.is_pointer) {
            instance_destroy(&a);
            return;
        }
        a.image_blend = global.def_color_trajectory_arrow;
        a.image_alpha = 0.7;
    });
    alarm[0] = space_seconds(1);
}

void obj_rocket::on_alarm(int n) {
    const RocketModuleInfo& m = module_info();
    if (n == 0) {
        auto* c = rocket_ctrl();
        if (!c) return;
        std::vector<int> ring = c->trajectory_arrows;
        const int count = int(ring.size());
        path_ = path_add();
        path_set_closed(path_, false);
        path_add_point(path_, x, y, 100);
        // Down from the target; past index 0 it wraps and takes 25 places from the last one.
        int taken = 0, idx = 0;
        for (int k = 0; k < count; ++k)
            if (ring[k] == c->arrow_nearest) idx = k;
        double last_angle = last_arr_dir;
        // From target 40 it takes places 40 to 16. From 10 it takes 10 to 0, then the count starts
        // again and 119 to 95 follow. An empty place counts but adds no point.
        while (count > 0) {
            if (auto* a = instance_get(ring[idx])) {
                path_add_point(path_, a->x, a->y, 100);
                last_angle = a->image_angle;
            }
            if (++taken == 25) break;
            if (--idx < 0) {
                idx = count - 1;
                taken = 0;
            }
        }
        with<obj_arrows>([](obj_arrows& a) { instance_destroy(&a); });
        last_arr_dir = last_angle;
        if (Instance* b = body()) {
            // The body flies its own copy of the path, moved by its offset from the wheels, so
            // both keep their distance.
            body_path_ = path_duplicate(path_);
            path_shift(body_path_, b->x - x, b->y - y);
            path_start(*b, body_path_, m.path_speed, 0, true);
        }
        path_start(*this, path_, m.path_speed, 0, true);
        snd(sound_asset(m.is_rover ? "gc_rover_engine_start" : "gc_rocket_engine_start"));
        // The stage ends fly_time seconds after take-off, whether or not the path has been flown
        // to its end.
        alarm[1] = space_seconds(m.fly_time);
        rocket_anim(body(), m.finish_anim);
        rocket_anim(this, m.finish_anim);
        flying_ = true;
    } else if (n == 1) {
        // Saved before the next game starts, so that the controller finds the flag at 1 on a later
        // visit and leaves the automatic hint off.
        global.setting.set_number("tutor_rocket", 1);
        save_map(global.setting, setting_file);
        next_space_game();
    } else if (n == 2) {
        fsnd_play(choose({"space/gc_inspiration_1", "space/gc_inspiration_10"}));
    }
}

void obj_rocket::on_animation_end(const std::string& anim) {
    // A move runs start, idle, end and back to plain idle; the final animations contain none of
    // these words and go on looping.
    if (contains(anim, "start")) {
        rocket_anim(this, contains(anim, "left")    ? "move_left_idle"
                          : contains(anim, "right") ? "move_right_idle"
                                                    : "move_idle");
    } else if (contains(anim, "end")) {
        rocket_anim(this, "idle");
    } else if (contains(anim, "idle") && busy()) {
        // With busy set, no release plays the end poses, so a held move is brought back here
        // together with the desk.
        if (contains(anim, "left")) {
            rocket_anim(this, "move_left_end");
            rocket_anim(rocket_desk(), "p_action_1");
        } else if (contains(anim, "right")) {
            rocket_anim(this, "move_right_end");
            rocket_anim(rocket_desk(), "p_action_3");
        }
    }
}

void obj_rocket::on_room_end() {
    if (auto* bg = instance_find<obj_bg>()) bg->image_xscale = bg->image_yscale = 1;
}

void obj_rocket::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    if (body_path_ >= 0) path_delete(body_path_);
    path_ = body_path_ = -1;
}

// ---- the swipe input ----

void obj_rocket_swipe_mask::on_create() {
    mtObj::on_create();
    const int m = builtin_sprite("spr_mask_scr");
    if (m != spr_gear) sprite_set_offset(m, 0, 0);
    mask_index = m;
    image_xscale = room_width + 200;
    image_yscale = room_height + 100;
    depth = -200;
}

void obj_rocket_swipe_mask::on_mt_press(int) {
    auto* c = rocket_ctrl();
    if (md || !c || c->busy) return;
    c->auto_tutor = false;
    instance_destroy_all<obj_rocket_helper>();
    md = true;
    md_x = mt_mouse_x;
    c->alarm[0] = -1;
}

void obj_rocket_swipe_mask::on_step() {
    // Measured from the press point: with a press at 500 and a swipe_dist of 40, 460 or less is
    // left, 540 or more is right, and between them the last direction holds.
    if (md && std::fabs(mt_mouse_x - md_x) >= swipe_dist) {
        if (mt_mouse_x < md_x) {
            left_swipe = true;
            right_swipe = false;
            // left_anm and right_anm let a move start once per change of direction, not at each
            // step.
            if (!left_anm) {
                left_anm = true;
                right_anm = false;
                rocket_anim(rocket_vehicle(), "move_right_start");
                rocket_anim(rocket_desk(), "p_action_2");
            }
        } else {
            right_swipe = true;
            left_swipe = false;
            if (!right_anm) {
                right_anm = true;
                left_anm = false;
                rocket_anim(rocket_vehicle(), "move_left_start");
                rocket_anim(rocket_desk(), "p_action_0");
            }
        }
    }
    // A pause of the app counts as the finger lifting, so a swipe does not run on afterwards.
    if (os_pause_chk && platform().device().app_paused()) on_mt_global_release(-1);
}

void obj_rocket_swipe_mask::on_mt_global_release(int) {
    auto* c = rocket_ctrl();
    if (!md || !c || c->busy) return;
    md = false;
    c->alarm[0] = space_seconds(global.help_timer);
    if (left_swipe)
        rocket_anim(rocket_vehicle(), "move_right_end");
    else if (right_swipe)
        rocket_anim(rocket_vehicle(), "move_left_end");
    // Cleared last, since the end pose is chosen by them.
    left_anm = right_anm = left_swipe = right_swipe = false;
}
