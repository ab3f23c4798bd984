/*
 * Builds the vehicle puzzle, prompts the player and plays the ending. Creation order matters:
 * obj_puzle_ts works out the origin, the slots are placed from it, and the parts look up their
 * slot's depth by ind. Alarm 1 and user event 14 form the hint loop, a voice followed by a hand.
 * When the parts are all placed, control passes to obj_puzle_ts, which sinks the lift if there is
 * one, plays the engine animation and at its end moves on to the next game.
 */
#include "worlds/space/puzzle/obj_puzle_controll.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/fit_scale.h"
#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/puzzle/obj_help_drag.h"
#include "worlds/space/puzzle/puzzle_tables.h"
#include "worlds/space/scene/obj_space_action_controll.h"

namespace {
std::string transport_dir(const std::string& t) { return "games/space/transport/" + t + "/"; }
std::string garage_file(const std::string& t) { return "games/space/garage/" + t + ".json"; }

std::string hint_voice(bool demo) {
    const std::string n = std::to_string(irandom_range(1, 4));
    // Until the puzzle has been finished once, the demonstration has two lines of its own, and
    // other hints are a continue line half the time. After that only the four plain hint lines are
    // used.
    if (tutor_flag("tutor_puzzle") == 0) {
        if (demo) return "space/ph_light_tutor_auto_puzzle_" + std::to_string(irandom_range(1, 2));
        if (irandom(1) == 1) return "space/ph_continue_" + n;
    }
    return "space/ph_light_tutor_puzzle_" + n;
}
} // namespace

void obj_puzle_controll::on_create() {
    sound_session_open();
    randomize();
    active = tutor_flag("tutor_puzzle") == 0;
    tutor = true;
    get_puzzle_bg();
    transport = get_name_ts();
    bar_width = 170;
    bar_item_height = 140;
    bar_hide = false;
    const std::string stand = get_rocket_stand(transport);
    const bool rocket = stand != "no_rocket";
    auto& g = space_puzzle_globals();
    // Must come before obj_puzle_ts is created, since its on_create copies draw_lift.
    if (rocket) g.draw_lift = false;
    depth = -1;
    const std::string dir = transport_dir(transport);
    loadSprite(dir + transport + "_kontur.png", "spr_contour");
    const int n = get_parts_num(transport);
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    array_shuffle(order);
    array_shuffle(order);
    if (active && n > 2) {
        // Puts part 2 in the first cell, because the demonstration picks the part with pos 0:
        // 4,2,0,5,1,3 becomes 2,4,0,5,1,3.
        order.erase(std::find(order.begin(), order.end(), 2));
        order.insert(order.begin(), 2);
    }
    if (rocket) {
        auto* st = instance_create<obj_puzle_r_ts>(g.rocket_stand_pos[0], g.rocket_stand_pos[1], -290);
        st->sprite_index = loadSprite(garage_file(transport), "spr_garage_ts");
        if (SkeletonInstance* sk = st->skeleton()) {
            sk->add_sprite_attachment("mask", builtin_sprite("spr_mask_scr"), 0, 0, 0, 0, 0, 0);
            sk->set_attachment(stand, "mask");
            sk->set_animation("__setup");
        }
    }
    auto* ts = instance_create<obj_puzle_ts>(518, 288, 1);
    vehicle = ts->id;
    const auto rows = get_space_puzzle_pack(transport);
    for (int k = 0; k < n; ++k) {
        // Image k belongs to row n - 1 - k, so with six parts image 0 uses row 5. The loop over
        // the parts must use the same mapping, or a part's ind would not match the slot of its
        // image.
        const PuzzlePackRow& r = (*rows)[n - 1 - k];
        auto* el = instance_create<obj_puzle_el>(ts->xx + r.dx, ts->yy + r.dy, r.depth - 45);
        el->ind = r.index;
        el->sprite_index = loadSprite(dir + "spr_pc_" + transport + "_" + std::to_string(k) + "_0.png",
                                      "spr_partC_" + std::to_string(k));
    }
    for (int i = 0; i < n; ++i) {
        const int k = order[i];
        const PuzzlePackRow& r = (*rows)[n - 1 - k];
        // i is the cell in the bar and k the image, so whatever image falls in cell 3 starts at y
        // 650.
        auto* p = instance_create<obj_puzle_part>(global.view_x + 85, 170 + 160.0 * i, -10);
        p->transport = true;
        p->cell_step = 160;
        p->held_depth = -300;
        p->ind = r.index;
        p->spr = loadSprite(dir + "spr_p_" + transport + "_" + std::to_string(k) + "_0.png",
                            "spr_part_" + std::to_string(k));
        p->pos = i;
        with<obj_puzle_el>([&](obj_puzle_el& s) {
            // The slots must already exist here. A row depth of 5 gives a slot at -40 and a placed
            // part at -30.
            if (s.ind == p->ind) p->tar_depth = s.depth + 10;
        });
        // Fits the image into 162 by 132 px, the bar's cell less 8 px each way; a missing sprite
        // is not measured and keeps scale 1.
        p->bar_scale = sprite_exists(p->spr) ? fit_scale(sprite_get_width(p->spr), sprite_get_height(p->spr),
                                                         bar_width - 8, bar_item_height - 8)
                                             : 1;
        p->spr_image_xscale = p->spr_image_yscale = p->bar_scale;
    }
    if (active) {
        // The tutorial waits for this voice to end: user event 15 then sets alarm 1 to 10 steps.
        fsnd_play(sound_name(transport), id, 15);
    } else {
        fsnd_play(sound_name(transport));
        alarm[1] = space_seconds(global.help_timer);
    }
}

