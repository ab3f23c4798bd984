/*
 * Runs the moon jump from the walk-in to the waving at the second lander. Creation lays two road
 * tiles, five craters, the astronaut and the tap mask; each step then moves the lander, renews the
 * road and asks event 1 whether a hint is due. A hint goes from alarm 0, the voice, to event 14,
 * the tap icon, with help as the latch that keeps a second one from starting. When the last crater
 * is gone a new lander scrolls in, and its arrival starts the finale, which ends in alarm 2.
 */
#include "worlds/space/jump/obj_jump_controller.h"

#include <algorithm>

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/jump/jump_parts.h"
#include "worlds/space/scene/obj_space_action_controll.h"

obj_jump_controller* jump_ctrl() { return instance_find<obj_jump_controller>(); }

namespace {
const std::string folder = "games/space/minigames/jump_mini_game/";

bool tutor_done() { return tutor_flag("tutor_jump") != 0; }

obj_jump_road* add_road(int ind, double x, double y) {
    auto* r = instance_create<obj_jump_road>(x, y);
    r->ind = ind;
    r->sprite_index = ind == 1 ? loadSprite(folder + "road_1.png", "spr_road_1")
                               : loadSprite(folder + "road_2.png", "spr_road_2");
    return r;
}

double width_of(const Instance& i) { return sprite_get_width(i.sprite_index) * i.image_xscale; }
} // namespace

void obj_jump_controller::on_create() {
    sound_session_open();
    move_enable = end_game = final_anm_set = help = false;
    global.road_speed = 5;
    auto_tutor = !tutor_done();
    const int road_1 = loadSprite(folder + "road_1.png", "spr_road_1");
    road_y = global.max_height - sprite_get_height(road_1);
    auto* t1 = add_road(1, room_width / 2 - 10, road_y);
    // One pixel of overlap hides the seam between the tiles.
    auto* t2 = add_road(2, t1->x + width_of(*t1) - 1, road_y);
    // Ids are kept in the order of creation, so the front is the oldest tile, the one alarm 1
    // removes.
    road_queue = {t1->id, t2->id};
    // On the first play the order is fixed: crater 1 is the first small one and crater 3 the first
    // big one, the two that event 1 shows automatically.
    if (!tutor_done())
        queue_crater = {"small", "small", "big", "big", "big"};
    else if (irandom(1) == 0)
        queue_crater = {"small", "big", "small", "big", "small"};
    else
        queue_crater = {"small", "big", "big", "small", "small"};
    jump_crater_sprite();
    // Read the effects now so that the first jump does not wait on a sound file.
    for (const char* e : {"gc_run", "gc_jump_start", "gc_jump_end", "gc_double_jump", "gc_drop", "gc_tackle",
                          "gc_fall", "gc_waving"})
        sound_asset(e);
    for (int i = 1; i <= 5; ++i) {
        // The craters stand at x 1500, 3000 and so on to 7500, and ind counts them from 1. The
        // type is set after creation, in time for the crater's delayed picture.
        auto* c = instance_create<obj_jump_crater>(1500.0 * i, road_y - 40, t1->depth - 1);
        c->crater_type = queue_crater.front();
        queue_crater.pop_front();
        c->ind = i;
    }
    auto* a = instance_create<obj_jump_astronaut>(-100, road_y - 25);
    if (SkeletonInstance* sk = a->skeleton())
        for (const auto& anim : sk->data().animations)
            a->jump_length[anim.name] = anim.duration * 5 * 60;
    instance_create<obj_jump_mask>(0, 0);
    auto* lander = create_obj_sprite("spr_moon_module", folder + "module_moon.png", 150, road_y - 220, -99);
    moon_module = lander->id;
    fsnd_play("space/ph_lets_jump_moon_start");
}

void obj_jump_controller::on_room_start() {
    auto* bg = instance_find<obj_bg>();
    if (!bg) return;
    bg->sprite_index = loadSprite("games/space/background/animation_bg/bg_space_0.json", "spr_bg");
    bg->image_xscale = bg->image_yscale = 1;
    // One depth less than the still background draws the animated one just in front of it.
    instance_create<obj_space_bg>(room_width / 2, room_height / 2, bg->depth - 1);
}

