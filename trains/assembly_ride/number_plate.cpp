/*
 * Picks a wagon's number picture by place and vehicle name and hangs it on the skeleton as a named
 * sprite attachment. The two picture styles use different sprite names, so the name cache keeps
 * them apart.
 */
#include "trains/assembly_ride/number_plate.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/skeleton/skeleton_instance.h"

namespace {
bool western(const std::string& v) {
    return v == "g24_racing" || v == "g32_racing" || v == "g23_railway_carriage_adult_garage";
}
} // namespace

int scr_get_spr_num_vagon(int slot, const std::string& vehicle) {
    const std::string n = std::to_string(slot);
    if (western(vehicle))
        return load_sprite("spr_west_n_" + n, "games/mg_passagers/number_" + n + ".png", false, 1, 0.0, 0.0);
    return load_sprite("spr_def_n_" + n, "games/mg_passagers/num1_" + n + ".png", false, 1, 0.0, 0.0);
}

bool vagon_show_plate(Instance& car, int slot, const std::string& vehicle) {
    SkeletonInstance* s = car.skeleton();
    // Tested before loading, so a car without the slot costs no picture.
    if (!s || s->data().find_slot("number") < 0) return false;
    const int spr = scr_get_spr_num_vagon(slot, vehicle);
    // For a 60 by 40 picture the offset below comes out as (30, -20).
    const double w = sprite_get_width(spr), h = sprite_get_height(spr);
    const std::string name = "plate_" + std::to_string(slot);
    // The picture's top-left corner sits on the slot's bone (bone space has y up).
    s->add_sprite_attachment(name, spr, 0, w / 2, -h / 2, 1, 1, 0);
    return s->set_attachment("number", name);
}
