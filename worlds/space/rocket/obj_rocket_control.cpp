/*
 * Sets up a steering stage and keeps its hints coming. Creation builds the record first, then the
 * vehicle, then the ring and the desk, because the later ones read what the earlier ones left. The
 * ring's ids, the target arrow, the help flags and busy live here for the vehicle, the arrows, the
 * swipe mask and the hint hand to share; once a pointer arrow sets busy, steering stops. Alarm 0
 * brings a hint and re-arms itself, and is held back while a finger steers.
 */
#include "worlds/space/rocket/obj_rocket_control.h"

#include <cmath>

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_sounds.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/space/rocket/rocket_desk.h"
#include "worlds/space/rocket/rocket_module.h"
#include "worlds/space/rocket/rocket_parts.h"
#include "worlds/space/scene/obj_space_action_controll.h"

obj_rocket_control* rocket_ctrl() { return instance_find<obj_rocket_control>(); }

void obj_rocket_control::on_create() {
    sound_session_open();
    // Read the effects now so that the first swipe does not wait on a sound file.
    for (const char* e : {"gc_rocket_rotate", "gc_rover_rotate", "gc_rocket_done", "gc_rocket_engine_start",
                          "gc_rover_engine_start"})
        sound_asset(e);
    // The flag is saved as 1 at the end of a flight, so the automatic hint is offered until one
    // flight has been finished.
    auto_tutor = tutor_flag("tutor_rocket") == 0;
    instance_create<obj_rocket_swipe_mask>(0, 0);
    // get_module replaces the shared record, so the reference m may be taken only after it.
    get_module();
    // Cleared before the vehicle exists, since a rover's on_create stores its body's id here.
    rover_corp_idd = noone;
    const RocketModuleInfo& m = module_info();
    instance_create<obj_rocket>(m.pos[0], m.pos[1]);
    trajectory_arrows.clear();
    arrow_nearest = noone;
    event_user(*this, 0);
    event_user(*this, 1);
    busy = right_help = left_help = false;
    snd_rocket = fsnd_play(get_rocket_snd());
    // A voice with no file is gone already: no length, and the first hint waits for a release.
    double wait = global.help_timer;
    if (auto_tutor) {
        auto* v = instance_get_as<obj_fsnd>(snd_rocket);
        wait = v && !v->destroyed() ? audio_sound_length(v->sound) + 1 : 0;
    }
    alarm[0] = space_seconds(wait);
}

void obj_rocket_control::on_user(int n) {
    const RocketModuleInfo& m = module_info();
    if (n == 0) {
        const double cx = m.arrow_circle_centr[0], cy = m.arrow_circle_centr[1];
        // The radius is the distance to the vehicle's start, so the ring runs through it; 120
        // places 3 degrees apart close the full 360.
        const double r = point_distance(cx, cy, m.pos[0], m.pos[1]);
        const double keep_out =
            sprite_exists(sprite_index) ? std::floor(sprite_get_height(sprite_index) / 2) : 0;
        trajectory_arrows.assign(ring_places, noone);
        double best = 0;
        for (int i = 0; i < ring_places; ++i) {
            const double d = 90 + m.arrow_dir_step * i;
            const double ax = cx + lengthdir_x(r, d), ay = cy + lengthdir_y(r, d);
            // A skipped place stays noone, so an index still tells the angle: place 30 is at 90 +
            // 3 * 30 = 180 degrees.
            if (point_distance(ax, ay, x, y) <= keep_out) continue;
            auto* a = instance_create<obj_arrows>(ax, ay);
            a->direction = d;
            a->image_angle = d - 180;
            a->image_alpha = 0.3;
            a->image_xscale = a->image_yscale = 0.3;
            trajectory_arrows[i] = a->id;
            const double dist = point_distance(ax, ay, m.pointer[0], m.pointer[1]);
            if (arrow_nearest == noone || dist < best) {
                arrow_nearest = a->id;
                best = dist;
            }
        }
        int base = -1;
        for (int i = 0; i < ring_places; ++i)
            if (trajectory_arrows[i] == arrow_nearest) base = i;
        if (base < 0) return;
        // An empty place next to the target gives no pointer arrow; the ring wraps.
        for (int k = 0; k < 3; ++k) {
            // With the target at place 119 the pointers stand at 119, 0 and 1.
            auto* ring = instance_get_as<obj_arrows>(trajectory_arrows[(base + k) % ring_places]);
            if (!ring || ring->destroyed()) continue;
            auto* p = instance_create<obj_arrows>(ring->x, ring->y, ring->depth);
            p->direction = ring->direction;
            p->image_angle = ring->image_angle;
            p->image_xscale = ring->image_xscale;
            p->image_yscale = ring->image_yscale;
            p->image_alpha = 0.7;
            p->parent_pointer = ring->id;
            p->is_pointer = true;
        }
    } else if (n == 1) {
        const View& cam = view0();
        auto* v = rocket_vehicle();
        const double vd = v ? v->depth : -1;
        auto* desk = instance_create<obj_rocket_ts>(cam.x + std::floor(cam.w / 2), cam.h, vd - 1);
        // The desk starts at the lower edge and climbs 10 a step, so it stands after 30 steps.
        desk->pult_pos_y = cam.h - 300;
        desk->sprite_index =
            loadSprite("games/space/minigames/game_rocket_control/missile_control_0.json", "spr_pult");
        rocket_anim(desk, "p_idle_0");
        auto* lamp = instance_create<obj_rocket_ts_lamp>(desk->x, desk->y, desk->depth - 1);
        lamp->sprite_index =
            loadSprite("games/space/minigames/game_rocket_control/missile_control_1.json", "spr_lamp");
        rocket_anim(lamp, "lamps_bloom");
        desk->lamp = lamp->id;
    }
}

void obj_rocket_control::on_alarm(int n) {
    if (n != 0) return;
    alarm[0] = space_seconds(global.help_timer);
    auto* v = rocket_vehicle();
    // A heading of 0 or less asks for a left swipe, which lowers the angle, and a heading such as
    // 120 for a right one. The flags are set before the hand is made because it picks its voice by
    // them.
    const bool left = !v || v->image_angle <= 0;
    left_help = left;
    right_help = !left;
    instance_create<obj_rocket_helper>(room_width / 2 + (left ? 200 : -200), room_height / 2 + 100, -400);
}

void obj_rocket_control::on_destroy() {
    trajectory_arrows.clear();
    global.module_info.reset();
}

void obj_rocket_control::on_room_end() { ss_stop(); }
