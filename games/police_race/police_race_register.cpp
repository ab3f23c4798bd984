#include "games/police_race/police_race_register.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "engine/physics/physics.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"

namespace {
// 32 px to the metre and gravity 10 m/s²; three updates a frame of 1/60 s each, so the car's
// +20 motor on a 17 px wheel rolls about 17 px a frame on level road.
PhysicsSettings race_physics() {
    PhysicsSettings s;
    s.pixel_to_metres = 1.0 / 32;
    s.gravity_x = 0;
    s.gravity_y = 10;
    s.updates_per_frame = 3;
    s.update_seconds = 1.0 / 60;
    return s;
}

void rm_g14_race_create() {
    fitToScreen();
    // The world is the room's own and must stand before the controller lays the track.
    physics_world_create(race_physics());
    instance_create<obj_g14_control>(0, 0, 0);
}
} // namespace

void police_race_register() {
    RoomDef def = registered_or_layout_room("rm_g14_race");
    def.creation_code = rm_g14_race_create;
    room_register(std::move(def));
}
