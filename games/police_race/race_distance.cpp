/*
 * Measures the visible window and turns a point's distance from its middle into a volume.
 */
#include "games/police_race/race_distance.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/audio/audio_plays.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_sound_z2.h"

double race_view_left() { return view0().x - global.deltaW; }
double race_view_right() { return race_view_left() + global.game_w; }

double race_distance_gain(double x) {
    const double w = global.game_w, centre = race_view_left() + w / 2;
    if (w <= 0) return 1;
    // With a width of 1000, 400 px off centre gives 0.5 and 800 or more gives 0; the check above
    // avoids dividing by zero.
    return 1 - std::clamp(std::fabs(x - centre) / (0.8 * w), 0.0, 1.0);
}

void race_set_gain(int player, double gain) {
    if (auto* p = instance_get_as<obj_sound_z2>(player); p && p->sound >= 0)
        audio_sound_gain(p->sound, gain, 0);
}