void obj_jump_controller::on_step() {
    if (final_anm_set) return;
    auto* mask = jump_mask();
    // Craters destroy themselves off the left edge, so none left means the run is over. end_game
    // makes this happen once, and taps are switched off before the lander arrives.
    if (!end_game && !instance_exists<obj_jump_crater>()) {
        auto* lander = create_obj_sprite("spr_moon_module", folder + "module_moon.png", room_width + 200,
                                         road_y - 220, -99);
        moon_module = lander->id;
        if (mask) mask->mt_enable = false;
        end_game = true;
    }
    Instance* lander = instance_get(moon_module);
    auto* astro = jump_astronaut();
    if (end_game) {
        if (lander) {
            lander->x -= global.road_speed;
            // Event 0 runs at once and sets final_anm_set, which the second check below needs to
            // see.
            if (lander->x < 150) event_user(*this, 0);
        }
    } else if (astro && astro->start_run && lander) {
        lander->x -= global.road_speed;
        if (lander->x < -250) instance_destroy(lander);
    }
    // The finale may have begun a few lines up; the road and the hints are then left alone.
    if (final_anm_set) return;
    with<obj_jump_road>([&](obj_jump_road& r) {
        if (r.road_destr || r.bbox().right > 0) return;
        const double w = width_of(r);
        // The new tile goes two widths on, less the speed plus 3 px, so that scrolling opens no
        // gap: width 1000, x -1000 and speed 5 give 992.
        auto* next = add_road(r.ind, r.x + 2 * w - (global.road_speed + 3), road_y);
        next->depth = r.depth;
        road_queue.push_back(next->id);
        // Marks the tile as replaced. It lives on until alarm 1 and would otherwise add a new tile
        // on each step.
        r.road_destr = true;
        alarm[1] = space_seconds(5);
    });
    event_user(*this, 1);
}

void obj_jump_controller::on_user(int n) {
    auto* astro = jump_astronaut();
    auto* mask = jump_mask();
    if (n == 0) {
        move_enable = false;
        if (mask) mask->jump_allow = false;
        final_anm_set = true;
        double waving = -1;
        if (astro) {
            astro->set_anim("waving");
            if (SkeletonInstance* sk = astro->skeleton()) waving = sk->data().animation_duration("waving");
        }
        // A short or missing "waving" still ends the stage.
        alarm[2] = std::max(1, int(waving * room_speed) - 10);
    } else if (n == 1) {
        auto* c = astro ? instance_get_as<obj_jump_crater>(astro->crater) : nullptr;
        if (!c) return;
        if (!tutor_done()) auto_tutor = c->ind == 1 || c->ind == 3;
        // Called each step, so help must be set here or the alarm would be pushed back forever. It
        // is cleared by alarm 3, by the mask's alarm or at the end of a fall.
        if (!help && !move_enable && !end_game && astro->start_run && !instance_exists<obj_jump_help>()) {
            help = true;
            alarm[0] = auto_tutor ? 10 : space_seconds(global.help_timer);
        }
    } else if (n == 14) {
        // The player may have jumped while the voice was speaking, and the icon would then come
        // too late.
        if (move_enable || !astro) return;
        const std::string a = astro->animation();
        if (a == "fall" || a == "jump_start" || a == "jump_end") return;
        auto* c = instance_get_as<obj_jump_crater>(astro->crater);
        auto* icon = instance_create<obj_jump_help>(room_width / 2, room_height / 2);
        // A big crater needs a double jump, so the icon pulses twice.
        icon->cnt_tap = c && c->crater_type == "big" ? 2 : 1;
    }
}

void obj_jump_controller::on_alarm(int n) {
    auto* astro = jump_astronaut();
    if (n == 0) {
        if (!astro || astro->animation() == "fall") return;
        auto* c = instance_get_as<obj_jump_crater>(astro->crater);
        const bool big = c && c->crater_type == "big";
        std::string voice;
        if (!tutor_done() && auto_tutor)
            voice = big ? "space/ph_auto_light_tutor_jump_high" : "space/ph_auto_light_tutor_jump_low";
        else
            voice = std::string(big ? "space/ph_help_jump_high_" : "space/ph_help_jump_low_") +
                    (irandom(1) ? "2" : "1");
        // The 14 comes back as the user event when the voice ends, and the icon appears then.
        fsnd_play(voice, id, 14);
    } else if (n == 1) {
        if (road_queue.empty()) return;
        bool solid = false;
        with<obj_jump_crater>([&](obj_jump_crater& c) { solid |= c.solid_crater; });
        // A marked crater postpones the clean-up by another 5 seconds. Each firing that gets
        // through removes a single tile.
        if (solid) {
            alarm[1] = space_seconds(5);
            return;
        }
        instance_destroy(road_queue.front());
        road_queue.pop_front();
    } else if (n == 2) {
        if (astro)
            if (SkeletonInstance* sk = astro->skeleton()) sk->set_rate(0);
        if (!tutor_done()) {
            global.setting.set_number("tutor_jump", 1);
            save_map(global.setting, setting_file);
        }
        next_space_game();
    } else if (n == 3) {
        help = false;
    }
}

void obj_jump_controller::on_destroy() {
    road_queue.clear();
    // The speed is global and outlives this controller, so it is put back to 0.
    global.road_speed = 0;
}

void obj_jump_controller::on_room_end() { ss_stop(); }
