// A robber kicks the junk the car gave it up behind itself, where it becomes an obstacle.
#include <cmath>

#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_byaka.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_robber.h"
#include "shell/voice_play.h"

// At normal speed this gives 50 - 40 = 10, at 1.5 times normal about 23.3, and it nears 50 as the
// robber gets faster. The guard also avoids dividing by zero.
double robber_junk_threshold(double mspeed, double normal_speed) {
    return normal_speed > 0 && mspeed > 0 ? 50 - 40 / (mspeed / normal_speed) : 50;
}

bool obj_g14_robber::junk_kick(bool on_samokat) {
    if (catched || byaka == noone) return false;
    auto* j = instance_get_as<obj_g14_byaka>(byaka);
    if (!j) {
        byaka = noone; // cleared off the road by a section or the station
        return false;
    }
    // On the scooter only the horizontal distance counts, within 20 px; on foot it is the straight
    // distance, within 40 px.
    if (on_samokat ? std::fabs(j->x - x) >= 20 : point_distance(x, y, j->x, j->y) >= 40) return false;
    auto* c = race_control();
    if (c) sound_play(true, c->stream("loaded_robber_throw"));
    throw_byaka = 0.3 * room_speed;
    if (on_samokat) {
        set_animation("samokat_oborot_0");
    } else {
        set_animation("oborot");
        image_speed = 1;
    }
    state = 4;
    return true;
}

void obj_g14_robber::junk_throw_step() {
    // The first test keeps the release from repeating once the countdown has run out. At 60 steps
    // a second it starts at 18, so the junk leaves 18 steps into the kick.
    if (throw_byaka <= 0 || --throw_byaka > 0) return;
    auto* j = instance_get_as<obj_g14_byaka>(byaka);
    // Cleared before the checks, so the robber lets go even of junk that is gone or already
    // moving.
    byaka = noone;
    if (!j || j->move || j->active) return;
    j->move = true;
    j->need_x = j->x;
    j->need_y = j->y - 60;
    if (auto* c = race_control()) j->depth = c->depth_robber + 1;
}

// State 4 serves both kicks; the animation's name decides whether the robber goes back to running
// or riding.
bool obj_g14_robber::junk_animation_end(const std::string& anim) {
    if (state != 4) return false;
    if (anim == "oborot") {
        set_animation("run");
        state = 1;
        return true;
    }
    if (anim == "samokat_oborot_0") {
        set_animation("samokat_ride");
        state = 6;
        return true;
    }
    return false;
}
