/*
 * Times the ride's hints through four alarms, whose handlers mostly set the next alarm themselves.
 * At a station alarm 0 gives the tutorial's boarding demonstration while it is still due and
 * otherwise passes to alarm 3, whose idle hint sets alarm 0 again. Alarm 1 drives the gas hint and
 * alarm 2 the horn hint, which can also bring the gas hint forward. The flags set in on_create
 * decide which tutorial steps are still due; outside the tutorial they start as already done.
 */
#include "trains/assembly_ride/ride_hints.h"

#include <cmath>
#include <stdexcept>

#include "core/global.h"
#include "core/user_data.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/obj_dlg.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_passenger.h"
#include "trains/assembly_ride/obj_pedal.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_hints_hands.h"
#include "trains/assembly_ride/ride_seats.h"
#include "trains/assembly_ride/ride_world.h"

namespace {
const std::string voices = "trains/games/inf_game/";

// The wagon positions of the free seats, in seat order.
std::vector<std::array<double, 2>> free_seat_places() {
    std::vector<std::array<double, 2>> out;
    // A wagon with both seats free is listed twice with the same position, so a random pick leans
    // towards emptier wagons.
    for (int s = 0; s < 4; ++s)
        if (seat_is_free(s))
            if (obj_vagon* w = pasagir_pos_get_vagon(s)) out.push_back({w->x, w->y});
    return out;
}

// Unlike the list in station_hint, this leaves out waiting passengers whose touches are switched
// off.
std::vector<obj_chell*> touchable_passengers() {
    std::vector<obj_chell*> out;
    with<obj_chell>([&](obj_chell& p) {
        if (p.type == "def" && p.mt_enable) out.push_back(&p);
    });
    return out;
}

// The vector must not be empty, as the index is drawn from 0 to size - 1. The result refers into
// the vector and lasts no longer than it.
template <class T> const T& pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(irandom(static_cast<int>(v.size()) - 1))];
}

// A list with fewer than two entries counts as the flag not being set.
bool tutorial_flag() {
    const auto& t = user_data_get().pass_tutor;
    return t.size() > 1 && t[1] == 1;
}
} // namespace

void obj_helper_vagons_controller::on_create() {
    obj_vagons_controller* c = ride_ctrl();
    tutorial = c && c->tutorial == 1;
    // One value serves all five: false in the tutorial, so each step is still due, and true
    // otherwise. Without a controller the ride counts as no tutorial.
    posadili = visadili = uskorili = posignalil = completed_gas_help = !tutorial;
    first_tros_helper = false;
    we_we_need_help = true;
    we_we_delay = 8;
    station_counter = 0;
    tunnel_ind = 3;
    alarm[2] = 20;
}

void obj_helper_vagons_controller::on_alarm(int n) {
    if (n == 0) station_hint();
    if (n == 3) idle_station_hint();
    if (n == 1) gas_hint();
    if (n == 2) horn_hint();
}

void obj_helper_vagons_controller::on_user(int n) {
    if (n == 0) stop_voice(sfx);
}

void obj_helper_vagons_controller::station_hint() {
    // A child already dragging a passenger needs no boarding demonstration (and the
    // demonstration must not take the touches from under the finger).
    bool held = false;
    // lt_md marks a passenger carried by the demonstration hand, which must not be taken for the
    // child's own drag.
    with<obj_chell>([&](obj_chell& p) { held = held || (p.md && !p.lt_md); });
    if (held) posadili = true;
    if (posadili) {
        alarm[3] = visadili ? 15 : 40;
        return;
    }
    // The tutorial's boarding demonstration: a passenger is carried into a wagon.
    std::vector<std::array<double, 2>> places;
    std::vector<obj_chell*> passengers;
    try {
        with<obj_chell>([&](obj_chell& p) {
            if (p.type != "def") return;
            // Touches go off for the waiting passengers while the hand carries one; the hand
            // switches them on again when its path ends or it is destroyed.
            p.mt_enable = false;
            passengers.push_back(&p);
        });
        places = free_seat_places();
        // Both lists must have entries before pick and the random index below are used.
        if (places.empty() || passengers.empty()) throw std::runtime_error("no free seat or no passenger");
    } catch (const std::exception& e) {
        ride_fail("catch_obj_helper_vagons_controller_alarm0_//1", e.what());
        return;
    }
    try {
        obj_chell* p = pick(passengers);
        auto* hand = instance_create<obj_helper_drug_chell_inf>(p->x, p->y, -999);
        // Filled in after creation, which is early enough: the hand reads its passenger and target
        // only once it has faded in.
        hand->my_chel = p->id;
        // Aims at one of the first two free places in seat order: with four places the index is 0
        // or 1, with a single place it is 0.
        hand->targ_point =
            places[static_cast<size_t>(irandom(std::min<int>(2, static_cast<int>(places.size())) - 1))];
        posadili = true;
    } catch (const std::exception& e) {
        ride_fail("catch_obj_helper_vagons_controller_alarm0_//2", e.what());
    }
}

