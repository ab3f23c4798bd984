/*
 * Builds and turns one drum of vehicles. The list is doubled and laid out as a ring round the
 * middle row; the vehicles are separate instances, reached by id, which this object moves and
 * scales. A step first scales, then advances the demo spin, then applies either the finger's
 * movement or the alignment to the middle. The list, baraban_id and hide_lower must be set before
 * user event 0 builds the drum. The end of a demo is passed on to the screen's controller through
 * its alarm 8.
 */
#include "trains/assembly_ride/obj_inf_sborka_poezda_baraban.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/number_plate.h"
#include "trains/assembly_ride/obj_inf_sborka_poezda_controller.h"
#include "trains/assembly_ride/obj_spr_in_baraban.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

namespace {
// The drum's touch area: its column of vehicles within the visible band.
int drum_mask() {
    // Shared by the drums and made again if the sprite is gone. Its origin is the centre, so it
    // reaches 100 to either side and 200 up and down.
    static int spr = -1;
    if (!sprite_exists(spr)) {
        const int w = 200, h = 400;
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
        spr = sprite_create_from_rgba(px.data(), w, h, w / 2.0, h / 2.0);
    }
    return spr;
}

// Distance from a point to a box; 0 inside it.
double distance_to_box(const BBox& b, double px, double py) {
    // At most one of the two differences is positive: with edges at 100 and 300, px 350 gives 50
    // and px 200 gives 0.
    const double dx = std::max({b.left - px, 0.0, px - b.right});
    const double dy = std::max({b.top - py, 0.0, py - b.bottom});
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

void obj_inf_sborka_poezda_baraban::on_create() {
    mtObj::on_create();
    mask_index = drum_mask();
}

// Can return null, for an index out of range among others, so callers test the result.
obj_spr_in_baraban* obj_inf_sborka_poezda_baraban::element(int i) {
    if (i < 0 || i >= static_cast<int>(elements.size())) return nullptr;
    return instance_get_as<obj_spr_in_baraban>(elements[static_cast<size_t>(i)]);
}

obj_spr_in_baraban* obj_inf_sborka_poezda_baraban::current() { return element(id_element); }

void obj_inf_sborka_poezda_baraban::on_user(int n) {
    if (n != 0) return;
    const int count = static_cast<int>(list.size());
    // The first vehicle of the second copy, which the layout puts on the middle row. With three
    // names, elements 0 to 5 stand at -334, -124, 86, 296, 506 and 716.
    id_element = count;
    const auto copy = list;
    list.insert(list.end(), copy.begin(), copy.end());
    elements.clear();
    for (int i = 0; i < 2 * count; ++i) {
        const std::string& name = list[static_cast<size_t>(i)];
        const double ey = i < count ? y_baraban_middle - (count - i) * element_height
                                    : y_baraban_middle + (i - count) * element_height;
        auto* v = create_spr_in_baraban("anm_transport_" + name, vehicle_file(name), depth - 1, "racing", 0,
                                        0, x, ey);
        v->parent_baraban = id;
        v->id_el = i;
        v->shader_enable = true;
        if (baraban_id == 0) {
            auto* ov = instance_create<obj_we_we_locom>(v->x, v->y, v->depth + 1);
            ov->sprite_index = v->sprite_index;
            ov->drawn_by_owner = true;
            car_play(*ov, "character_racing", 0);
            v->obj_we_we = ov->id;
        } else {
            vagon_show_plate(*v, baraban_id, name);
        }
        if (hide_lower && i >= count) v->visible = false;
        elements.push_back(v->id);
    }
    const double first_y = y_baraban_middle - count * element_height;
    const double last_y = y_baraban_middle + (count - 1) * element_height;
    // The limits lie three quarters of a pitch beyond the outer vehicles, and the turn comes out
    // as exactly 2 * count pitches. For three names they are -491.5 and 873.5, and the turn is
    // 1365 - 105 = 1260, six times 210, so a wrapped vehicle keeps the spacing.
    min_y_el = first_y - 0.75 * element_height;
    max_y_el = last_y + 0.75 * element_height;
    height_baraban = max_y_el - min_y_el - element_height / 2;
}

void obj_inf_sborka_poezda_baraban::move_all(double dy, bool wrap) {
    if (dy == 0) return;
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        auto* v = element(i);
        if (!v) continue;
        v->y += dy;
        if (!wrap) continue;
        // Tests the end that the movement heads for, and takes off one turn at most per call. In
        // the three-name drum a vehicle at 880 comes back at -380.
        if (dy > 0 && v->y > max_y_el)
            v->y -= height_baraban;
        else if (dy < 0 && v->y < min_y_el)
            v->y += height_baraban;
    }
}

void obj_inf_sborka_poezda_baraban::on_step() {
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        auto* v = element(i);
        if (!v) continue;
        // Measured from the vehicle's box, so the distance is 0 and the scale is id_element_scale
        // as long as the box covers the middle row.
        const double d = distance_to_box(v->bbox(), v->x, y_baraban_middle);
        const double s = d < v->radius_id_element_scale
                             ? lerp(v->def_scale, v->id_element_scale, 1 - d / v->radius_id_element_scale)
                             : v->def_scale;
        v->image_xscale = v->image_yscale = s;
    }

