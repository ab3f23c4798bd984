/*
 * Keeps a list of landscape tiles and decorations, moves them together and limits them to a window
 * between two anchor instances. The first tiles are laid by alarm 0, after which the tiles extend
 * the chain themselves and add their ids to st_par_obj. When the owner station goes, the
 * controller destroys itself and takes the listed instances with it.
 */
#include "trains/assembly_ride/obj_parallax_controller.h"

#include "engine/runtime/world.h"
#include "trains/assembly_ride/obj_parallax_tile.h"
#include "trains/assembly_ride/ride_tables.h"

int bg_anm_was_before = -1;

namespace {
constexpr double w = ride_segment_w;
}

obj_paralax_controller* make_backdrop(double x, double depth, int theme, int station, int tunnel) {
    auto* b = instance_create<obj_paralax_controller>(x, 288, depth);
    b->build = theme;
    b->min_draw_x = 7 * w;
    b->min_draw_x_obj = station;
    b->max_draw_x = 0;
    b->max_draw_x_obj = tunnel;
    b->my_controller = station;
    return b;
}

void obj_paralax_controller::on_create() { alarm[0] = 1; }

// The end follows its anchor while that exists and keeps the last value afterwards. max_x works
// the same way.
double obj_paralax_controller::min_x() {
    if (Instance* a = instance_get(min_draw_x_obj)) last_min_x = a->x - min_draw_x;
    return last_min_x;
}

double obj_paralax_controller::max_x() {
    if (Instance* a = instance_get(max_draw_x_obj)) last_max_x = a->x + max_draw_x;
    return last_max_x;
}

void obj_paralax_controller::on_alarm(int n) {
    if (n != 0) return;
    const double left = min_x();
    // Called for its side effect: it stores last_max_x while the tunnel can still be found.
    max_x();
    // Lays tiles from five segments left of the window's start up to the start itself.
    for (int k = 5; k >= 0; --k) {
        obj_bg_spr* t = make_backdrop_tile(left - k * w, depth, id, build);
        // Only the last of the first six continues the chain.
        t->spawned_next = k > 0;
    }
}

void obj_paralax_controller::on_step() {
    if (!instance_exists(my_controller)) instance_destroy(this);
}

void obj_paralax_controller::on_end_step() {
    for (int m : st_par_obj)
        if (Instance* i = instance_get(m)) i->x -= spd;
    // Members that are gone leave the list.
    std::erase_if(st_par_obj, [](int m) { return !instance_exists(m); });
}

void obj_paralax_controller::on_destroy() {
    for (int m : st_par_obj)
        instance_destroy(m);
}
