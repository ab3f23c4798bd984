/*
 * Turns the lever's position into the controller's lever_percent each step, whether the child
 * drags it or, after stop(), it is pulled automatically. Letting go restarts the controller's 5 s
 * hint timer. Once travel_finished is set, the percentage stays as it was.
 */
#include "trains/driving_welding/driving/obj_driver_lever.h"

#include "core/sprite_loading.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "shell/hand_dnd.h"
#include "trains/driving_welding/driving/obj_driver_controller.h"
#include "trains/driving_welding/driving/obj_driver_entity.h"

namespace {
constexpr double lever_y = 480;
constexpr double cruise_x = 813; // 40 %: the train rolls on into the depot
constexpr double coast_from = 0.95;
} // namespace

void obj_driver_lever::on_create() {
    mtObj::on_create();
    sprite_index = load_sprite("spr_lever", "games/trains/driver/sprites/spr_lever.png");
}

void obj_driver_lever::on_step() {
    if (md) {
        x = clamp(mt_mouse_x + grab_offset, start_x, end_x);
        y = lever_y;
    }
    auto* c = instance_find<obj_driver_controller>();
    if (!c) return;
    // The lever first settles at cruise_x, which keeps the depot animation moving, then from 95 %
    // of its frames eases back to the start. From 963 the first pull gives 963 - 150 * 0.3 = 918.
    if (need_stop && !travel_finished) {
        auto* scene = instance_get_as<obj_driver_entity>(c->depo_obj);
        const bool coasting = scene && scene->frame() >= coast_from * scene->frame_count();
        x += ((coasting ? start_x : cruise_x) - x) * (coasting ? 0.1 : 0.3);
    }
    if (!travel_finished) c->lever_percent = (x - start_x) / c->lever_length * 100;
}

void obj_driver_lever::on_mt_press(int dev) {
    if (md) return;
    first_click = true;
    event_user_all<obj_helper_dnd>(0);
    md = true;
    // Keeps the lever from jumping to the pointer: caught at 720 with x at 713, the offset is -7.
    grab_offset = x - mt_mouse_x;
}

void obj_driver_lever::on_mt_global_release(int dev) {
    if (!md) return;
    md = false;
    if (auto* c = instance_find<obj_driver_controller>()) c->alarm[3] = driver_seconds(5);
}

void obj_driver_lever::stop() {
    if (md) on_mt_global_release(mt_devId_p);
    mt_enable = false;
    need_stop = true;
}
