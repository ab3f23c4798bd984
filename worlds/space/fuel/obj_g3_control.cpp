/*
 * Builds the fuelling scene and moves it through its stages. Creation places scenery, station, gun
 * and vehicle and starts a voice line that reports back with user event 4, which begins the
 * tutorial or arms the gun's hint. A seated gun sets alarm 1, which wakes station and pump, and
 * the full gauge sends event 1, which clears the tools away and opens the cap. The parts share the
 * tutorial flags through gas_globals().
 */
#include "worlds/space/fuel/obj_g3_control.h"

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/fuel/fuel_parts.h"
#include "worlds/space/scene/obj_space_action_controll.h"

GasGlobals& gas_globals() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // flags outlast a room. on_create therefore sets both again on each visit.
    static GasGlobals g;
    return g;
}

std::string gas_file(const std::string& name) { return "games/space/minigames/g3_fueling/" + name; }

namespace {
std::string suit_file(const std::string& name) { return gas_file("info_fuel_spacesuit/" + name); }

obj_empty* scenery(const std::string& key, const std::string& file, double x, double y, double depth) {
    return create_obj_sprite(key, file, x, y, depth);
}
} // namespace

void obj_g3_control::on_create() {
    auto& g = gas_globals();
    g.first_tutor = tutor_flag("tutor_gas") == 0;
    g.g3_tutorial_on = true;
    sound_session_open();
    const double cx = room_width / 2, cy = room_height / 2;
    if (auto* bg = instance_find<obj_bg>()) {
        bg->sprite_index = loadSprite("games/space/background/stage_1_moon.png", "spr_g3_bg");
        bg->image_xscale = bg->image_yscale = 1;
    }
    auto* platform = scenery("spr_g3_platform", gas_file("platforma.png"), cx + 100, cy + 280, -1);
    platform->image_xscale = platform->image_yscale = 0.85;
    scenery("spr_g3_sliv", suit_file("sliv.png"), cx + 10, cy - 42, -1);
    for (int i = 0; i < 3; ++i) {
        // The tanks stand 100 apart: for a room 1024 wide, at x = 392, 492 and 592. Each shadow is
        // placed from its tank's measured bottom, so it follows the picture's height.
        auto* tank = scenery("spr_g3_bak", suit_file("bak.png"), cx - 120 + 100 * i, cy + 133, -2);
        const double bottom = tank->bbox().bottom;
        scenery("spr_g3_bak_shadow", suit_file("shadow_bak.png"), tank->x, bottom - 5, -2);
    }
    scenery("spr_g3_baki", suit_file("baki.png"), 120, cy + 130, -1);
    event_user(*this, 5);
    event_user(*this, 2);
    auto* car = instance_create<obj_g3_machine>(345, 358, -9);
    event_user(*car, 0);
    fsnd_play(minigame_snd_name(), id, 4);
}

void obj_g3_control::on_user(int n) {
    if (n == 5) {
        auto* st = instance_create<obj_g3_station>(738, 196, -6);
        create_obj_sprite("spr_g3_shelf", gas_file("spr_g3_shelf_part.png"), st->x + 79.4, st->y + 119, -16);
        auto* pump = instance_create<obj_g3_pump>(767, 532, -10);
        pump->image_xscale = pump->image_yscale = 0.8;
    } else if (n == 2) {
        auto* gun = instance_create<obj_g3_gun>(833, 173, -11);
        // The default 65280 equals gas_fuel_colour, which a stroke demands before it animates the
        // hose.
        gun->gun_colour = propper_colour;
    } else if (n == 4) {
        if (gas_globals().first_tutor) {
            auto* t = instance_create<obj_g3_tutorial>(x, y);
            event_user(*t, 1);
        } else if (auto* gun = instance_find<obj_g3_gun>()) {
            gun->alarm[0] = space_seconds(global.help_timer);
        }
    } else if (n == 1) {
        // fade makes the pump dissolve and destroy itself in its end step. Stopping the alarm
        // keeps a hint from appearing meanwhile.
        if (auto* pump = instance_find<obj_g3_pump>()) {
            pump->fade = true;
            pump->busy = true;
            pump->alarm[0] = -1;
        }
        if (auto* gun = instance_find<obj_g3_gun>()) {
            // busy blocks another grab, while sta 1 makes the end of this flight count as a return
            // and not as a new docking. Otherwise alarm 1 would be armed again.
            gun->busy = true;
            gun->sprite_index = gun->spr_free;
            gun->sta = 1;
            gun->alarm[0] = -1;
            gun->fly(gun->xstart, gun->ystart, 250);
        }
        if (auto* cap = instance_find<obj_g3_cap>()) cap->open();
    }
}

void obj_g3_control::on_alarm(int n) {
    if (n != 1) return;
    // The gauge may move from now on but stays at 0, since f_max is still 0 until the first
    // stroke.
    if (auto* st = instance_find<obj_g3_station>()) st->act = true;
    auto* pump = instance_find<obj_g3_pump>();
    if (pump) {
        pump->act = true;
        // The pump ignores presses until its wake-up run, played at half speed, reaches frame 8 or
        // its end.
        pump->busy = true;
        if (pump->skeleton()) pump->skeleton()->set_animation("pump_up");
        pump->image_speed = 0.5;
        // This puts the pump in front of the gun, whose depth was -111 while it was dragged.
        pump->depth = -151;
        pump->alarm[0] = space_seconds(gas_globals().first_tutor ? 3.5 : global.help_timer);
    }
    if (auto* gun = instance_find<obj_g3_gun>()) gun->alarm[0] = -1;
}

void obj_g3_control::on_room_end() { ss_stop(); }