// Boarding goes first: unloading is hinted only when no free seat is left. With a free seat but
// nobody to drag, nothing is shown and only the alarm is set again.
void obj_helper_vagons_controller::idle_station_hint() {
    const auto passengers = touchable_passengers();
    const auto places = free_seat_places();
    if (!places.empty()) {
        if (!passengers.empty()) {
            const obj_chell* p = pick(passengers);
            const auto& to = pick(places);
            helper_ac_dnd(p->x, p->y, to[0], to[1]);
            sfx = ride_voice(voices + "ph_light_tutor_loading_" + std::to_string(irandom_range(1, 2)));
        }
    } else if (!ds_obl.empty()) {
        // A copy, so the anchor stays valid even if the press below changes ds_obl.
        const auto anchor = pick(ds_obl);
        helper_click(anchor[0], anchor[1]);
        if (!visadili) {
            // The tutorial's first unloading hint lets the passenger out by itself.
            with<obj_vagon>([&](obj_vagon& w) {
                if (!w.is_main() && point_distance(w.x, w.y, anchor[0], anchor[1]) <= 15) w.on_mt_press(0);
            });
            visadili = true;
        }
        sfx = ride_voice(voices + "ph_light_tutor_unloading_" + std::to_string(irandom_range(1, 3)));
    }
    alarm[0] = ride_idle_frames();
}

void obj_helper_vagons_controller::gas_hint() {
    // Set before the early returns, so the hint keeps trying whatever stops it this time.
    alarm[1] = ride_idle_frames();
    obj_vagons_controller* c = ride_ctrl();
    obj_pedal* pedal = ride_pedal();
    if (!c || !pedal) return;
    // A train already asked to go faster than 1 needs no gas hint, unless the tutorial's push of
    // the knob is still due.
    if (c->need_speed > 1 && completed_gas_help) return;
    bool waiting = false;
    with<obj_chell>([&](obj_chell& p) {
        waiting =
            waiting || (p.type == "def" && p.x >= global.view_x && p.x <= global.view_x + global.game_width);
    });
    if (waiting) return;
    // The horn demonstration is still running; try again sooner than the idle time.
    if (obj_we_we_tros* h = ride_handle(); h && h->helper_active) {
        alarm[1] = ride_frames(4);
        return;
    }
    // The first tutorial hint goes ahead on a disabled pedal even while a dialogue is open. In
    // other cases an open dialogue holds the hint back.
    if (!pedal->mt_enable && !uskorili) {
        uskorili = true;
    } else if (instance_exists<obj_dlg>()) {
        return;
    }
    instance_create<obj_helper_speed_up_inf>(pedal->x, pedal->y, pedal->depth - 1);
}

void obj_helper_vagons_controller::horn_demo(const char* voice) {
    obj_we_we_tros* h = ride_handle();
    if (!h) return;
    // The flags go up before the press, because the press itself lowers helper_active when it is
    // refused.
    h->helper_active = true;
    h->draw_hand = true;
    h->on_mt_press(0);
    // A refused pull clears the flag itself; then no hand is shown either.
    if (!h->helper_active) h->draw_hand = false;
    h->alarm[1] = 45;
    ride_voice(voices + voice);
}

// Outside the tutorial the horn is demonstrated once. In the tutorial the first call only speaks,
// and later calls demonstrate the pull when the train is moving and nothing else is in the way.
void obj_helper_vagons_controller::horn_hint() {
    if (!tutorial) {
        if (first_tros_helper) return;
        // The pull would be refused under a finger on the knob or the handle: wait for it to go.
        obj_pedal* pedal = ride_pedal();
        obj_we_we_tros* h = ride_handle();
        if ((pedal && pedal->md) || (h && h->md)) {
            alarm[2] = ride_frames(4);
            return;
        }
        horn_demo("ph_light_tutor_beep");
        first_tros_helper = true;
        return;
    }
    if (!posignalil) {
        ride_voice(voices + "ph_light_tutor_drive");
        alarm[2] = ride_frames(3);
        posignalil = true;
        return;
    }
    // Returning without setting the alarm ends the chain once a second station has been reached.
    if (!we_we_need_help || station_counter > 1) return;
    obj_vagons_controller* c = ride_ctrl();
    obj_pedal* pedal = ride_pedal();
    bool pulling = false;
    with<obj_we_we_locom>([&](obj_we_we_locom& o) {
        // An animation with "action" in its name means the locomotive is still busy with a pull,
        // so the hint waits.
        pulling = pulling || car_animation(o).find("action") != std::string::npos;
    });
    if (pulling) {
        alarm[2] = ride_frames(1);
        return;
    }
    if (pedal && pedal->md) {
        alarm[2] = ride_frames(4);
        return;
    }
    if (c && num_equal(c->speed_move, 0)) {
        alarm[2] = ride_frames(we_we_delay);
        return;
    }
    obj_we_we_tros* h = ride_handle();
    // At a station the handle is out of reach, so the demonstration is skipped. A missing handle
    // passes this test, but horn_demo then does nothing.
    if (!(h && h->loc_in_vokzal)) {
        if (ride_voice_playing(voices + "ph_light_tutor_move")) {
            alarm[2] = ride_frames(1);
            return;
        }
        horn_demo(tutorial_flag() ? "ph_light_tutor_auto_beep" : "ph_light_tutor_beep");
        // A knob more than 350 pixels short of the view's right edge counts as low gas, so the gas
        // hint follows soon.
        if (pedal && pedal->x < ride_view_right() - 350) alarm[1] = ride_frames(3);
    }
    // Repeats only between the first and second stations; before the first, obj_bg_el::arrive sets
    // this alarm again.
    if (station_counter == 1) alarm[2] = ride_frames(8);
}