void obj_puzle_controll::part_rested(puzzle_part&) {
    bool all = true;
    with<obj_puzle_part>([&](obj_puzle_part& p) { all &= p.busy; });
    if (all) alarm[2] = 15;
}

void obj_puzle_controll::on_alarm(int n) {
    if (n == 2) event_user(*this, 0);
    if (n != 1 || !tutor) return;
    // A hand created while help_destr is set destroys itself at once, so the flag is cleared
    // before the voice whose end brings the hand.
    global.help_destr = false;
    fsnd_play(hint_voice(active), id, 14);
}

void obj_puzle_controll::on_user(int n) {
    if (n == 15) {
        alarm[1] = 10;
    } else if (n == 14) {
        // Set before the early returns, so the hints go on even when a held part or a missing slot
        // skips this hand.
        alarm[1] = space_seconds(global.help_timer);
        if (any_part_held()) return;
        puzzle_part* p = nullptr;
        if (active) {
            with<obj_puzle_part>([&](obj_puzle_part& q) {
                if (q.pos == 0 && !q.busy) p = &q;
            });
        }
        if (!p) p = top_part(2);
        puzzle_slot* s = p ? first_slot(p->ind) : nullptr;
        if (!p || !s) return;
        const bool demo = active;
        // Cleared only once a part and its slot are found, so a demonstration skipped because a
        // part was held is tried again at the next hint.
        active = false;
        help_drag_make(p->x, p->y, s->x, s->y, demo ? 1 : 0, p->id);
    } else if (n == 0) {
        instance_destroy_all<puzzle_slot>();
        bar_hide = true;
        alarm[1] = -1;
        global.setting.set_number("tutor_puzzle", 1);
        save_map(global.setting, setting_file);
        fsnd_play("space/gc_inspiration_" + std::to_string(irandom_range(1, 10)));
        if (auto* ts = instance_get_as<obj_puzle_ts>(vehicle)) {
            ts->draw_contour = false;
            event_user(*ts, 1);
        }
    }
}

void obj_puzle_controll::on_room_end() { ss_stop(); }

void obj_puzle_ts::on_create() {
    transport = get_name_ts();
    draw_lift = space_puzzle_globals().draw_lift;
    spr_lift = loadSprite("games/space/minigames/game_puzzle/puzzle_lift.png", "spr_lift");
    draw_contour = true;
    spr_contour = loadSprite(transport_dir(transport) + transport + "_kontur.png", "spr_contour");
    const double cw = sprite_exists(spr_contour) ? sprite_get_width(spr_contour) : 0;
    const double ch = sprite_exists(spr_contour) ? sprite_get_height(spr_contour) : 0;
    x = 630;
    y = 500;
    // Keeps the contour's right edge within 950 and its bottom within 495. An 800 by 400 contour
    // moves x from 630 to 550 and y from 500 to 295.
    if (x + cw / 2 > 950) x -= x + cw / 2 - 950;
    if (y + ch / 2 > 495) y -= y + ch / 2 - 495;
    garage = loadSprite(garage_file(transport), "spr_garage_ts");
    countor_pos = get_anim_tran_pos(garage);
    // With that contour the slots' origin is countor_pos plus 400 + 32 across and 200 + 7 down.
    xx = countor_pos[0] + cw / 2 + std::fabs(x - 518);
    yy = countor_pos[1] + ch / 2 + (y - 288);
    lift_x = 625;
    lift_y = 510;
    bol = false;
    get_exeption_pos(*this, transport);
}

void obj_puzle_ts::on_user(int n) {
    if (n == 1) {
        bol = true;
        snd(sound_asset("gc_platform_down"));
    } else if (n == 2) {
        audio_stop_sound(sound_asset("gc_platform_down"));
        instance_destroy_all<puzzle_part>();
        instance_destroy_all<obj_puzle_r_ts>();
        sprite_index = garage;
        running = true;
        if (SkeletonInstance* sk = skeleton()) {
            sk->set_animation("action");
            sk->set_loop(false);
        }
        snd(sound_asset(transport + "_engine_start"));
        if (auto* c = instance_find<obj_puzle_controll>()) c->tutor = false;
    }
}

// The sinking runs each frame whether or not the frame is drawn.
void obj_puzle_ts::on_end_step() {
    if (bol) {
        if (draw_lift) {
            // With lift_y starting at 510 this first holds at 552.5, after 17 moves of 2.5. Parts,
            // vehicle and lift move by the same amount, so the placed parts stay together on the
            // way down.
            if (lift_y - 486 >= 66) {
                bol = false;
                event_user(*this, 2);
            }
            with<puzzle_part>([](puzzle_part& p) { p.y += 2.5; });
            y += 2.5;
            lift_y += 2.5;
        } else {
            // Without a lift nothing sinks, and the engine starts straight away.
            bol = false;
            event_user(*this, 2);
        }
    }
}

void obj_puzle_ts::on_draw() {
    if (draw_lift && sprite_exists(spr_lift)) {
        shader_set(shd_rectCutOut);
        shader_set_uniform_f(shader_get_uniform(shd_rectCutOut, "v_rect"), 0.f, 0.f, 1024.f, 542.f);
        draw_sprite(spr_lift, 0, lift_x, lift_y);
        shader_reset();
    }
    const auto off = scr_contour_offset(transport);
    // The offset shifts only the drawing; the slots were placed from xx and yy alone.
    if (draw_contour && sprite_exists(spr_contour)) draw_sprite(spr_contour, 0, xx + off[0], yy + off[1]);
    if (running) draw_self();
}

void obj_puzle_ts::on_animation_end(const std::string& anim) {
    // Other animations, or one ending before the engine start, must not end the stage.
    if (!running || anim != "action") return;
    instance_destroy(this);
    next_space_game();
}
