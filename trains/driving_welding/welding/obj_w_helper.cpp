/*
 * Runs the hint hands and voice lines of the welding game from alarms. A first run starts with the
 * welder demo, other runs with a countdown to the welder hint. A demo works by setting flags on
 * the tool or pressing the bulb, while a hint starts a dragging hand and arms itself again. When a
 * hint's hand has gone, on_step restarts the countdown of the stage named by the crack object.
 */
#include "trains/driving_welding/welding/obj_w_helper.h"

#include <cmath>

#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/world.h"
#include "services/banner_keepout.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/driving_welding/welding/obj_w_bulb.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"
#include "trains/driving_welding/welding/obj_w_dm.h"
#include "trains/driving_welding/welding/obj_w_grinder.h"
#include "trains/driving_welding/welding/obj_w_pulver.h"
#include "trains/driving_welding/welding/obj_w_svarka.h"
#include "trains/driving_welding/welding/tool_common.h"

namespace {
// Places the hand 90 px above the crack's origin; null without a crack object, so a caller that
// uses the pointer has to test it.
obj_w_helper_pointer* pointer_over_crack(double depth) {
    obj_w_dm* dm = w_dm();
    if (!dm) return nullptr;
    return instance_create<obj_w_helper_pointer>(dm->x, dm->y - 90, depth);
}
} // namespace

void obj_w_helper::on_create() {
    auto_tutor = user_data_get().first_run_tutor_welding == 1;
    if (auto_tutor) {
        pointer_over_crack(-3);
        alarm[0] = w_secs(4);
    } else {
        alarm[1] = w_secs(first_helper_without_auto);
    }
}

void obj_w_helper::on_step() {
    // The wait starts again only when the hint's hand is gone, so the 9 s count from the end of
    // the gesture and not from its start.
    if (!check_alarm_helper || instance_exists<obj_hand>()) return;
    obj_w_dm* dm = w_dm();
    // Without a crack object the stage is empty: no alarm is restarted, but the flag is still
    // cleared.
    const std::string stage = dm ? dm->repair_stage : "";
    if (stage == "svarka") alarm[1] = w_secs(other_helper_without_auto);
    if (stage == "grinder") alarm[3] = w_secs(other_helper_without_auto);
    if (stage == "pult") alarm[5] = w_secs(other_helper_without_auto);
    check_alarm_helper = false;
}

void obj_w_helper::on_alarm(int n) {
    obj_w_ctrl* c = w_ctrl();
    obj_w_dm* dm = w_dm();
    if (n == 0) {
        auto* w = instance_find<obj_w_svarka>();
        // lt_perehvatil is set by the first press or by the end of the demo, and either one rules
        // the demo out.
        if (!w || w->lt_perehvatil) return;
        // Only a request: the welder's on_draw fades its hand in and then starts the movement with
        // its user event 2.
        w->lt_start_hand = true;
        voicePlay("trains/help/ph_light_tutor_auto_repair_weld");
    } else if (n == 1) {
        auto* w = instance_find<obj_w_svarka>();
        if (!w) return;
        // Armed before the md test, so a hint that falls due while the welder is held is tried
        // again 9 s later.
        alarm[1] = w_secs(other_helper_without_auto);
        // Set even when no hand is shown; from here on w_hint_wait returns 9 instead of 7 for this
        // stage.
        first_helper[0] = 1;
        if (w->md || !c) return;
        const int end = w_nearer_seam_end(w->x, w->y);
        helper_dnd(w->x + w->otstup_x, w->y + w->otstup_y, path_get_point_x(c->svar_path, end),
                   path_get_point_y(c->svar_path, end));
        voicePlay("trains/help/ph_light_tutor_repair_weld");
        // This pointer bobs and removes itself through its own alarm 1 after 2 s, unlike the
        // first-run one, which gets no such alarm here.
        if (auto* p = pointer_over_crack(-500)) {
            p->pointer_anim = true;
            p->alarm[1] = w_secs(2);
        }
        check_alarm_helper = true;
    } else if (n == 2) {
        auto* g = instance_find<obj_w_grinder>();
        if (!g || g->lt_perehvatil) return;
        g->hand_drag_draw = true;
        voicePlay("trains/help/ph_light_tutor_auto_repair_polish");
    } else if (n == 3) {
        auto* g = instance_find<obj_w_grinder>();
        if (!g) return;
        alarm[3] = w_secs(other_helper_without_auto);
        first_helper[1] = 1;
        if (g->md || !dm) return;
        helper_dnd(g->x, g->y, dm->x, dm->y);
        voicePlay("trains/help/ph_light_tutor_repair_polish");
        check_alarm_helper = true;
    } else if (n == 4) {
        auto* p = instance_find<obj_w_pulver>();
        if (!p) return;
        // One bulb already taken is enough to cancel the demo.
        bool taken = false;
        with<obj_w_bulb>([&](obj_w_bulb& b) { taken = taken || b.lt_perehvatil; });
        if (taken) return;
        with<obj_w_bulb>([&](obj_w_bulb& b) {
            // target_id_bulb lets a single bulb through, even if two have the right colour.
            if (b.my_color != p->true_color || target_id_bulb != noone) return;
            helper_dnd(b.x, b.y, p->slot_x() - 100, p->slot_y());
            target_id_bulb = b.id;
            // Set before the press, so the bulb's press handler already sees the flag.
            b.lt_helper_press = true;
            b.on_mt_press(0);
        });
    } else if (n == 5) {
        auto* p = instance_find<obj_w_pulver>();
        // With no bulbs left the alarm is not armed again and the bulb hint ends.
        if (!p || !instance_exists<obj_w_bulb>()) return;
        alarm[5] = w_secs(other_helper_without_auto);
        first_helper[2] = 1;
        bool done = false;
        with<obj_w_bulb>([&](obj_w_bulb& b) {
            // The loop visits every bulb and can't be broken off, so done makes the remaining
            // visits do nothing and at most one hand starts.
            if (done) return;
            if (b.md) {
                done = true;
                return;
            }
            if (b.my_color != p->true_color) return;
            done = true;
            voicePlay("trains/help/ph_light_tutor_repair_color");
            helper_dnd(b.x, b.y, p->slot_x(), p->slot_y());
            check_alarm_helper = true;
        });
    }
}

void obj_w_helper_pointer::on_create() {
    sprite_index = load_sprite("hand_for_point", "games/trains/spr_hand_point.png");
    // Placing waits a step, and can_draw keeps the hand hidden until then.
    alarm[0] = 1;
}

void obj_w_helper_pointer::on_alarm(int n) {
    if (n == 1) {
        instance_destroy(this);
        return;
    }
    if (n != 0) return;
    if (get_banner_pos() == 1) {
        image_angle = 180;
        // From 90 px above the crack the hand moves to 90 px below it (-90 + 180).
        y += 180;
    }
    // Stored after the banner shift, because the bobbing swings around this place.
    start_x = x;
    start_y = y;
    can_draw = true;
}

void obj_w_helper_pointer::on_draw() {
    if (!can_draw) return;
    alpha += (1 - alpha) * 0.1;
    if (pointer_anim) {
        y += 2 * dir;
        // Steps of 2 px from 0 first exceed 10 at 12, so the hand swings 12 px to either side of
        // start_y.
        if (std::fabs(y - start_y) > 10) dir = -dir;
    } else {
        x = start_x;
        y = start_y;
    }
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, image_angle, 0xFFFFFF, alpha);
}
