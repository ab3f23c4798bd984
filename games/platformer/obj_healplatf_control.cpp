/*
 * Runs a level from entry to its clearing or the doc's death. on_create sets the view, touch mode,
 * progress and pictures, then raises user event 0 to generate the level; on_step waits until no
 * enemy is left, removes the remaining shots and gives the exits their boosts. checkpoint cuts the
 * shared progress record back, saves it and restarts the room, and on_room_end frees the terrain
 * and restores the touch mode.
 */
#include "games/platformer/obj_healplatf_control.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "core/obj_mtPool.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/platformer/exit_boosts.h"
#include "games/platformer/obj_healplatf_bullet.h"
#include "games/platformer/obj_healplatf_doc.h"
#include "games/platformer/obj_healplatf_enemy.h"
#include "games/platformer/obj_healplatf_exit.h"
#include "games/platformer/platf_progress.h"
#include "games/platformer/terrain_surface.h"
#include "shell/sound_manager.h"

namespace {
void touch_mode_single(bool single) {
    with<obj_mtPool>([single](obj_mtPool& p) { p.mt_singleMode = single; });
}
} // namespace

namespace {
// Kept outside the instance so that it can still be read while the room is being torn down; the
// next on_create clears it.
bool level_ending = false;
}

bool healplatf_level_ending() { return level_ending; }

obj_healplatf_control* healplatf_control() { return instance_find<obj_healplatf_control>(); }

int obj_healplatf_control::cell(int c, int r) const {
    // Outside the grid counts as solid. Inside, the grid must already hold lvl_w x lvl_h values;
    // with 36 rows, column 2, row 5 is index 77.
    if (c < 0 || c >= lvl_w || r < 0 || r >= lvl_h) return 1;
    return level_grid[static_cast<size_t>(c) * lvl_h + r];
}

void obj_healplatf_control::set_cell(int c, int r, int v) {
    if (c < 0 || c >= lvl_w || r < 0 || r >= lvl_h) return;
    level_grid[static_cast<size_t>(c) * lvl_h + r] = v;
}

void obj_healplatf_control::on_create() {
    depth = 1;
    level_ending = false;
    setup_view();
    // Joystick, jump and sit are held together: every touch goes to every control under it.
    touch_mode_single(false);
    // Progress is loaded only on the way in from a menu; otherwise the record in memory carries
    // on.
    if (global.room_pre == room_id("rm_menu") || global.room_pre == room_id("rm_menu_platformer")) {
        load_progr();
        save_progr();
    }
    const PlatfProgress& p = platf();
    // Five backgrounds take turns: stage 7 shows bg_2.
    const std::string bg = std::to_string(static_cast<long long>(p.platf_stage) % 5);
    bg_spr =
        load_sprite("spr_healplatf_bg_" + bg, "games/healplatf/room/bg_" + bg + ".png", false, 1, 0.0, 0.0);
    // Its texture is made now, on the level's first frame: one this large costs a later frame its
    // budget; the pixels still come in bands.
    if (bg_spr >= 0) sprite_get_texture(bg_spr, 0);
    for (int i = 0; i <= 10; ++i)
        array_lvl[i] = load_sprite("lvl" + std::to_string(i),
                                   "games/healplatf/lvl_numbers/" + std::to_string(i) + ".png");
    lvl_game_platf = static_cast<int>(p.platf_lvl);
    event_user(*this, 0);
}

void obj_healplatf_control::on_user(int n) {
    if (n == 0) generate();
}

void obj_healplatf_control::on_step() {
    // A bake_in of 2 bakes on the third step; -1 means nothing is pending.
    if (bake_in >= 0 && --bake_in < 0) terrain_bake();
    // go_next lets the clearing below run once. Enemies must exist before the first step, or the
    // level counts as clear at once.
    if (go_next || instance_exists<obj_healplatf_enemy>()) return;
    go_next = true;
    // Dropped medkits and shields stay to be picked up.
    with<obj_healplatf_bullet>([](obj_healplatf_bullet& b) {
        if (b.b_type != 4 && b.b_type != 5) instance_destroy(&b);
    });
    offer_boosts();
}

void obj_healplatf_control::on_end_step() {}

void obj_healplatf_control::offer_boosts() {
    const PlatfProgress& p = platf();
    BoostChoice c;
    c.stage = static_cast<int>(p.platf_stage);
    c.level = static_cast<int>(p.platf_lvl);
    if (auto* d = instance_find<obj_healplatf_doc>()) {
        c.hurt = d->hp < d->max_hp / 2;
        c.gun = d->gun_type;
    }
    c.bullet_speed_level = p.platf_stats[5];
    c.has_drone = p.drone_setting[0] != 0;
    const auto boosts = choose_boosts(c);
    int i = 0;
    with<obj_healplatf_exit>([&](obj_healplatf_exit& e) {
        // Only the first two exits found are given a boost.
        if (i < 2) e.offer(boosts[i++]);
    });
}

void obj_healplatf_control::checkpoint() {
    // Two lethal hits in one frame still make one death.
    if (restarting) return;
    restarting = true;
    ++checkpoints;
    PlatfProgress& p = platf();
    p.platf_pskill *= 0.8;
    p.platf_lvl = 0;
    p.platf_stats[0] = 20 * p.platf_stats[2];
    save_progr();
    room_restart();
}

void obj_healplatf_control::on_room_end() {
    level_ending = true;
    touch_mode_single(true);
    level_grid.clear();
    terrain_free();
    // The music runs on through a restart of the level, and stops when the level is left.
    if (!restarting && global.sound_manager) global.sound_manager->_stop({"snd_background_music"}, true);
}

void obj_healplatf_control::on_draw() {
    const View& v = view0();
    // Moving the view 100 px moves the picture 60, so it slides 40 px against the view and looks
    // farther away.
    if (bg_spr >= 0) draw_sprite(bg_spr, 0, 0.6 * v.x, -225 + 0.6 * v.y);
    const double cx = v.x + global.game_width / 2, ty = v.y + 20;
    auto pic = [&](int i, double dx) {
        if (array_lvl[i] >= 0) draw_sprite(array_lvl[i], 0, cx + dx, ty);
    };
    pic(10, -25);
    // The stored level counts from 0: 4 is drawn as 5, and 9 or more as 10.
    if (lvl_game_platf < 9) {
        pic(lvl_game_platf + 1, 20);
    } else {
        pic(1, 20);
        pic(0, 42);
    }
}
