/*
 * Moves the vehicles of the columns by drag, snap and coupling, then drives them off. In a step a
 * cell wraps round its ring, follows the finger or snaps, slides to its coupler, scales, and
 * records itself if it is the active choice; the end step then copies the resulting pose to the
 * driver overlay. After Play, arrival on the rail starts the horn, alarm 1 sends the cells off 45
 * steps later, and the last wagon leaving the view changes the room. The controller holds the Play
 * flag, coupler positions and rail flag that the cells share.
 */
#include "trains/assembly_ride/obj_inf_sborka_el.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/assembly_record.h"
#include "trains/assembly_ride/assembly_view.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_inf_sborka_controller.h"
#include "trains/assembly_ride/obj_inf_sborka_helper.h"
#include "trains/assembly_ride/obj_locom_smoke.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/straight_path.h"
#include "trains/assembly_ride/train_choice.h"

namespace {
obj_inf_sborka_controller* controller() { return instance_find<obj_inf_sborka_controller>(); }

// Covers both the selection line at 288 and the rail at 300, so a chosen vehicle stays in the band
// while it settles.
bool in_band(double y) { return y >= 220 && y <= 320; }

template <class F> void each_in_column(int line, F&& f) {
    with<obj_inf_sborka_el>([&](obj_inf_sborka_el& e) {
        if (e.line == line) f(e);
    });
}

// Shifts the rest of the column by what self has already moved, which keeps the pitch between
// cells.
void move_column_but(obj_inf_sborka_el& self, double dy) {
    if (dy == 0) return;
    each_in_column(self.line, [&](obj_inf_sborka_el& e) {
        if (&e != &self) e.y += dy;
    });
}
} // namespace

obj_inf_sborka_el* sborka_nearest(int line) {
    obj_inf_sborka_el* best = nullptr;
    each_in_column(line, [&](obj_inf_sborka_el& e) {
        if (!best ||
            std::abs(e.y - obj_inf_sborka_el::line_y) < std::abs(best->y - obj_inf_sborka_el::line_y))
            best = &e;
    });
    return best;
}

void obj_inf_sborka_el::on_create() {
    mtObj::on_create();
    // The controller fills in line and sprite_index after instance_create returns, so the overlay
    // that needs them waits for this alarm.
    alarm[0] = 1;
}

void obj_inf_sborka_el::on_begin_step() { pre_y = y; }

// With four cells the ring is 840 long and runs from -132 to 708: a cell at -140 comes back at
// 700.
void obj_inf_sborka_el::on_step() {
    auto* ctrl = controller();
    if (!ctrl) return;
    const bool played = ctrl->play_pressed;

    // The column is a ring: a cell leaving one end comes back at the other.
    if (y < y_start - otstup)
        y += otstup * el_cnt;
    else if (y > y_start + otstup * (el_cnt - 1))
        y -= otstup * el_cnt;

    if (md) {
        // Holding a cell keeps pushing the idle hint back by the full delay.
        if (auto* h = instance_get(ctrl->helper))
            h->alarm[3] = static_cast<int>(global.afk_time_help * room_speed);
        const double before = y;
        y = mt_mouse_y + md_y;
        move_column_but(*this, y - before);
    } else if (rovnat) {
        if (!played) {
            const double before = y;
            // Half the gap closes each step, 40 to 20 to 10, until num_equal ends the snap.
            y = lerp(y, line_y, 0.5);
            if (num_equal(y, line_y)) rovnat = false;
            move_column_but(*this, y - before);
        } else {
            train_choice_set(line, name_trans);
            y = lerp(y, ctrl->y_pos_rels, 0.3);
            // Rounding is needed because the lerp closes 0.3 of the gap and never quite lands.
            // From 288 the gap of 12 falls below 0.5 on the ninth step.
            if (std::round(y) == ctrl->y_pos_rels) ctrl->postavili = true;
        }
    }

    // Coupling: wagon 1 stays put, the locomotive and wagon 2 slide onto its couplers.
    const bool band = in_band(y);
    double cb, cf;
    if (line == 1 && band) {
        if (bone_world_x(*this, "coup_b", cb) && bone_world_x(*this, "coup_f", cf)) ctrl->x_lines = {cb, cf};
    } else if (line == 0) {
        if (!band)
            x = lerp(x, ctrl->line_x_pos[0], 0.3);
        else if (played && bone_world_x(*this, "coup_b", cb))
            x = lerp(x, ctrl->x_lines[1] + (x - cb), 0.3);
    } else if (line == 2) {
        if (!band)
            x = lerp(x, ctrl->line_x_pos[2], 0.3);
        else if (played && bone_world_x(*this, "coup_f", cf))
            x = lerp(x, ctrl->x_lines[0] - (cf - x), 0.3);
    }

    if (!played) {
        const double d = std::abs(y - line_y);
        // On the line the scale is 2.2 / 4 = 0.55; from 50 units away it stays at 1.7 / 4 = 0.425.
        image_xscale = image_yscale = (2.2 - std::clamp(d / 100, 0.0, 0.5)) / 4;
        depth = -50 + std::min(d, 3.0);
    } else {
        image_xscale = image_yscale = image_xscale + (ctrl->end_size - image_xscale) * 0.3;
    }

    if (active) train_choice_set(line, name_trans);
}

