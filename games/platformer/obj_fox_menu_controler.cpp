/*
 * Shows the ten enemies as a scrolling, clipped list with marks on the beaten ones. On entry the
 * stage last shown is compared with the stage reached; if it lags, an alarm starts the finish
 * sequence, in which the fox gives a thumbs up, a mark is stroked in and the list moves on one
 * panel. Progress is saved when that scroll stops. The stroke is built in a surface of its own
 * during drawing, while the step event advances it.
 */
#include "games/platformer/obj_fox_menu_controler.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/surface_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/platformer/platf_progress.h"
#include "shell/sound_manager.h"

namespace {
constexpr double panel_step = 160, panel_top = 180;
constexpr double clip_l = 365, clip_t = 88, clip_r = 955, clip_b = 480;
constexpr double stroke_step = 0.06;

int stage_p() { return static_cast<int>(platf().platf_stage); }

void voice(const std::string& name) {
    if (global.sound_manager) global.sound_manager->play_file_snd(name, true);
}
} // namespace

// Gives the list offset for stage p. After a finish it starts one panel earlier, so the list has a
// panel to scroll: p 3 gives -160 instead of -320. From 10 on it stays at the offset of p 9.
double obj_fox_menu_controler::scroll_for(int p, bool new_finish) {
    if (new_finish) return p == 1 ? -panel_step * p + 160 : -panel_step * p + 320;
    if (p >= 10) return -1280;
    return p > 0 ? -panel_step * p + 160 : -panel_step * p;
}

void obj_fox_menu_controler::on_create() {
    setup_view();
    // Progress has to be loaded before the stage is read and the two stages are compared below.
    load_progr(true);
    PlatfProgress& pr = platf();
    const int p = stage_p();
    sprite_index = load_sprite("background_menu", "games/healplatf/menu/background.png");
    auto* f = instance_create<obj_fox_menu>(x - 300, global.view_y2, -2);
    fox = f->id;
    // A shown stage behind the reached one means this finish has not been celebrated yet.
    if (pr.stage < p && p < all_enemy_game) {
        scroll_val_y = scroll_for(p, true);
        alarm[0] = 1;
    } else {
        scroll_val_y = scroll_for(p, false);
        if (global.room_pre == room_id("rm_menu")) voice("healplatf/ph1");
    }
    scroll_val_y -= 10;
    tablet = load_sprite("tablet", "games/healplatf/menu/tablet.png");
    for (int n = 1; n <= 10; ++n)
        panels[n - 1] = load_sprite("panel_enemy" + std::to_string(n),
                                    "games/healplatf/menu/" + std::to_string(n) + ".png");
    done_game = load_sprite("done_game", "games/healplatf/menu/mark.png");
    activity = load_sprite("activity_enemy", "games/healplatf/menu/frame_sick.png");
    circle = load_sprite("circle", "games/healplatf/menu/check_mark.png");
    instance_create<obj_start_game>(672, 268, -2);
    newpath = path_add();
    // An open path, so the stroke ends at the third point instead of running back to the first.
    // The points are pixels within the small surface.
    path_set_closed(newpath, false);
    path_add_point(newpath, 10, 50, 100);
    path_add_point(newpath, 44, 110, 100);
    path_add_point(newpath, 94, 8, 100);
    surf = surface_create(110, 118);
}

void obj_fox_menu_controler::on_alarm(int n) {
    if (n != 0) return;
    if (auto* f = instance_get_as<obj_fox_menu>(fox)) f->thumbs_up();
    voice("healplatf/ph2");
    counter = 1;
    const int p = stage_p();
    scroll_val_y = scroll_for(p, true) - 10;
    // Marks the finish as shown, so the panel counts as done in on_draw; it is written out when
    // the scroll stops.
    platf().stage = p;
    scroll_next_enemy = 0;
    scroll_state = 1;
}

void obj_fox_menu_controler::on_step() {
    // Tested before state 1 is promoted, which is why scrolling waits for the following frame.
    if (scroll_state == 2) scroll_step();
    if (scroll_state == 1) scroll_state = 2; // from the frame after the finish sequence
    if (counter > 0) {
        // Runs from 0 to 0.96 in 17 steps; then counter drops below 0 and on_draw switches to the
        // finished mark.
        stroke_to = 1 - counter;
        counter -= stroke_step;
    }
}

void obj_fox_menu_controler::scroll_step() {
    const int p = stage_p();
    // Zero means no target yet, so the target is fixed once, a panel further on, and not
    // recomputed as the list moves.
    if (scroll_next_enemy == 0) scroll_next_enemy = scroll_val_y - panel_step;
    // These cases have nothing to scroll to, but they still go through stop_scroll so that
    // progress is saved.
    if (scroll_next_enemy < -1540 || p == 1 || p == 10) {
        stop_scroll();
        return;
    }
    // Covers a tenth of the remaining distance per frame, which would not quite arrive, so less
    // than 1 px counts as done.
    scroll_val_y += (scroll_next_enemy - scroll_val_y) / 10;
    if (std::fabs(scroll_val_y - scroll_next_enemy) < 1) stop_scroll();
}

