/*
 * Carries the painting stage from the sprayer's arrival to the car's departure. One step after
 * creation the set-up builds the hose and the bulbs and starts the flight in. The sprayer then
 * waits until start_to_seam is called, and from there on_path_end chains the legs: to the seam,
 * along it, and out of view. All legs share leg_path, and active hides the slot and the bulb bar
 * once painting has begun.
 */
#include "trains/driving_welding/welding/obj_w_pulver.h"

#include <vector>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/banner_keepout.h"
#include "shell/snd_play.h"
#include "trains/driving_welding/welding/obj_w_bulb.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"
#include "trains/driving_welding/welding/obj_w_dm.h"
#include "trains/driving_welding/welding/obj_w_trans.h"
#include "trains/driving_welding/welding/tool_common.h"
#include "trains/driving_welding/welding/tool_parts.h"
#include "trains/driving_welding/welding/vehicle_tables.h"

void obj_w_pulver::on_create() {
    slot_spr = load_sprite("spr_bulb_slot", "games/trains/welding/bulb_slot.png");
    sprite_index = load_sprite("spr_pulver", "games/trains/welding/instruments/painting.json");
    w_set_anim(*this, "idle");
    if (user_data_get().first_run_tutor_welding == 1) alarm[1] = 1;
    // The set-up waits one step, so a true_color assigned right after creation is in place when
    // the skeleton is tinted.
    alarm[0] = 1;
}

void obj_w_pulver::on_alarm(int n) {
    if (n == 0) event_user(*this, 0);
    if (n == 1) voicePlay("trains/help/ph_light_tutor_auto_repair_color");
}

// With bulb_gap at 150, three bulbs stand 64, 214 and 364 px below the view top in banner zones 0
// and 3, and at 160, 310 and 460 otherwise.
double obj_w_pulver::first_bulb_y() const {
    const int zone = get_banner_pos();
    return global.view_y + (zone == 0 || zone == 3 ? 64 : 160);
}

void obj_w_pulver::on_user(int n) {
    if (n != 0) return;
    hose = make_hose<obj_w_hose_pulver>(*this)->id;
    load_sprite("spr_bulb_white", "games/trains/welding/white_colour.png");
    load_sprite("spr_bulb", "games/trains/welding/bulb.png");
    load_sprite("spr_bulb_mask", "games/trains/welding/bulb_mask.png");
    if (SkeletonInstance* s = skeleton())
        for (const char* slot : {"color1", "color_top_1", "jet_0"})
            s->set_slot_colour(slot, true_color, 1);
    std::vector<int> colours;
    if (obj_w_ctrl* c = w_ctrl()) {
        const auto rows = scr_get_trans_cloud_pos_and_color(c->transport);
        // Column 3 of the vehicle's row is the number of its colour combination.
        for (const auto& v : scr_get_trans_color_combination(rows.at(size_t(c->ind)).at(3).get<int>()))
            colours.push_back(v.get<int>());
    }
    // Shuffled, so the right bulb has no fixed place in the bar.
    array_shuffle(colours);
    for (size_t i = 0; i < colours.size(); ++i) {
        auto* b = instance_create<obj_w_bulb>(global.view_x + bar_column,
                                              first_bulb_y() + bulb_gap * double(i), -100);
        b->my_color = colours[i];
        b->image_blend = colours[i];
    }
    tool_path(*this, leg_path, global.view_x2 - 100, y, 50, 50);
    leg = Leg::fly_in;
}

void obj_w_pulver::start_to_seam() {
    // Set before the controller test: the bar and the slot disappear even if no flight can start.
    active = true;
    obj_w_ctrl* c = w_ctrl();
    if (!c) return;
    // Aims 150 px right of and 30 px above seam point 3, the end from which the pass begins.
    tool_path(*this, leg_path, path_get_point_x(c->svar_path, 3) + 150,
              path_get_point_y(c->svar_path, 3) - 30, 40);
    leg = Leg::to_seam;
}

void obj_w_pulver::on_path_end() {
    obj_w_ctrl* c = w_ctrl();
    switch (leg) {
    case Leg::to_seam: {
        tool_path_free(*this, leg_path);
        if (c) {
            // Works on a copy, since reversing the path itself would turn the controller's seam
            // round for its other users. The copy belongs to leg_path and is freed with it.
            leg_path = path_duplicate(c->svar_path);
            path_reverse(leg_path);
            // The last argument is false, so the path is run relative to where the sprayer stands
            // and the offset of 150 and -30 is kept along the seam.
            path_start(*this, leg_path, 60, 0, false);
        }
        leg = Leg::pass;
        w_set_anim(*this, "action");
        w_sfx(4);
        if (obj_w_dm* dm = w_dm()) {
            dm->free_reveal(true);
            // No branch of the helper's on_step matches this stage, so it restarts no hint during
            // the pass.
            dm->repair_stage = "pulver";
        }
        break;
    }
    case Leg::pass:
        w_set_anim(*this, "idle");
        w_sfx(0);
        painted = true;
        tool_path(*this, leg_path, global.view_x2 + 100, (global.view_y + global.game_height) / 2, 50, 50);
        leg = Leg::leave;
        break;
    case Leg::leave:
        leg = Leg::none;
        if (c) {
            // The car starts only after the sprayer has left the view.
            if (auto* t = instance_get_as<obj_w_trans>(c->car)) t->resume();
            sndPlay(get_snd_engine_car(c->transport));
        }
        instance_destroy(this);
        break;
    // The flight in ends here; the sprayer then stands still until start_to_seam.
    default:
        leg = Leg::none;
        break;
    }
}

void obj_w_pulver::on_draw() {
    if (auto* h = instance_get_as<obj_w_hose>(hose)) h->draw_hose();
    draw_self();
    if (active) return;
    draw_sprite(slot_spr, 0, slot_x(), slot_y());
    draw_set_colour(0x000000);
    draw_set_alpha(0.5);
    draw_rectangle(global.view_x, global.view_y, global.view_x + bar_w, global.view_y + global.game_height,
                   false);
    // Alpha and colour are shared drawing state and would otherwise tint what is drawn next.
    draw_set_alpha(1);
    draw_set_colour(0xFFFFFF);
}

void obj_w_pulver::on_destroy() { tool_path_free(*this, leg_path); }