void obj_inf_sborka_el::on_end_step() {
    auto* ctrl = controller();
    if (!ctrl) return;
    if (line == 0) {
        auto* ov = instance_get_as<obj_we_we_locom>(obj_we_we);
        if (ov) {
            ov->x = x;
            ov->y = y;
            ov->image_xscale = image_xscale;
            ov->image_yscale = image_yscale;
            ov->image_alpha = image_alpha;
            ov->depth = depth + 1;
            // Once the rail is reached the overlay keeps its own speed, so the cell's no longer
            // overwrites it during the horn pull.
            if (!ctrl->postavili) ov->image_speed = image_speed;
        }
        // A locomotive without its driver (no skeleton, no driver's animation) sets off all the same.
        if (ctrl->postavili && !seted_we_we && y >= 200 && y <= 400) {
            if (ov) ov->horn_pull();
            // Keeps later steps from pulling the horn and restarting the departure alarm.
            seted_we_we = true;
            alarm[1] = 45;
        }
    } else if (line == 2 && !left_for_ride) {
        double cb;
        if (!bone_world_x(*this, "coup_b", cb)) cb = x; // a wagon without its skeleton leaves by its origin
        // Wagon 2's back coupler is the tail of the train, so the room changes when the tail has
        // passed the view's edge.
        if (cb >= view_right()) {
            left_for_ride = true;
            room_goto_ext(room_id("rm_wagons_mech"), 1, false);
        }
    }
}

void obj_inf_sborka_el::on_alarm(int n) {
    if (n == 0 && line == 0) {
        // The driver rides in the cab; the cell draws him through its own cut-out.
        auto* ov = instance_create<obj_we_we_locom>(x, y, depth + 1);
        ov->sprite_index = sprite_index;
        ov->drawn_by_owner = true;
        car_play(*ov, "character_racing", 0);
        obj_we_we = ov->id;
    } else if (n == 1) {
        if (auto* ov = instance_get_as<obj_we_we_locom>(obj_we_we)) ov->horn_release();
        sndPlay("games/mg_passagers/sound/railway_noise", true);
        alarm[2] = 10;
        const double end_x = view_right() + 150;
        // One speed for all, with equal start and end factors, lets the coupled vehicles keep
        // their spacing.
        with<obj_inf_sborka_el>([&](obj_inf_sborka_el& e) {
            e.image_speed = 1;
            e.leave(end_x, e.y, 10, 100, 100);
        });
    } else if (n == 2) {
        double sx, sy;
        if (bone_world(*this, "smoke", sx, sy)) instance_create<obj_locom_smoke>(sx, sy, depth + 1);
        // Puffs per second follow the animation speed: 5 gives 6 puffs, an alarm of 10 at a room
        // speed of 60. The lower bound of 1 also prevents a division by zero at speed 0.
        const double per_second = std::clamp(std::abs(std::round(image_speed * 1.2)), 1.0, 15.0);
        alarm[2] = static_cast<int>(std::ceil(room_speed / per_second));
    }
}

void obj_inf_sborka_el::on_draw() {
    begin_column_cutout();
    // Drawn before the body, so the cab covers the driver, and inside the same cut-out.
    if (Instance* ov = instance_get(obj_we_we)) ov->draw_self();
    draw_self();
    end_column_cutout();
}

void obj_inf_sborka_el::on_mt_press(int) {
    md = true;
    // The other cells refuse presses until the release, so one cell is held at a time.
    with<obj_inf_sborka_el>([&](obj_inf_sborka_el& e) {
        if (&e != this) e.mt_enable = false;
    });
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
    // A neighbour still snapping would pull the column against the finger.
    each_in_column(line, [](obj_inf_sborka_el& e) { e.rovnat = false; });
    instance_destroy_all<obj_hand>();
}

void obj_inf_sborka_el::on_mt_global_release(int) { event_user(*this, 15); }

void obj_inf_sborka_el::on_user(int n) {
    // A cell that is not held ignores the release.
    if (n != 15 || !md) return;
    md = false;
    auto* ctrl = controller();
    const bool played = ctrl && ctrl->play_pressed;
    with<obj_inf_sborka_el>([&](obj_inf_sborka_el& e) { e.mt_enable = !played; });

    // Cleared across the column so that a single cell goes on writing the choice in its step.
    each_in_column(line, [](obj_inf_sborka_el& e) { e.active = false; });
    obj_inf_sborka_el* n_el = sborka_nearest(line);
    if (!n_el) return;
    if (ctrl && n_el->name_trans != train_choice(line)) {
        const auto& a = ctrl->anal_train_chose;
        // The Play hint is armed by the first change in any column, so the flags are tested before
        // this column's is set.
        if (num_equal(assembly_guide_flag(), 0) && a[0] == 0 && a[1] == 0 && a[2] == 0)
            if (Instance* h = instance_get(ctrl->helper)) h->alarm[7] = 4 * room_speed;
        ctrl->anal_train_chose[static_cast<size_t>(line)] = 1;
    }
    train_choice_set(line, n_el->name_trans);
    n_el->rovnat = n_el->active = true;
}

void obj_inf_sborka_el::leave(double tx, double ty, double speed, double from, double to) {
    straight_path_start(*this, end_path, tx, ty, speed, from, to);
}

void obj_inf_sborka_el::on_path_end() { instance_destroy(this); }

void obj_inf_sborka_el::on_cleanup() {
    straight_path_free(end_path);
    // The overlay belongs to its cell and goes with it.
    if (Instance* ov = instance_get(obj_we_we)) instance_destroy(ov);
}
