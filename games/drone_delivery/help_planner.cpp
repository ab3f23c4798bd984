/*
 * Plans a demonstration route when the player is idle. The timer raises global.help, and the next
 * step clears it and calls plan, which picks a random drone, marks its own parcels as targets and
 * the others as obstacles, and joins path legs through the targets to the office. The help drone
 * is left at its start with the finished path, and the hand sets it flying later. A press cancels
 * all of this and a release starts the timer again.
 */
#include "games/drone_delivery/help_planner.h"

#include "core/global.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/mp_potential_object.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/obj_box.h"
#include "games/drone_delivery/obj_drone.h"
#include "games/drone_delivery/obj_mail_controller.h"
#include "games/drone_delivery/obj_phantom_drone.h"
#include "games/drone_delivery/office.h"
#include "games/drone_delivery/voice_channel.h"

namespace {
// Remembers which parcel a marker stands for. plan creates its right markers as this type, and its
// static_cast depends on that.
struct RightMark : obj_right_box {
    int box = noone;
};
void clear_markers() {
    instance_destroy_all<obj_right_box>();
    instance_destroy_all<obj_wrong_box>();
}
} // namespace

void help_timer_set(int frames) {
    with<obj_controller_hand_help>([frames](obj_controller_hand_help& h) { h.alarm[0] = frames; });
}

void obj_wrong_box::on_create() {
    image_speed = 0;
    image_xscale = image_yscale = 1.5;
    visible = false;
}

void obj_controller_hand_help::on_create() {
    mtObj::on_create();
    mt_global = true;
    visible = false;
    global.help = false;
}

void obj_controller_hand_help::on_alarm(int n) {
    if (n == 0) global.help = true;
}

void obj_controller_hand_help::on_step() {
    if (!global.help) return;
    global.help = false;
    plan();
}

void obj_controller_hand_help::on_mt_global_press(int dev) {
    global.help = false;
    alarm[0] = -1;
    // Destroying the hand also removes its help drone, whose on_destroy clears the wrong markers.
    instance_destroy_all<obj_hand_help>();
}

void obj_controller_hand_help::on_mt_global_release(int dev) { alarm[0] = 8 * room_speed; }

void obj_controller_hand_help::on_room_end() { alarm[0] = -1; }

void obj_controller_hand_help::plan() {
    const int wait = 8 * room_speed;
    // A ghost drone means a route is being drawn, so the help tries again in 8 seconds.
    if (instance_exists<obj_phantom_drone>()) {
        alarm[0] = wait;
        return;
    }
    bool idle = true;
    std::vector<obj_drone*> drones;
    with<obj_drone>([&](obj_drone& d) {
        // One busy or displaced drone is enough to put the help off.
        if (d.busy || d.x != d.xstart) idle = false;
        drones.push_back(&d);
    });
    if (!idle || drones.empty()) {
        alarm[0] = wait;
        return;
    }
    obj_drone* d = drones[size_t(irandom(int(drones.size()) - 1))];
    auto* hand = instance_create<obj_hand_help>(d->x, d->y, -500);
    if (d->y > room_height / 2.0) hand->image_yscale = -1;
    auto* help = instance_create<obj_help_drone>(d->x, d->y, -5);
    help->color = d->color;
    help->color_blend = d->color_blend;
    tint_drone_slots(*help, d->color_blend);
    hand->drone = help->id;

    with<obj_box>([&](obj_box& b) {
        if (b.color == d->color) {
            auto* m = static_cast<RightMark*>(
                instance_create_from([] { return std::make_unique<RightMark>(); }, b.x, b.y, -110));
            m->box = b.id;
        } else {
            auto* w = instance_create<obj_wrong_box>(b.x, b.y, 0);
            w->sprite_index = b.sprite_index;
        }
    });
    double cx = help->x, cy = help->y;
    // Goes to the nearest marker from the last one reached, starting at the drone. Destroying the
    // marker is what lets the loop move on and end.
    while (auto* m = instance_nearest<obj_right_box>(cx, cy)) {
        help->targets_list.push_back(static_cast<RightMark*>(m)->box);
        cx = m->x;
        cy = m->y;
        instance_destroy(m);
    }
    if (auto* office = instance_find<obj_mail>()) help->targets_list.push_back(office->id);

    // Allows turns of up to 60 degrees a step, tried in steps of 5, looks 3 steps ahead and may
    // turn on the spot.
    mp_potential_settings(60, 5, 3, true);
    bool ok = true;
    for (int target : help->targets_list) {
        Instance* t = instance_get(target);
        if (!t) continue;
        const int leg = path_add();
        ok = mp_potential_path<obj_wrong_box>(leg, *help, t->x, t->y, 10, 4);
        if (ok) {
            // Each leg is planned from the help drone's position, so it is moved to the target
            // before the next leg.
            help->x = t->x;
            help->y = t->y;
            path_append(help->path, leg);
        }
        path_delete(leg);
        if (!ok) break;
    }
    // One blocked leg drops the whole attempt, markers included, and a new one follows after a
    // second.
    if (!ok) {
        instance_destroy(hand);
        instance_destroy(help);
        clear_markers();
        alarm[0] = room_speed;
    } else {
        // Back to the start, as planning moved the drone along the route.
        help->x = help->xstart;
        help->y = help->ystart;
    }
    snd_colors("en_drone_help_2");
}
