/*
 * Shows a cloud over a seat and lets the passenger out when it is tapped. Alarms load the logo and
 * start the growth, the step grows the cloud or, after a tap, fades it until it destroys itself.
 * The tap empties the seat's record in the controller and creates the walking passenger from it.
 */
#include "trains/assembly_ride/obj_seat_cloud.h"

#include <cmath>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/obj_passenger.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_seats.h"
#include "trains/assembly_ride/ride_world.h"

namespace {
constexpr double full_size = 0.4;
}

void obj_vagons_oblachko::on_create() {
    mtObj::on_create();
    size = 0;
    image_yscale = 0; // no height: neither seen nor touched until it grows
    alarm[0] = 1;
    // A random delay keeps the clouds from popping up all at once.
    alarm[1] = irandom_range(2, 15);
}

void obj_vagons_oblachko::on_alarm(int n) {
    if (n == 0) {
        const std::string t = std::to_string(ride_ctrl() ? ride_ctrl()->build : 0);
        st_spr = load_sprite("st_logo_" + t, "games/mg_passagers/st_logo_" + t + ".png");
    }
    if (n == 1) growing = true;
}

void obj_vagons_oblachko::on_step() {
    if (md) {
        image_alpha *= 0.7;
        // Multiplying by 0.7 only approaches zero, so the end is found by a tolerant comparison.
        if (num_equal(image_alpha, 0)) instance_destroy(this);
        return;
    }
    if (!growing || num_equal(size, full_size)) return;
    // A fifth of the remaining way per step: 0.08, then 0.144. The line below snaps to the full
    // size, as easing alone would not arrive there.
    size += 0.2 * (full_size - size);
    if (num_equal(size, full_size)) size = full_size;
    // Keeps the cloud mirrored if it was; the logo is drawn with the absolute scale and so is
    // never mirrored.
    const double side = image_xscale < 0 ? -1 : 1;
    image_xscale = side * size;
    image_yscale = size;
}

void obj_vagons_oblachko::on_draw() {
    if (image_yscale == 0) return;
    if (sprite_exists(sprite_index)) draw_self();
    if (sprite_exists(st_spr))
        draw_sprite_ext(st_spr, 0, x, y, std::fabs(image_xscale), image_yscale, 0, c_white, image_alpha);
}

void obj_vagons_oblachko::on_mt_press(int) { tap(); }

void obj_vagons_oblachko::tap() {
    obj_helper_vagons_controller* hints = ride_hints();
    // In the tutorial the clouds wait for the first unloading hint.
    if (md || (hints && !hints->visadili && !instance_exists<obj_hand>())) return;
    // Set before anything else, so a second tap during the fade cannot let out another passenger.
    md = true;
    sndPlay("games/mg_passagers/sound/bubble_disappearance");
    obj_vagon* wagon = pasagir_pos_get_vagon(cl_pos);
    if (hints && wagon) {
        const double wx = std::round(wagon->x), wy = std::round(wagon->y);
        // Removes the first hint entry within 10 of the wagon on both axes. The loop must stop
        // there, because erasing invalidates the iterator.
        for (auto it = hints->ds_obl.begin(); it != hints->ds_obl.end(); ++it)
            if (std::fabs((*it)[0] - wx) <= 10 && std::fabs((*it)[1] - wy) <= 10) {
                hints->ds_obl.erase(it);
                break;
            }
    }
    obj_vagons_controller* ctrl = ride_ctrl();
    // A cloud left over a seat that has emptied since only fades: nobody is there to let out.
    if (!ctrl || !wagon || seat_is_free(cl_pos)) return;
    SeatRecord& rec = ctrl->ds_cleliki[static_cast<size_t>(cl_pos)];
    // rec refers to the seat's entry itself, so the passenger must be made before the entry is
    // cleared.
    make_exit_passenger(wagon->x, wagon->y, rec[0], rec[1]);
    rec = seat_free_record;
    // Raised after the record is freed, so the controller sees the seat as empty.
    event_user(*ctrl, 1);
}
