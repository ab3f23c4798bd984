/*
 * Builds the fishing scene and runs its rules: the colour asked for, the two lanes of fish, the
 * moving water and the timed hints. Events link the parts: 0 moves on to the next colour, 1 fills
 * the lanes, and 15 ends the intro and starts the fisherman talking. Each begin step recomputes
 * the wave heights that catches read through wave_at, and each step tops up the lanes. prev_col is
 * the colour wanted now and next_col the following one, and both are kept among the fish.
 */
#include "games/fishing/obj_fishControl.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/primitive.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/fishing/catches.h"
#include "games/fishing/fisher_fairy.h"
#include "games/fishing/fishing_data.h"
#include "games/fishing/obj_hook.h"
#include "games/fishing/scene.h"
#include "shell/room_persistence.h"
#include "shell/snd.h"
#include "shell/sound_api.h"

namespace {
const std::string dir = "games/fishing/";
int pic(const std::string& name, const std::string& file) { return load_sprite(name, dir + file); }
constexpr double top_y = 470, bot_y = 540;
} // namespace

obj_fishControl* fish_control() { return instance_find<obj_fishControl>(); }
int g4_sound(const std::string& name) { return sound_asset(name); }

void obj_fishControl::on_create() {
    sound_session_open();
    if (global.music == 1) music = snd(g4_sound("snd_msc_game"), true);
    ambient = snd(g4_sound("snd_game4_bg"), true);
    for (int i = 0; i < 4; ++i)
        spr_stone[i] = pic("spr_g4_stone_" + std::to_string(i), "stone_" + std::to_string(i) + ".png");
    spr_basket_2 = pic("spr_g4_basket_2", "basket/basket2.png");
    const int drop = pic("spr_g4_water_drop", "water_drop.png");
    spr_wave_top = pic("spr_g4_wave_top", "wave_top.png");
    // Flat water from the start, so wave_at is usable before the first begin step.
    wave_arr.fill(wave_base);

    fisher = instance_create<obj_fisher>(512, 287 + 80, -12)->id;
    basket = instance_create<obj_basket>(740, 320, -14)->id;
    bucket = instance_create<obj_bucket>(180, 360, -1)->id;
    make_fishing_scene();

    water_drop = part_system_create();
    part_system_depth(water_drop, depth - 20);
    instance_create<obj_drops>(0, 0, depth - 20)->sys = water_drop;
    // Both drop types share sprite, size and gravity; the first sprays over 50 to 130 degrees, the
    // second is a faster, narrow jet of 85 to 95.
    for (int* t : {&water_drop_type, &water_drop_type_2}) {
        *t = part_type_create();
        part_type_sprite(*t, drop);
        part_type_size(*t, 0.5, 0.6, -0.003);
        part_type_orientation(*t, true);
        part_type_gravity(*t, 0.15, 270);
    }
    part_type_alpha3(water_drop_type, 0.9, 0.8, 0);
    part_type_speed(water_drop_type, 2.5, 3.5);
    part_type_direction(water_drop_type, 50, 130);
    part_type_life(water_drop_type, 40, 50);
    part_type_alpha3(water_drop_type_2, 0.9, 1, 0);
    part_type_speed(water_drop_type_2, 4, 4.5);
    part_type_direction(water_drop_type_2, 85, 95);
    part_type_life(water_drop_type_2, 50, 55);
    for (int i = 0; i < 26; ++i)
        spr_fish[i] =
            load_sprite("spr_fish_" + std::to_string(i), dir + "fish/fish_" + std::to_string(i) + ".json");
    colors = fish_colors_for(global.current_mod);

    // Drawn into next_col because event 0 below at once moves it to prev_col, making it the first
    // colour asked. The other eleven form the queue.
    next_col = colors[irandom(static_cast<int>(colors.size()) - 1)];
    for (const auto& c : colors)
        if (c != next_col) col_list.push_back(c);
    array_shuffle(col_list);
    next_fish = 0;
    // The order matters: fill() reads prev_col, next_col and list, which event 0 sets.
    on_user(0);
    on_user(1);

    auto* f = instance_create<obj_fairy_helper>(250, 390, -22);
    f->image_xscale = -1;
    fairy = f->id;
    // On a first visit the fairy sends event 15 to this id when she is done; otherwise it is run
    // directly.
    if (global.gameProgress.get_flag("intro_enable_fishing", true))
        call_fairy_help("fishing/game_4_enter", id);
    else
        on_user(15);
}

double obj_fishControl::wave_at(double px) const { return wave_arr[wave_index(px)]; }

// Picks one of the colour's two skeletons at random; an unknown colour gets sprite 0.
int obj_fishControl::fish_colour_sprite(const std::string& col) const {
    const FishColour* c = fish_colour(col);
    return spr_fish[c ? c->skel[irandom(1)] : 0];
}

