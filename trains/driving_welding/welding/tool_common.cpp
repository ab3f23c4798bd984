/*
 * Gives the tools and hints null-tolerant access to the helper, the seam and the skeletons: if one
 * is missing, setters do nothing and queries return a default.
 */
#include "trains/driving_welding/welding/tool_common.h"

#include <cmath>

#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"
#include "trains/driving_welding/welding/obj_w_helper.h"

// Alarms count steps, so seconds are scaled by the room speed: 7 s at 60 steps a second gives 420.
int w_secs(double s) { return int(std::lround(s * room_speed)); }

void w_helper_alarm(int n, double seconds) {
    if (auto* h = instance_find<obj_w_helper>()) h->alarm[size_t(n)] = w_secs(seconds);
}

bool w_helper_fired(int stage) {
    auto* h = instance_find<obj_w_helper>();
    // Without a helper the answer is false, and w_hint_wait gives 7.
    return h && h->first_helper[size_t(stage)] != 0;
}

double w_hint_wait(int stage) { return w_helper_fired(stage) ? 9 : 7; }

void w_pointers_bob(bool on) {
    with<obj_w_helper_pointer>([on](obj_w_helper_pointer& p) { p.pointer_anim = on; });
}
void w_pointers_destroy() { instance_destroy_all<obj_w_helper_pointer>(); }

int w_nearer_seam_end(double px, double py) {
    obj_w_ctrl* c = w_ctrl();
    if (!c || !path_exists(c->svar_path)) return 0;
    const double d0 =
        point_distance(px, py, path_get_point_x(c->svar_path, 0), path_get_point_y(c->svar_path, 0));
    const double d3 =
        point_distance(px, py, path_get_point_x(c->svar_path, 3), path_get_point_y(c->svar_path, 3));
    // A tie gives 0, the same as a missing seam.
    return d3 < d0 ? 3 : 0;
}

void w_set_anim(Instance& i, const std::string& name) {
    if (SkeletonInstance* s = i.skeleton()) {
        s->set_animation(name);
        // Needed after an animation was stopped with rate 0, which would otherwise hold the new
        // one still.
        s->set_rate(1);
    }
}

std::string w_anim(Instance& i) {
    SkeletonInstance* s = i.skeleton();
    return s ? s->animation() : "";
}
