/*
 * Lets the next picture show through a mask while the tool works on the fossil, and swaps it in
 * when enough is done. The tool sets cleaning or washing and, for the spray, the mask point. The
 * step then sweeps the grid or grows the circle and queues marks, and the draw lays them on the
 * mask before using it. Brushing ends by the points left, spraying by the radius, and the third
 * fossil to finish a phase tells the controller.
 */
#include "worlds/dino/cleaning/obj_fossil.h"

#include <algorithm>

#include "engine/gfx/gfx_api.h"
#include "engine/gfx/mask_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/cleaning/obj_cleaning_finds_controll.h"
#include "worlds/dino/cleaning/obj_tool.h"

namespace {
constexpr int solid_alpha = 150, cell = 30;
constexpr double sweep_radius = 60;
} // namespace

void obj_fossil::on_create() {
    event_user(*this, 2);
    stage = 0;
    lock = cleaning = clean_stop = washing = wash_stop = false;
    timer = 0;
}

void obj_fossil::set_pictures(int dirty, int brushed_pic, int washed_pic) {
    spr_0 = dirty;
    spr_1 = brushed_pic;
    spr_2 = washed_pic;
    sprite_index = spr_0;
    // The shape comes from the dirty picture and goes on serving the box tests after the picture
    // has changed.
    shape = alpha_shape::of_sprite(spr_0, solid_alpha);
    grid.build(shape, x - sprite_get_xoffset(spr_0), y - sprite_get_yoffset(spr_0), cell);
}

bool obj_fossil::meets_box(const BBox& b) const {
    const double ox = x - sprite_get_xoffset(spr_0), oy = y - sprite_get_yoffset(spr_0);
    return shape.any_in(b.left - ox, b.top - oy, b.right - ox, b.bottom - oy);
}

void obj_fossil::on_alarm(int n) {
    if (n != 0) return;
    // The mask is emptied before the lock opens, or the washed picture would show at once through
    // the old brush strokes.
    event_user(*this, 2);
    lock = false;
}

void obj_fossil::on_user(int n) {
    if (n != 2) return;
    if (!surface_exists(mask_surf)) mask_surf = surface_create(mask_size, mask_size);
    if (surface_set_target(mask_surf)) {
        draw_clear_alpha(0, 0);
        surface_reset_target();
    }
    circle_size = 0;
}

void obj_fossil::on_step() {
    // Marks of a frame that was never drawn are dropped; the grid, timer and radius hold the
    // progress.
    marks.clear();
    fill = false;
    auto* c = cleaning_controller();
    if (!c) return;
    if (stage == 0 && !lock && c->game_phase == 0 && cleaning) brush();
    if (stage == 1 && !lock && c->game_phase == 1 && washing) wash();
}

// Enough is swept when under 30% of the points are left: of 50, 14 will do (140 < 150) but 15 will
// not. The next 30 calls fill the rest of the mask, and the one after them swaps the picture.
void obj_fossil::brush() {
    auto* t = instance_get_as<obj_tool>(cleaning_controller()->tool);
    if (!t) return;
    double bx = 0, by = 0;
    t->brush_point(bx, by);
    grid.sweep(bx, by, sweep_radius);
    marks.push_back({bx, by, 0});
    // An empty grid (no solid pixel) counts as swept, or the fossil could never finish.
    if ((grid.dots_count == 0 || grid.left() * 10 < grid.dots_count * 3) && !clean_stop) {
        if (timer < 30) {
            ++timer;
            fill = true;
        } else {
            brushed();
        }
    }
}

void obj_fossil::brushed() {
    // The lock lasts until alarm 0, and while it holds neither the step nor the masked drawing
    // works on the fossil.
    lock = clean_stop = true;
    stage = 1;
    sprite_index = spr_1;
    alarm[0] = dino_seconds(1);
    auto* c = cleaning_controller();
    if (++c->cnt == 3) {
        dino_send("3_finish_brush");
        event_user(*c, 0);
    }
}

// From 0 the radius grows by 4 a step to 220, which takes 55 steps, and the 56th finishes. Under
// the hint hand it gains 14 a step from the mask's centre and the 16th finishes. A release sets
// wash_stop and clears wash_check, which holds the radius without finishing.
void obj_fossil::wash() {
    auto* c = cleaning_controller();
    auto* t = instance_get_as<obj_tool>(c->tool);
    if (t && t->amd) {
        mask_x = mask_y = mask_size / 2.0;
        circle_size += 10;
    }
    marks.push_back({mask_x, mask_y, circle_size});
    if (circle_size < 220 && !wash_stop)
        circle_size += 4;
    else if (wash_check)
        washed();
}

void obj_fossil::on_draw() {
    draw_sprite(spr_shadow, 0, shadow_x, shadow_y);
    draw_sprite(sprite_index, 0, x, y);
    // A lost drawing context takes the mask with it; swept points stay swept.
    if (!surface_exists(mask_surf)) event_user(*this, 2);
    draw_marks();
    auto* c = cleaning_controller();
    if (!c || lock) return;
    if (stage == 0 && cleaning && c->game_phase == 0) draw_sprite_masked(spr_1, 0, x, y, mask_surf);
    if (stage == 1 && washing && c->game_phase == 1) draw_sprite_masked(spr_2, 0, x, y, mask_surf);
}

void obj_fossil::draw_marks() {
    if ((marks.empty() && !fill) || !surface_set_target(mask_surf)) return;
    const double ox = sprite_get_xoffset(sprite_index), oy = sprite_get_yoffset(sprite_index);
    draw_set_colour(0xFFFFFF);
    // Brush marks are in room units and are shifted to picture pixels here; spray marks are in
    // mask pixels already.
    for (const Mark& m : marks) {
        if (m.r <= 0) {
            draw_sprite(builtin_sprite("spr_circle_mask"), 0, m.x - x + ox, m.y - y + oy + 60);
            continue;
        }
        // The soft rim: up to 20 circles, the outermost faintest.
        const double inner = clamp(m.r - 20, 0, 200);
        // Radius 100 gives circles 100 down to 81 with alpha 0.05 up to 1; radius 12 gives 12 down
        // to 1 and reaches only 0.6.
        double a = 0.05;
        for (double r = m.r; r > inner; r -= 1, a += 0.05) {
            draw_set_alpha(std::min(a, 1.0));
            draw_circle(m.x, m.y, r, false);
        }
    }
    if (fill) {
        // Adding to what is there brings the unbrushed gaps up over several frames instead of in
        // one jump.
        gpu_set_blendmode(bm_add);
        draw_set_alpha(0.4);
        draw_rectangle(0, 0, mask_size, mask_size, false);
        gpu_set_blendmode(bm_normal);
    }
    draw_set_alpha(1);
    surface_reset_target();
    // A second draw before the next step must not lay the same marks again.
    marks.clear();
    fill = false;
}

void obj_fossil::washed() {
    // No alarm opens this lock, since the fossil is finished.
    lock = wash_stop = true;
    wash_check = false;
    stage = 2;
    sprite_index = spr_2;
    auto* c = cleaning_controller();
    if (++c->cnt == 3) {
        dino_send("6_finish_water");
        dino_send("103_exit_success");
        dino_send("102_exit");
        c->exited = true;
        c->alarm[0] = -1;
        event_user(*c, 0);
    }
}

void obj_fossil::on_cleanup() {
    // The fossil owns its mask surface and has to free it itself.
    if (surface_exists(mask_surf)) surface_free(mask_surf);
    mask_surf = -1;
}
