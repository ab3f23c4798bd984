/*
 * Takes the door from hidden to used. offer() shows it and sets alarm 0, the alarm starts the
 * rise, and on_step() counts the steps the doc stands still nearby. Past the limit it fires user
 * event 0, which adjusts the skill, carries HP over, saves the progress and changes room. The
 * shared record behind platf() has to be updated before save_progr(), and both before the room
 * change.
 */
#include "games/platformer/obj_healplatf_exit.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/platformer/exit_boosts.h"
#include "games/platformer/obj_healplatf_doc.h"
#include "games/platformer/obj_healplatf_drone.h"
#include "games/platformer/platf_progress.h"
#include "shell/show_inter_transition.h"
#include "shell/sound_manager.h"

namespace {
constexpr int take_after = 40;
constexpr double near_px = 80, rise_px = 190;

void stop_every_sound() {
    auto& sm = global.sound_manager;
    if (!sm) return;
    std::vector<std::string> names;
    for (auto* cache : {&sm->streams_sounds, &sm->streams_voices})
        for (auto& [name, s] : *cache)
            names.push_back(name);
    sm->_stop(names, true);
}
} // namespace

void obj_healplatf_exit::on_create() {
    depth = 0;
    visible = false;
    sprite_index = load_sprite("spr_healplatf_exit", "games/healplatf/door.png");
    for (int n = 1; n <= 3; ++n)
        exit_arr[n - 1] = load_sprite("spr_exit_number" + std::to_string(n),
                                      "games/healplatf/room/" + std::to_string(n) + ".png");
}

void obj_healplatf_exit::offer(int boost) {
    boost_type = boost;
    const std::string n = std::to_string(boost);
    boost_spr = load_sprite("healplatf_boost_" + n, "games/healplatf/boost_" + n + ".png");
    visible = true;
    alarm[0] = room_speed;
}

void obj_healplatf_exit::on_alarm(int n) {
    if (n != 0) return;
    rising = true;
    if (global.sound_manager) global.sound_manager->play_file_snd("snd_door");
}

void obj_healplatf_exit::on_step() {
    // Covers a tenth of the remaining way each step: 19 px first, then 17.1, slowing towards 190
    // px above ystart without overshooting.
    if (rising) y += (ystart - rise_px - y) / 10;
    if (!visible) return;
    const auto* d = instance_find<obj_healplatf_doc>();
    if (d && d->on_ground && d->move_speed == 0 && point_distance(d->x, d->y, x, y) <= near_px)
        ++go_counter;
    else if (go_counter > 0)
        go_counter = 0;
    if ((go_counter == 12 || go_counter == 32) && global.sound_manager &&
        !global.sound_manager->_is_playing("snd_countdown_321"))
        global.sound_manager->play_file_snd("snd_countdown_321");
    if (go_counter > take_after) {
        go_counter = -1000000; // once
        event_user(*this, 0);
    }
}

void obj_healplatf_exit::on_user(int n) {
    if (n != 0) return;
    auto* d = instance_find<obj_healplatf_doc>();
    if (!d) return;
    PlatfProgress& p = platf();
    // Share of max HP lost since start_hp. From 0.1 to 0.2 the skill stays as it is; HP gained
    // makes the loss negative and counts as a good level.
    const double loss = (d->start_hp - d->hp) / d->max_hp;
    if (loss < 0.1)
        p.platf_pskill *= 1.04;
    else if (loss > 0.2)
        p.platf_pskill *= 0.93;
    if (d->down_skill) p.platf_pskill *= 0.93;
    // Damps growth at the top: 1.48 * 1.04 = 1.539 comes down to 1.493, and above 1.5 a good level
    // gains only 1.04 * 0.97 = 1.0088.
    if (p.platf_pskill > 1.5) p.platf_pskill *= 0.97;
    if (auto* dr = instance_find<obj_healplatf_drone>()) p.drone_setting[1] = dr->hp;
    double hp = d->hp;
    apply_boost(boost_type, hp, d->max_hp);
    p.platf_stats[0] = hp;
    stop_every_sound();
    if (p.platf_lvl < 9) {
        p.platf_lvl += 1;
        save_progr();
        room_restart();
        return;
    }
    p.platf_stage += 1;
    p.platf_lvl = 0;
    save_progr();
    show_inter_transition(room_id("rm_menu_platformer"));
}

void obj_healplatf_exit::on_draw() {
    if (sprite_index >= 0) draw_sprite(sprite_index, 0, x, y);
    if (boost_spr >= 0) draw_sprite(boost_spr, 0, x, y);
    if (go_counter > 0) {
        // exit_arr[n - 1] holds number n, so the index runs backwards: steps 1 to 9 show 3, 10 to
        // 29 show 2, and from 30 on 1.
        const int pic = go_counter < 10 ? 2 : (go_counter < 30 ? 1 : 0);
        if (exit_arr[pic] >= 0) draw_sprite(exit_arr[pic], 0, x, y - 140);
    }
}