void obj_fishControl::next_colour() {
    prev_col = next_col;
    if (col_list.empty()) {
        col_list = colors;
        // A new round holds all twelve colours, reshuffled until its first differs from the one
        // just moved to prev_col, so no colour is asked twice running.
        do
            array_shuffle(col_list);
        while (col_list.front() == prev_col);
    }
    next_col = col_list.front();
    col_list.erase(col_list.begin());
    // The list holds the colours asked neither now nor next. It comes out at ten names every time,
    // so next_fish can carry on from its old value without leaving the list.
    list.clear();
    for (const auto& c : colors)
        if (c != prev_col && c != next_col) list.push_back(c);
    array_shuffle(list);
    if (auto* b = instance_get_as<obj_basket>(basket)) {
        const FishColour* c = fish_colour(prev_col);
        b->new_color = c ? c->col : 0xFFFFFF;
        b->count = 0;
    }
}

double obj_fishControl::gap() const { return irandom_range(min_d, max_d) * 10.0; }

// Top fish get a positive scale and swim left, bottom ones a negative scale and swim right. The id
// goes to the back of its lane, which refill() takes as the newest fish, so fish must be made in
// order toward the entry side.
obj_fish* obj_fishControl::make_fish(bool top, double fx, const std::string& col) {
    auto* f = instance_create<obj_fish>(fx, top ? top_y : bot_y, -9);
    f->col = col;
    f->sprite_index = fish_colour_sprite(col);
    f->image_xscale = top ? 0.7 : -0.7;
    if (auto* s = f->skeleton()) s->set_animation("idle_0");
    (top ? fish_arr_top : fish_arr_bot).push_back(f->id);
    return f;
}

// Lays each lane toward the side where its fish enter: top left to right, bottom right to left.
// The gap that no longer fitted is kept in dist_0 or dist_1 for refill(). With a right edge of
// 1024, a last fish at 900 and a gap of 200, filling stops and dist_0 is 200.
void obj_fishControl::fill() {
    double g = gap(), fx = global.view_x + g;
    for (int n = 0; n < 10; ++n) {
        make_fish(true, fx, list[next_fish]);
        next_fish = (next_fish + 1) % static_cast<int>(list.size());
        g = gap();
        if (fx + g > global.view_x2) break;
        fx += g;
    }
    dist_0 = g;
    g = gap();
    fx = global.view_x2 - g;
    for (int n = 0; n < 10; ++n) {
        // The first two fish of the bottom lane are the wanted colour and the next one, so the
        // first task can be solved.
        std::string c = n == 0 ? prev_col : n == 1 ? next_col : list[next_fish];
        if (n > 1) next_fish = (next_fish + 1) % static_cast<int>(list.size());
        make_fish(false, fx, c);
        g = gap();
        if (fx - g < global.view_x) break;
        fx -= g;
    }
    dist_1 = g;
}

// Restores two fish of the wanted colour, then one of the next, then takes the others in turn. The
// counts are references, so the second lane sees what the first was given: from a = 1, n = 0, two
// picks give prev_col and then next_col.
std::string obj_fishControl::pick(int& a, int& n) {
    if (a < 2) return ++a, prev_col;
    if (n < 1) return ++n, next_col;
    std::string c = list[next_fish];
    next_fish = (next_fish + 1) % static_cast<int>(list.size());
    return c;
}

void obj_fishControl::refill() {
    int a = 0, n = 0;
    for (auto* lane : {&fish_arr_top, &fish_arr_bot}) {
        // Dead ids go first, as the loops below use the looked-up fish without a null check.
        std::erase_if(*lane, [](int f) { return !instance_exists(f); });
        for (int f : *lane) {
            auto* fi = instance_get_as<obj_fish>(f);
            if (fi->col == prev_col) ++a;
            if (fi->col == next_col) ++n;
        }
    }
    // A lane is never empty by the fill; should it be, its entry edge stands in for the newest.
    const double top_last =
        fish_arr_top.empty() ? global.view_x - dist_0 : instance_get(fish_arr_top.back())->x;
    // The lane drifts left, so room appears at the right: with dist_0 200 and an edge of 1024, a
    // fish is added once the newest is left of 824.
    if (top_last + dist_0 < global.view_x2) {
        make_fish(true, top_last + dist_0, pick(a, n));
        dist_0 = gap();
    }
    const double bot_last =
        fish_arr_bot.empty() ? global.view_x2 + dist_1 : instance_get(fish_arr_bot.back())->x;
    if (bot_last - dist_1 > global.view_x) {
        make_fish(false, bot_last - dist_1, pick(a, n));
        dist_1 = gap();
    }
}

