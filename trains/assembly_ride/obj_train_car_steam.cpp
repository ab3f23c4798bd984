/*
 * Makes the steam burst for a stopped locomotive, lets it drift with the controller's speed and
 * removes it when its animation ends.
 */
#include "trains/assembly_ride/obj_train_car_steam.h"

#include "engine/runtime/world.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_world.h"

void obj_smoke_loco::on_step() {
    if (auto* c = ride_ctrl()) x -= c->speed_move;
}

void obj_smoke_loco::on_animation_end(const std::string&) { instance_destroy(this); }

obj_smoke_loco* make_standstill_steam(const obj_vagon& loco) {
    auto* s = instance_create<obj_smoke_loco>(loco.x, loco.y - 10, loco.depth - 1);
    s->image_xscale = s->image_yscale = 0.5;
    s->image_angle = loco.image_angle;
    if (auto* c = ride_ctrl()) {
        s->sprite_index = c->loco_smoke;
        // A burst without its animation would never end.
        if (!car_play(*s, "action_" + std::to_string(c->smoke_ind), 1)) instance_destroy(s);
    } else {
        instance_destroy(s);
    }
    // Returned even when the burst was destroyed just above, so a caller must not count on it
    // being live.
    return s;
}
