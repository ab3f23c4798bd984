#pragma once
// The whole game on the stand-in pack, launched as a returning player with a chosen user record,
// taken straight from the menu into the passenger ride; helpers to read the ride's state.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "engine/io/save_area.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_snd.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"
#include "trains/assembly_ride/obj_passenger.h"
#include "trains/assembly_ride/obj_pedal.h"
#include "trains/assembly_ride/obj_seat_cloud.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_seats.h"
#include "trains/assembly_ride/ride_segment.h"
#include "trains/assembly_ride/ride_world.h"
#include "trains/assembly_ride/train_choice.h"

// The ride tutorial still to come (1) or done (0).
inline std::string ride_record(int tutorial) {
    return R"({"pass_tutor":[0,)" + std::to_string(tutorial) + R"(],"tutor_boarding":0,"tutor_drop":0})";
}

inline int secs(double s) { return static_cast<int>(s * room_speed); }

struct Ride {
    TestGame g;
    explicit Ride(int tutorial = 0, TestGameOptions opt = {.draw = false}, bool sound = true)
        : g(opt, returning_player_launch(ride_record(tutorial), sound)) {}

    // Into the ride with the train chosen (the assembly screen's hand-over).
    bool enter(const std::vector<std::string>& train = {"g30_locomotive_garage", "g17_racing",
                                                        "g24_racing"}) {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        train_choice_reset();
        for (size_t i = 0; i < train.size(); ++i)
            train_choice_set(static_cast<int>(i), train[i]);
        // As from the assembly screen, after the menu's pictures were freed on the way in.
        room_goto_ext(room_id("rm_wagons_mech"), -1, true);
        return g.run_until_room(room_id("rm_wagons_mech"), 60);
    }

    obj_vagons_controller* ctrl() { return ride_ctrl(); }
    obj_helper_vagons_controller* hints() { return ride_hints(); }
    obj_pedal* pedal() { return ride_pedal(); }
    obj_vagon* car(int i) { return instance_get_as<obj_vagon>(ctrl()->vagons.at(static_cast<size_t>(i))); }
    // The station the train heads for (or stands at).
    obj_bg_el* station() { return instance_get_as<obj_bg_el>(ctrl()->end_obj_progress); }
    std::vector<obj_chell*> waiting() {
        std::vector<obj_chell*> out;
        with<obj_chell>([&](obj_chell& p) {
            if (p.type == "def") out.push_back(&p);
        });
        return out;
    }
    // Pushes the knob to a place on its bar by a finger.
    void set_pedal(double x) {
        obj_pedal* p = pedal();
        g.press(0, p->x, p->y);
        g.frames(1);
        g.move(0, x, p->y);
        g.frames(1);
        g.release(0, x, p->y);
        g.frames(1);
    }
    // Runs until the train has stopped at the station it heads for.
    bool run_to_stop(int limit = 6000) {
        return g.run_until([&] { return station() && station()->cleaned; }, limit);
    }
    // Taps the first grown exit cloud that is not fading; false when there is none.
    bool tap_cloud() {
        obj_vagons_oblachko* c = nullptr;
        with<obj_vagons_oblachko>([&](obj_vagons_oblachko& k) {
            if (!c && !k.md && k.image_yscale > 0.3) c = &k;
        });
        if (!c) return false;
        g.touch(0, c->x, c->y);
        return true;
    }
    // Lets passengers out where the seats are full and drags every waiting passenger into a wagon
    // with a free seat; true once the station is done.
    bool board_all() {
        for (int guard = 0; guard < 400; ++guard) {
            if (waiting().empty()) break;
            obj_vagon* wagon = wagon_free_seat(*car(1)) >= 0   ? car(1)
                               : wagon_free_seat(*car(2)) >= 0 ? car(2)
                                                               : nullptr;
            obj_chell* p = nullptr;
            for (obj_chell* c : waiting())
                if (!p && !c->moving() && c->mt_enable) p = c;
            if (!wagon) {
                if (!tap_cloud()) g.frames(5);
                continue;
            }
            if (!p) {
                g.frames(5);
                continue;
            }
            const int id = p->id;
            drag(p, wagon->x, wagon->y);
            if (!g.run_until([&] { return !instance_exists(id) || !p->moving(); }, 300)) return false;
        }
        obj_bg_el* st = stopped();
        return st && g.run_until([&] { return st->spawned_next; }, 60);
    }
    // The station the train stands at, if any.
    obj_bg_el* stopped() {
        obj_bg_el* out = nullptr;
        with<obj_bg_el>([&](obj_bg_el& s) {
            if (s.is_station && s.cleaned && !out) out = &s;
        });
        return out;
    }
    // Waits for the departure (the pedal free again).
    bool wait_departure() {
        return g.run_until([&] { return pedal()->mt_enable && !pedal()->stop_run; }, 200);
    }
    // Serves the station the train heads for and drives off with the knob at the given place.
    bool serve_station(double knob_from_right = 200) {
        if (!run_to_stop() || !board_all() || !wait_departure()) return false;
        set_pedal(ride_view_right() - knob_from_right);
        return true;
    }
    // Drags a passenger to a point over `steps` frames and lifts the finger.
    void drag(obj_chell* p, double x1, double y1, int steps = 12) {
        g.drag(0, p->x, p->y - 30, x1, y1, steps);
    }
};

// The ride on a pack without one picture of every theme: `stem` + theme + ".png" ("bg_rails_"
// and "_0" for "bg_rails_0_0.png" ...).
struct RideWithout {
    PackWithout pack;
    Ride r;
    RideWithout(const std::string& stem, const std::string& tail)
        : pack{file(stem, 0, tail), file(stem, 1, tail), file(stem, 2, tail)} {}
    bool enter() {
        pack.use();
        return r.enter();
    }
    static std::string file(const std::string& stem, int theme, const std::string& tail) {
        return "games/mg_passagers/" + stem + std::to_string(theme) + tail + ".png";
    }
};
