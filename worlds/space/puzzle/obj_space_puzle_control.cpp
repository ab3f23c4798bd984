/*
 * Runs the puzzle whose parts stand in a fixed order and whose contour and extra pictures the
 * controller draws itself. It builds slots and parts from one table, then repeats a hint voice
 * followed by a hand in mode 0. The ending is a chain: alarm 2, user event 0 with the praise, user
 * event 10, then alarm 3, which clears the pieces and goes on to the next game.
 */
#include "worlds/space/puzzle/obj_space_puzle_control.h"

#include "core/fit_scale.h"
#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_sounds.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/puzzle/obj_help_drag.h"
#include "worlds/space/puzzle/puzzle_tables.h"
#include "worlds/space/scene/obj_space_action_controll.h"

namespace {
std::string hint_voice() {
    const std::string n = std::to_string(irandom_range(1, 4));
    if (tutor_flag("tutor_puzzle") == 0 && irandom(1) == 1) return "space/ph_continue_" + n;
    return "space/ph_light_tutor_puzzle_" + n;
}
} // namespace

void obj_space_puzle_control::on_create() {
    sound_session_open();
    randomize();
    auto& g = space_puzzle_globals();
    // The list is kept in shared globals, so entries left from an earlier puzzle would otherwise
    // still be there for on_draw.
    g.spr_additional.clear();
    puzzl_name = get_name_puzzle_part();
    bar_width = 170;
    bar_item_height = 140;
    bar_hide = false;
    depth = -1;
    get_puzzle_bg();
    const auto rows = get_space_puzzle_pack(puzzl_name);
    const int n = get_parts_num(puzzl_name);
    const std::string dir = "games/space/minigames/game_puzzle_space/" + puzzl_name + "/";
    const std::string stem = get_space_puzzle_name();
    for (int k = 0; k < n; ++k) {
        // Image k takes row n - 1 - k: with five parts image 0 uses row 4. Both loops must agree,
        // or a part would look for the wrong slot.
        const PuzzlePackRow& r = (*rows)[n - 1 - k];
        auto* el = instance_create<obj_puzle_space_el>(400 + r.dx, 200 + r.dy, r.depth - 45);
        el->ind = r.index;
        el->sprite_index = loadSprite(dir + "spr_pc_" + stem + "_" + std::to_string(k) + "_0.png",
                                      "spr_partC_" + std::to_string(k));
    }
    for (int k = 0; k < n; ++k) {
        const PuzzlePackRow& r = (*rows)[n - 1 - k];
        // Cells start 250 px apart, so the part with k = 2 begins at y 670.
        auto* p = instance_create<obj_puzle_space_part>(global.view_x + 85, 170 + 250.0 * k, -100);
        p->ind = r.index;
        p->spr = loadSprite(dir + "spr_p_" + stem + "_" + std::to_string(k) + "_0.png",
                            "spr_part_" + std::to_string(k));
        p->pos = k;
        with<obj_puzle_space_el>([&](obj_puzle_space_el& s) {
            // A placed part gets 10 less than its slot: a row depth of 5 gives the slot -40 and
            // the part -50.
            if (s.ind == p->ind) p->tar_depth = s.depth - 10;
        });
        p->bar_scale = sprite_exists(p->spr) ? fit_scale(sprite_get_width(p->spr), sprite_get_height(p->spr),
                                                         bar_width - 8, bar_item_height - 8)
                                             : 1;
        p->spr_image_xscale = p->spr_image_yscale = p->bar_scale;
    }
    snd_space = fsnd_play(minigame_snd_name());
    // The first hint waits for the intro voice as well as the timer: a 4 second voice and a
    // help_timer of 10 give 14 seconds.
    if (auto* v = instance_get_as<obj_fsnd>(snd_space); v && !v->destroyed())
        alarm[1] = space_seconds(global.help_timer + audio_sound_length(v->sound));
}

void obj_space_puzle_control::part_rested(puzzle_part&) {
    bool all = true;
    // One part that has not arrived is enough to hold back the ending.
    with<obj_puzle_space_part>([&](obj_puzle_space_part& p) { all &= p.arrived; });
    if (all) alarm[2] = 15;
}

void obj_space_puzle_control::on_alarm(int n) {
    if (n == 1) {
        global.help_destr = false;
        fsnd_play(hint_voice(), id, 14);
    } else if (n == 2) {
        event_user(*this, 0);
    } else if (n == 3) {
        instance_destroy_all<puzzle_slot>();
        instance_destroy_all<puzzle_part>();
        // Saved only on leaving, so a puzzle broken off earlier does not set the flag here.
        global.setting.set_number("tutor_puzzle", 1);
        save_map(global.setting, setting_file);
        next_space_game();
    }
}

void obj_space_puzle_control::on_user(int n) {
    if (n == 14) {
        // Set before the checks, so a hint skipped for a held part is still followed by another.
        alarm[1] = space_seconds(global.help_timer);
        if (any_part_held()) return;
        puzzle_part* p = top_part();
        puzzle_slot* s = p ? first_slot(p->ind) : nullptr;
        if (p && s) help_drag_make(p->x, p->y, s->x, s->y, 0, p->id);
    } else if (n == 0) {
        bar_hide = true;
        auto& g = space_puzzle_globals();
        // The first entry's flag is the switch for the whole list; on_draw tests no other.
        if (!g.spr_additional.empty()) g.spr_additional[0].shown = true;
        alarm[1] = -1;
        fsnd_play(irandom(1) == 0 ? "space/gc_inspiration_1" : "space/gc_inspiration_10", id, 10);
    } else if (n == 10) {
        alarm[3] = 20;
    }
}

void obj_space_puzle_control::on_draw() {
    const auto& g = space_puzzle_globals();
    if (!g.spr_additional.empty() && g.spr_additional[0].shown)
        for (const PuzzleExtra& e : g.spr_additional)
            if (sprite_exists(e.sprite)) draw_sprite(e.sprite, 0, e.x, e.y);
    // Drawn after the extras and before the bar, so the contour lies over the former and under the
    // latter.
    if (sprite_exists(g.spr_kontur)) draw_sprite(g.spr_kontur, 0, g.spr_kontur_x, g.spr_kontur_y);
    draw_bar();
}

void obj_space_puzle_control::on_room_end() { ss_stop(); }