void obj_fishControl::on_user(int ev) {
    if (ev == 0) next_colour();
    if (ev == 1) fill();
    if (ev == 15) {
        if (global.gameProgress.get_flag("intro_enable_fishing", true)) {
            // Cleared and saved as the intro ends, so the next visit goes straight to the task.
            global.gameProgress.set_number("intro_enable_fishing", 0);
            save_game_progress();
        }
        if (auto* f = instance_get_as<obj_fisher>(fisher)) f->play("talk_start");
        if (auto* h = instance_get_as<obj_hook>(hook)) h->mt_enable = true;
    }
}

void obj_fishControl::on_begin_step() {
    // The margin is one point spacing, so the point just left of the view, which wave_index can
    // return, moves too.
    const double lo = global.view_x - 8, hi = global.view_x2 + 8;
    const FishCurves& k = fish_curves();
    for (int i = 0; i <= wave_n; ++i) {
        const double wx = -208 + 8.0 * i;
        double h = wave_base;
        if (wx >= lo && wx <= hi) {
            // The two sines together shift the surface by at most 6 px either way.
            h += 3 * std::sin(0.037 * wx + timer) + 3 * std::sin(0.057 * wx - 1.2 * timer);
            for (const Splash& s : epic_arr) {
                const double d = std::fabs(wx - s.x);
                // Distance delays and weakens a ripple. A point 175 px away runs 0.5 behind, about
                // 36 steps at 0.014 each; the height factor is 6 px up to 150 px, 3 at 300, and no
                // less than 0.6.
                h += s.sign * curve_at(k.splash, s.phase - d / 350) * 6 / std::clamp(d / 150, 1.0, 10.0);
            }
        }
        wave_arr[i] = h;
    }
    for (Splash& s : epic_arr)
        s.phase += 0.014;
    // The delay is why a splash outlives phase 1: a point 700 px away is 2 behind and reaches the
    // curve's end at 3.
    std::erase_if(epic_arr, [](const Splash& s) { return s.phase >= 3; });
    timer += 0.08;
}

void obj_fishControl::on_step() {
    if (--bub_cnt <= 0) {
        bub_cnt = irandom_range(80, 120);
        instance_create<obj_water_buble>(random_range(global.view_x + 30, global.view_x2 - 30),
                                         global.view_y2 + 30, -11);
    }
    refill();
}

void obj_fishControl::on_alarm(int n) {
    if (n != 0) return;
    auto* h = instance_get_as<obj_hook>(hook);
    std::string v;
    if (h && h->state == 0) v = "fishing/game_4_task_throw";
    // State 4 is hinted by what is on the hook: a fish of the wanted colour, another fish, or
    // trash. Other states give no hint.
    if (h && h->state == 4) {
        if (auto* f = instance_get_as<obj_fish>(h->fish))
            v = f->col == prev_col ? "fishing/game_4_task_tap_fish_bucket" : "fishing/game_4_task_repeat";
        else if (instance_get_as<obj_garbige>(h->fish))
            v = "fishing/game_4_task_trash";
    }
    if (!v.empty()) call_fairy_help(v, 230, 320);
    // Set again even when nothing was said, so hints keep coming every 720 steps until something
    // restarts the alarm.
    alarm[0] = 12 * 60;
}

void obj_fishControl::on_draw() {
    // The wave band: texture row 0 at y 386 down to row 1 at the surface, stretched once over
    // the 1440 px of the points.
    draw_primitive_begin_texture(pr_trianglestrip, sprite_get_texture(spr_wave_top, 0));
    for (int i = 0; i <= wave_n; ++i) {
        const double wx = -208 + 8.0 * i, u = 8.0 * i / 1440;
        draw_vertex_texture(wx, 386, u, 0);
        draw_vertex_texture(wx, wave_arr[i], u, 1);
    }
    draw_primitive_end();
    const double stones[4][2] = {{90, 520}, {380, 560}, {640, 540}, {960, 530}};
    for (int i = 0; i < 4; ++i)
        draw_sprite(spr_stone[i], 0, stones[i][0], stones[i][1]);
    // This part of the basket is drawn at the control's depth, behind the basket object, so a fish
    // can drop in between.
    if (auto* b = instance_get(basket)) draw_sprite(spr_basket_2, 0, b->x, b->y - 31);
}

// Turns the drops back on after on_room_end paused them for a persistent room.
void obj_fishControl::on_room_start() {
    part_system_automatic_update(water_drop, true);
    part_system_automatic_draw(water_drop, true);
}

void obj_fishControl::on_room_end() {
    // A persistent room will be returned to, so its particles are only paused; otherwise the types
    // and the system are destroyed here.
    if (room_is_persistent_now(room)) {
        part_system_automatic_update(water_drop, false);
        part_system_automatic_draw(water_drop, false);
        return;
    }
    ss_stop();
    part_type_destroy(water_drop_type);
    part_type_destroy(water_drop_type_2);
    part_system_destroy(water_drop);
    water_drop = -1;
    colors.clear();
    col_list.clear();
    list.clear();
}