// State 3 matches neither test in on_step, so the save happens once per sequence.
void obj_fox_menu_controler::stop_scroll() {
    save_progr();
    scroll_state = 3;
    scroll_next_enemy = 0;
}

void obj_fox_menu_controler::draw_stroke() {
    if (!surface_exists(surf)) surf = surface_create(110, 118); // a lost context took it
    if (!surface_set_target(surf)) return;
    draw_clear_alpha(0, 0);
    if (sprite_exists(circle) && path_exists(newpath)) {
        gpu_set_blendmode(bm_add);
        // The surface was just cleared, so every dab from the start of the path is drawn again up
        // to the current point.
        for (int k = 0; k * stroke_step <= stroke_to + 1e-9; ++k)
            draw_sprite(circle, 0, path_get_x(newpath, k * stroke_step),
                        path_get_y(newpath, k * stroke_step));
    }
    // The mark's own colour, shown only where the stroke has reached.
    gpu_set_blendmode_ext_sepalpha(bm_one, bm_zero, bm_dest_alpha, bm_zero);
    if (sprite_exists(done_game)) draw_sprite(done_game, 0, 55, 59);
    gpu_set_blendmode(bm_normal);
    surface_reset_target();
}

void obj_fox_menu_controler::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
    if (sprite_exists(tablet)) draw_sprite(tablet, 0, 660, 288);
    const bool animating = counter > 0;
    if (animating && stroke_to >= 0) draw_stroke();
    const int p = stage_p();
    const int st = static_cast<int>(platf().stage);
    const int shd = shd_rectCutOutSmooth;
    shader_set(shd);
    // The clip rectangle applies to the panels alone; background and tablet are drawn before the
    // shader is set.
    shader_set_uniform_f(shader_get_uniform(shd, "v_rect"), static_cast<float>(clip_l),
                         static_cast<float>(clip_t), static_cast<float>(clip_r), static_cast<float>(clip_b));
    shader_set_uniform_f(shader_get_uniform(shd, "f_border"), 2.f);
    for (int i = 0; i < 10; ++i) {
        const double cy = scroll_val_y + panel_top + panel_step * i;
        if (cy < clip_t - panel_step || cy > clip_b + panel_step) continue; // wholly clipped
        if (sprite_exists(panels[i])) draw_sprite(panels[i], 0, 660, cy);
        if (i < p) {
            if (animating && i == st - 1) {
                // The mark sits at 55, 59 inside the surface, so this offset puts it at 866, cy,
                // exactly where the finished mark is drawn later.
                if (surface_exists(surf)) draw_surface(surf, 811, cy - 59);
                if (sprite_exists(activity)) draw_sprite(activity, 0, 451, cy + 1);
            } else if (i < st && sprite_exists(done_game)) {
                draw_sprite(done_game, 0, 866, cy);
            }
        }
        // The frame marks the next enemy to play; during the stroke it stays on the one just
        // beaten.
        if (i == st && !animating && sprite_exists(activity)) draw_sprite(activity, 0, 451, cy + 1);
    }
    shader_reset();
}

// Called from both room end and destroy; resetting the handles to -1 makes a second call harmless.
void obj_fox_menu_controler::free_stroke() {
    if (surface_exists(surf)) surface_free(surf);
    surf = -1;
    if (path_exists(newpath)) path_delete(newpath);
    newpath = -1;
}

void obj_fox_menu_controler::on_room_end() { free_stroke(); }
void obj_fox_menu_controler::on_destroy() { free_stroke(); }

void obj_fox_menu::on_create() {
    sprite_index = load_sprite("fox_game", "games/healplatf/main_menu_fox/main_menu.json");
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_animation("idle_up");
        sk->set_loop(true);
    }
}

void obj_fox_menu::thumbs_up() {
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_animation("thumbs_up");
        sk->set_loop(false);
    }
}

// The thumbs up plays once without looping, so its end event has to bring the idle loop back.
void obj_fox_menu::on_animation_end(const std::string& anim) {
    if (anim != "thumbs_up") return;
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_animation("idle_up");
        sk->set_loop(true);
    }
}

void obj_start_game::on_create() {
    obj_btn::on_create();
    sprite_index = load_sprite("play_game", "games/healplatf/menu/button_play.png");
}

void obj_start_game::on_user(int n) {
    if (n != 15) return;
    // Brings the shown stage level with the reached one before leaving for the platformer room.
    platf().stage = platf().platf_stage;
    room_goto_ext(room_id("rm_platformer"), 0, true);
}
