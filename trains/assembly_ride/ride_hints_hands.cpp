/*
 * Animates the two hands that act out a hint. The boarding hand fades in, presses a passenger,
 * moves along the same straight path as the passenger, releases at the path's end and fades out.
 * The gas hand slides right for 30 frames, in the tutorial taking the pedal's knob along, and then
 * gives the pedal back to the child. Both work on the real passenger and pedal, so their endings
 * must restore the touch state.
 */
#include "trains/assembly_ride/ride_hints_hands.h"

#include <algorithm>

#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_passenger.h"
#include "trains/assembly_ride/obj_pedal.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_world.h"
#include "trains/assembly_ride/straight_path.h"

namespace {
constexpr double open_scale = 0.8 / 1.4; // the camera is zoomed in at a station
constexpr double pressing_scale = 0.5;
constexpr double carry_speed = 15;

// Passengers with lt_md set are left out; otherwise the boarding hand would take its own passenger
// for the child's and destroy itself.
bool finger_holds_passenger() {
    bool held = false;
    with<obj_chell>([&](obj_chell& p) { held = held || (p.md && !p.lt_md); });
    return held;
}
} // namespace

void obj_helper_drug_chell_inf::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_index = 0;
    image_alpha = 0;
    image_xscale = image_yscale = open_scale;
    depth = -999;
}

void obj_helper_drug_chell_inf::on_step() {
    // The child's own drag ends the demonstration at any phase; on_cleanup then frees the path and
    // restores the touches.
    if (finger_holds_passenger()) {
        instance_destroy(this);
        return;
    }
    if (phase == 0) {
        // Steps of 0.05 make the fade last about 20 frames.
        image_alpha = std::min(1.0, image_alpha + 0.05);
        if (image_alpha < 1) return;
        phase = 1;
        image_index = 1;
        image_xscale = image_yscale = pressing_scale;
        // Hand and passenger get separate paths with the same target and speed, which keeps them
        // together.
        straight_path_start(*this, own_path, targ_point[0], targ_point[1], carry_speed, 100, 10);
        if (auto* p = instance_get_as<obj_chell>(my_chel)) {
            // Picked up as a finger would, then carried along the hand's way.
            p->mt_mouse_x = p->x;
            p->mt_mouse_y = p->y;
            p->on_mt_press(0);
            // md is set only if the press was accepted; after a refusal the hand travels alone.
            // Swapping md for lt_md marks the drag as the hand's and not a finger's.
            if (p->md) {
                p->md = false;
                p->lt_md = true;
                straight_path_start(*p, p->path, targ_point[0], targ_point[1], carry_speed, 100, 10);
            }
        }
        ride_voice("trains/games/inf_game/ph_light_tutor_auto_loading");
    } else if (phase == 2) {
        image_alpha = std::max(0.0, image_alpha - 0.05);
        if (image_alpha <= 0) instance_destroy(this);
    }
}

void obj_helper_drug_chell_inf::on_path_end() {
    straight_path_free(own_path);
    // The lt_md test skips a passenger who was never picked up. For a carried one the path goes
    // first, then the release is handled as if a finger had lifted.
    if (auto* p = instance_get_as<obj_chell>(my_chel); p && p->lt_md) {
        straight_path_free(p->path);
        p->on_mt_global_release(0);
    }
    with<obj_chell>([](obj_chell& p) {
        if (p.type == "def") p.mt_enable = true;
    });
    phase = 2;
    image_index = 0;
    image_xscale = image_yscale = open_scale;
}

void obj_helper_drug_chell_inf::on_draw_end() {
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, 0xFFFFFF, image_alpha);
}

void obj_helper_drug_chell_inf::on_cleanup() {
    straight_path_free(own_path);
    // However the demonstration ends, the platform takes touches again.
    with<obj_chell>([](obj_chell& p) {
        if (p.type == "def") p.mt_enable = true;
    });
}

void obj_helper_speed_up_inf::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_index = 0;
    image_xscale = image_yscale = 0.8;
    image_alpha = 1;
    obj_we_we_tros* h = ride_handle();
    if (h && h->md) ride_release_finger(*h);
    // The closing drive voice is not talked over. Otherwise the knob's distance from the right
    // edge picks the voice, with the same 350 pixels as in horn_hint.
    if (!ride_voice_playing("trains/games/inf_game/ph_light_tutor_drive_finish")) {
        obj_pedal* p = ride_pedal();
        const bool low = p && p->x < ride_view_right() - 350;
        ride_voice(low ? "trains/games/inf_game/ph_light_tutor_move"
                       : "trains/games/inf_game/ph_light_tutor_move_max");
    }
}

void obj_helper_speed_up_inf::on_step() {
    obj_pedal* p = ride_pedal();
    obj_helper_vagons_controller* hints = ride_hints();
    x += 2;
    // 30 frames at 2 pixels move the hand 60 pixels; the knob moves as far but stops at its right
    // end.
    ++moved;
    // The tutorial's first gas hint pushes the knob along with it.
    if (p && hints && !hints->completed_gas_help) p->x = std::min(p->right(), p->x + 2);
    if (moved < 30) return;
    if (p) {
        ride_release_finger(*p);
        p->mt_enable = true;
    }
    // From now on the hand no longer pushes the knob, and gas_hint stays quiet above speed 1.
    if (hints) hints->completed_gas_help = true;
    instance_destroy(this);
}

void obj_helper_speed_up_inf::on_draw_end() {
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, 0xFFFFFF, image_alpha);
}
