/*
 * Makes the two halves of a train puzzle: the car picture that lies in the bar and the outline it
 * belongs to. Both makers find the car's files by the same index in one table, load them under
 * cache names built from that index, and store the index in the instance, so an item and its
 * outline carry equal numbers. The item maker needs a living puzzle controller, because the
 * picture is scaled to the bar's size; the outline maker works without one.
 */
#include "trains/station_building/end_puzzle_makers.h"

#include <algorithm>
#include <map>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/io/debug.h"
#include "engine/runtime/world.h"

namespace {
// The folder, the item's file with its extension, and the stem of the outline's files without one,
// since two file names are built from it.
struct Car {
    const char* set;
    const char* item;
    const char* outline;
};

// An unknown index gets the files of car 16, so that entry must stay: at() throws without it. The
// caller's own index is still used for the cache names and for ind, so index 99 would load car
// 16's picture as "spr_transport_g99_item".
const Car& car(int index) {
    // The item's file cannot be derived from the outline's stem: for 56, 57 and 157 the two differ
    // by more than the extension.
    static const std::map<int, Car> t = {
        {16, {"london_end_puzzle", "g16_locomotive.png", "g16_locomotive"}},
        {17, {"london_end_puzzle", "g17_coach.png", "g17_coach"}},
        {18, {"london_end_puzzle", "g18_carriage_restaurant.png", "g18_carriage_restaurant"}},
        {19, {"london_end_puzzle", "g19_open_wagon.png", "g19_open_wagon"}},
        {22, {"wizard_end_puzzle", "g22_locomotive.png", "g22_locomotive"}},
        {23, {"wizard_end_puzzle", "g23_railway_carriage_adult.png", "g23_railway_carriage_adult"}},
        {24, {"wizard_end_puzzle", "g24_railway_carriage_kids.png", "g24_railway_carriage_kids"}},
        {25, {"wizard_end_puzzle", "g25_railway_carriage_other.png", "g25_railway_carriage_other"}},
        {30, {"western_end_puzzle", "g30_locomotive.png", "g30_locomotive"}},
        {31, {"western_end_puzzle", "g31_mail_wagon.png", "g31_mail_wagon"}},
        {32, {"western_end_puzzle", "g32_coach_wild_west.png", "g32_coach_wild_west"}},
        {33, {"western_end_puzzle", "g33_hopper.png", "g33_hopper"}},
        {36, {"children_end_puzzle", "g36_children_locomotive.png", "g36_children_locomotive"}},
        {37, {"children_end_puzzle", "g37_red_trailer.png", "g37_red_trailer"}},
        {38, {"children_end_puzzle", "g38_yellow_trailer.png", "g38_yellow_trailer"}},
        {39, {"children_end_puzzle", "g39_blue_trailer.png", "g39_blue_trailer"}},
        {44, {"orientexpress_end_puzzle", "g44_locomotive_dark_blue.png", "g44_locomotive_dark_blue"}},
        {45,
         {"orientexpress_end_puzzle", "g45_sleeping_car_with_platform.png",
          "g45_sleeping_car_with_platform"}},
        {46, {"orientexpress_end_puzzle", "g46_sleeping_car.png", "g46_sleeping_car"}},
        {47, {"orientexpress_end_puzzle", "g47_baggage_car.png", "g47_baggage_car"}},
        {50, {"rw_crossing_end_puzzle", "g50_traction_locomotive.png", "g50_traction_locomotive"}},
        {8, {"rw_crossing_end_puzzle", "g8_red_freight_car.png", "g8_red_freight_car"}},
        {10, {"rw_crossing_end_puzzle", "g10_blue_freight_car.png", "g10_blue_freight_car"}},
        {13, {"rw_crossing_end_puzzle", "g13_green_freight_car.png", "g13_green_freight_car"}},
        {56, {"subway_end_puzzle", "spr_g56_underground_carriage.png", "g56_underground"}},
        {57, {"subway_end_puzzle", "spr_g57_locomotive_subway_1.png", "g57_locomotive"}},
        {157, {"subway_end_puzzle", "spr_g157_locomotive_subway_3.png", "g157_locomotive"}},
    };
    auto it = t.find(index);
    return it == t.end() ? t.at(16) : it->second;
}

std::string folder(const Car& c) { return std::string("transport/puzzle/") + c.set + "/"; }
// Each car has up to three pictures, told apart by the ending: for index 16
// "spr_transport_g16_item", "spr_transport_g16_slot" and "spr_transport_g16". Equal names would
// make different files share one cache entry.
std::string cache(int index, const char* what) { return "spr_transport_g" + std::to_string(index) + what; }
} // namespace

obj_pzl_poezd_el* o_pzl_poezd_el_item_create(int index, double x, double y) {
    // Looked up before anything is created, so the early return leaves no half-made item behind.
    auto* ctrl = instance_find<obj_puzzle_poezd_controll>();
    if (!ctrl) {
        show_debug_message("o_pzl_poezd_el_item_create: no obj_puzzle_poezd_controll, no item made");
        return nullptr;
    }
    const Car& c = car(index);
    auto* el = instance_create<obj_pzl_poezd_el>(x, y, -100);
    el->spr_pzl = load_sprite(cache(index, "_item"), folder(c) + c.item);
    el->ind = index;
    // A picture that failed to load has no size to fit, so the scale then stays 1.
    const bool ok = sprite_exists(el->spr_pzl);
    // The box is 8 px smaller than the bar's item space in each direction: a bar 208 wide with
    // items 108 high leaves 200 x 100 for the picture.
    el->bar_scale = ok ? fit_scale(sprite_get_width(el->spr_pzl), sprite_get_height(el->spr_pzl),
                                   ctrl->bar_width - 8, ctrl->bar_item_height - 8)
                       : 1;
    // Both axes take the same factor, so the car keeps its proportions.
    el->spr_image_xscale = el->spr_image_yscale = el->bar_scale;
    show_debug_message("o_pzl_poezd_el_item_create: complete!");
    return el;
}

// The outline keeps its pictures at their own size; no scale is worked out here.
obj_pzl_poezd_el_contour* o_pzl_poezd_elc_form_create(int index, double x, double y) {
    const Car& c = car(index);
    auto* el = instance_create<obj_pzl_poezd_el_contour>(x, y, -1);
    // Car 16 gives the stem "transport/puzzle/london_end_puzzle/g16_locomotive", to which
    // "_slot.png" and ".png" are added.
    const std::string base = folder(c) + c.outline;
    // The slot picture becomes the instance's own sprite, while the full one is only kept in
    // spr_full.
    el->sprite_index = load_sprite(cache(index, "_slot"), base + "_slot.png");
    el->spr_full = load_sprite(cache(index, ""), base + ".png");
    el->ind = index;
    // Set last, when both pictures and the index are in place.
    el->init = true;
    show_debug_message("o_pzl_poezd_elc_form_create: complete!");
    return el;
}