    if (tutorial_prokrutka) {
        if (tutorial_prokrutka_y_hand >= tutorial_prokrutka_y_hand_finish) {
            finish_tutorial_baraban();
        } else {
            // The last step is cut to land on the finish: 106 to 486 at 5 a step takes 76 steps,
            // and the next one ends the demo.
            const double step = std::min(5.0, tutorial_prokrutka_y_hand_finish - tutorial_prokrutka_y_hand);
            tutorial_prokrutka_y_hand += step;
            move_all(step, true);
        }
    }

    if (md) {
        // Applies the finger's change since the last step, so grabbing the drum does not make it
        // jump.
        move_all(mt_mouse_y - finger_y, true);
        finger_y = mt_mouse_y;
        upd_id_element();
    } else if (auto_align) {
        if (auto* v = current()) {
            const double gap = y_baraban_middle - v->y;
            const double dist = std::abs(gap);
            // Below 10 units the pace drops to 1 and the last move is the remaining distance, so
            // the drum does not swing past the middle. At the default speed a gap of 25 closes as
            // 10, 10, then five times 1.
            const double step = dist >= 10 ? auto_align_speed : std::min(1.0, dist);
            move_all(sign(gap) * step, false);
        }
    }
}

// Moves the choice by one place at most per call. Indices wrap at both ends; adding n before the
// remainder turns 0 - 1 into n - 1 and not a negative index.
void obj_inf_sborka_poezda_baraban::upd_id_element() {
    auto* v = current();
    const int n = static_cast<int>(elements.size());
    if (!v || n == 0) return;
    if (v->y < y_baraban_middle - element_height / 2 + 10)
        id_element = (id_element + 1) % n;
    else if (v->y > y_baraban_middle + element_height / 2 + 10)
        id_element = (id_element - 1 + n) % n;
}

// Alignment is off during the demo, or it would pull against the spin; touch is on so that a press
// can cut the demo short.
void obj_inf_sborka_poezda_baraban::start_tutorial_baraban() {
    mt_enable = true;
    auto_align = false;
    tutorial_prokrutka = true;
}

void obj_inf_sborka_poezda_baraban::finish_tutorial_baraban() {
    tutorial_prokrutka = false;
    // The choice must be updated before alignment resumes, since alignment seats whichever vehicle
    // is current.
    upd_id_element();
    auto_align = true;
    // Brings back the vehicles that hide_lower had hidden.
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        if (auto* v = element(i)) v->visible = true;
    if (auto* c = instance_find<obj_inf_sborka_poezda_controller>()) c->alarm[8] = room_speed;
}

void obj_inf_sborka_poezda_baraban::on_mt_press(int) {
    // Releasing all drums first leaves a single drum held, even when a second finger comes down on
    // another one.
    with<obj_inf_sborka_poezda_baraban>([](obj_inf_sborka_poezda_baraban& b) { b.md = false; });
    if (tutorial_prokrutka) finish_tutorial_baraban();
    md = true;
    finger_y = mt_mouse_y;
}

void obj_inf_sborka_poezda_baraban::on_mt_global_release(int) {
    with<obj_inf_sborka_poezda_baraban>([](obj_inf_sborka_poezda_baraban& b) { b.md = false; });
}

void obj_inf_sborka_poezda_baraban::on_draw() {
    if (!tutorial_prokrutka) return;
    draw_sprite_ext(builtin_sprite("spr_hand", 2), 1, x, tutorial_prokrutka_y_hand, image_xscale,
                    image_yscale, 0, 0xFFFFFF, 1);
}
