/*
 * Runs the level's progress from a catch to the level's end. A star flies from the car to the bar
 * and raises its event 0; the bar counts it, then either asks the car for another robber or sends
 * it to the station. The visible fill trails the count, and the level number moves on only when
 * that fill reaches 1, some steps after the last star.
 */
#include "games/police_race/obj_g14_progressbar.h"

#include <algorithm>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_robber.h"
#include "shell/voice_play.h"

obj_g14_progressbar* race_bar() { return instance_find<obj_g14_progressbar>(); }

void obj_g14_progressbar::on_create() {
    if (auto* c = race_control())
        sp_back = c->spr_bar_back, sp_line = c->spr_bar_line, sp_icon = c->spr_bar_icon;
    // Level 1 needs 2 stars and level 3 needs 6.
    prog_max = 2 * lvl_cur;
    // The banner sits at the bottom centre in this room, so the bar keeps its full size.
    xstart = global.deltaW + 0.7 * 271 * scale;
    ystart = global.deltaH + 46 * scale;
}

void obj_g14_progressbar::on_step() {
    if (perc_cur < perc_need) {
        // Moves a tenth of the gap per step: a gap of 0.5 gives 0.05 and one of 0.05 gives 0.01.
        // The lower bound lets the fill reach its goal instead of creeping towards it without end.
        perc_cur += std::clamp((perc_need - perc_cur) / 10, 0.01, 0.05);
        if (perc_cur >= 1) {
            prog_cur = 0;
            perc_cur = perc_need = 1;
            ++lvl_cur;
            prog_max = 2 * lvl_cur;
        }
    }
    if (downgrade && perc_cur > 0) {
        perc_cur -= 0.05;
        if (perc_cur <= 0) perc_cur = 0, downgrade = false;
    }
}

void obj_g14_progressbar::on_user(int ev) {
    // Stars arriving after the last one needed are ignored until on_step sets prog_cur back to 0.
    if (ev != 0 || prog_cur >= prog_max) return;
    ++prog_cur;
    perc_need = double(prog_cur) / prog_max;
    auto* c = race_control();
    auto* car = instance_find<obj_g14_police>();
    // On level 1 the first star gives 0.5 and calls a new robber; the second gives exactly 1 and
    // goes on to end the level.
    if (perc_need < 1) {
        if (c) sound_play(true, c->stream("loaded_progress_add"));
        if (car) event_user(*car, 1);
        return;
    }
    if (c) sound_play(true, c->stream("loaded_progress_lvlup"));
    // From here the car's spawn_timers and spawn_robber return early, so no new robbers come.
    if (car) car->to_house = true;
    with<obj_g14_robber>([](obj_g14_robber& r) {
        auto* s = r.skeleton();
        // A robber still in the first tenth of his jump out of the manhole is removed; the others
        // are set running.
        if (s && s->animation() == "hatch_jump_1" && s->frame() < s->frame_count() / 10.0) {
            instance_destroy(&r);
            return;
        }
        r.set_animation("run");
        r.state = 8;
        r.image_speed = 1;
    });
    if (c) c->bridge_counter = 0, c->house_stop = true, c->bridge = false;
}

void obj_g14_progressbar::on_draw() {
    if (!sprite_exists(sp_back) || !sprite_exists(sp_line)) return;
    // x and y mark the middle of the 271 by 46 bar. The fill is cropped from the left, not
    // stretched, so 0.5 shows its left half.
    const double l = x - 271 * scale / 2, t = y - 46 * scale / 2;
    draw_sprite_part_ext(sp_back, 0, 0, 0, 271, 46, l, t, scale, scale, 0xFFFFFF, 1);
    if (perc_cur > 0)
        draw_sprite_part_ext(sp_line, 0, 0, 0, 271 * perc_cur, 46, l, t, scale, scale, 0xFFFFFF, 1);
    if (sprite_exists(sp_icon))
        draw_sprite_ext(sp_icon, 0, x - 271 * scale * 0.54, y, scale, scale, 0, 0xFFFFFF, 1);
}

void obj_g14_progressbar::on_destroy() {}

void obj_g14_star::on_create() {
    if (auto* c = race_control()) sprite_index = c->spr_star;
    // With no robbers left the chase is over, which silences the siren and slows the car.
    if (instance_number<obj_g14_robber>() == 0)
        if (auto* car = instance_find<obj_g14_police>()) car->robber_finded = false;
}

void obj_g14_star::on_step() {
    auto* car = instance_find<obj_g14_police>();
    auto* bar = race_bar();
    if (!car || !bar) {
        instance_destroy(this);
        return;
    }
    // Growing by a tenth from 0.01, this takes 49 steps to reach 1, so the star starts slowly and
    // ends fast. Its path begins at the car's current place, which may move meanwhile.
    perc = std::min(1.0, perc * 1.1);
    const double tx = bar->x - 60, ty = bar->y;
    x = lerp(car->x, tx, perc);
    y = lerp(car->y - 60, ty, perc);
    if (point_distance(x, y, tx, ty) < 30) {
        event_user(*bar, 0);
        instance_destroy(this);
    }
}

void obj_g14_star::on_destroy() {}
