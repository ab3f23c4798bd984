/*
 * Builds and draws the backdrop's pieces, of two kinds in one type: base tiles, marked is_osnova,
 * and the decorations they create. A base tile picks its picture one step after creation, adds one
 * decoration and later places the next tile to its right. Both kinds are registered with the
 * backdrop named by my_parrent, which moves them and supplies the window they are clipped to.
 */
#include "trains/assembly_ride/obj_parallax_tile.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_parallax_controller.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_tables.h"
#include "trains/assembly_ride/ride_world.h"

obj_bg_spr* make_backdrop_tile(double x, double depth, int backdrop, int theme) {
    auto* t = instance_create<obj_bg_spr>(x, 288, depth);
    t->my_parrent = backdrop;
    t->build = theme;
    t->is_osnova = true;
    // Registration is what makes the backdrop move this tile and destroy it at the end.
    if (auto* b = instance_get_as<obj_paralax_controller>(backdrop)) b->st_par_obj.push_back(t->id);
    return t;
}

void obj_bg_spr::on_create() { alarm[0] = 1; }

void obj_bg_spr::on_alarm(int n) {
    if (n == 0 && is_osnova) take_picture();
}

void obj_bg_spr::take_picture() {
    const auto pack = scr_get_bg_pack_infin(build);
    if (pack.empty()) return;
    my_spr_name = pack[static_cast<size_t>(irandom(static_cast<int>(pack.size()) - 1))];
    sprite_index = load_sprite("spr_paralax_" + my_spr_name, ride_picture_file(my_spr_name));
    const auto decor = scr_live_bg_get_anm(my_spr_name);
    if (decor.empty()) return;
    // Two tiles in a row never carry the same decoration.
    int i = irandom(static_cast<int>(decor.size()) - 1);
    // The size test matters: with a single decoration the index would repeat for ever.
    while (decor.size() > 1 && i == bg_anm_was_before)
        i = irandom(static_cast<int>(decor.size()) - 1);
    bg_anm_was_before = i;
    const LiveDecor& e = decor[static_cast<size_t>(i)];
    auto* d = instance_create<obj_bg_spr>(x + e.dx, y + e.dy, depth + e.depth);
    // A decoration never continues the chain. Its picture is set here, since its own alarm does
    // nothing without is_osnova.
    d->spawned_next = true;
    d->my_parrent = my_parrent;
    d->build = build;
    d->sprite_index = load_sprite(e.sprite, e.file);
    if (auto* b = instance_get_as<obj_paralax_controller>(my_parrent)) b->st_par_obj.push_back(d->id);
}

void obj_bg_spr::on_step() {
    if (is_osnova && !spawned_next) chain();
    if (spr_name == "spr_live_dandelions" && !bowed) {
        obj_vagon* loco = ride_loco();
        if (loco && loco->x >= x) {
            bowed = true;
            car_play(*this, "action_" + std::to_string(ind), 1);
        }
    }
}

// Tried on each step until it succeeds. The next tile waits while this one's right edge is over
// 100 beyond game_width or past the window's end. With width 1025, x 512 and origin 512 the right
// edge is 1025, so in a game 1024 wide the next tile goes to 1536, and that one waits with its
// edge at 2049.
void obj_bg_spr::chain() {
    auto* b = instance_get_as<obj_paralax_controller>(my_parrent);
    if (!b || !sprite_exists(sprite_index)) return;
    // A tile whose picture could not be read still stands for a tile's width, centred.
    const double tile_w = sprite_width_or(sprite_index, static_cast<int>(ride_segment_w) + 1);
    const double left =
        sprite_is_placeholder(sprite_index) ? x - tile_w / 2 : x - sprite_get_xoffset(sprite_index);
    const double right = left + tile_w;
    if (right > global.game_width + 100 || right > b->max_x()) return;
    spawned_next = true;
    // Neighbours overlap by one pixel so that no gap shows between them.
    make_backdrop_tile(x + tile_w - 1, depth, my_parrent, build);
}

void obj_bg_spr::on_animation_end(const std::string& anim) {
    // A dandelion bows once, then rests in its after-pose.
    if (spr_name == "spr_live_dandelions" && anim == "action_" + std::to_string(ind))
        car_play(*this, "idle_" + std::to_string(ind) + "_1", 1);
}

// Pieces more than 720 outside the view are skipped. One that never had a backdrop is drawn whole,
// while one whose backdrop is gone gets a window from 0 to 0.
void obj_bg_spr::on_draw() {
    if (x < global.view_x - 720 || x > global.view_x + global.game_width + 720 ||
        !sprite_exists(sprite_index))
        return;
    auto* b = instance_get_as<obj_paralax_controller>(my_parrent);
    if (!b && my_parrent == noone) {
        draw_self();
        return;
    }
    const double lo = b ? b->min_x() : 0, hi = b ? b->max_x() : 0;
    shader_set(shd_rectCutOutSmooth);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "v_rect"), static_cast<float>(lo), -1000.f,
                         static_cast<float>(hi), 2000.f);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "f_border"), 80.f);
    draw_self();
    // Without the reset the clipping would carry over to whatever is drawn next.
    shader_reset();
}

// Tiles share pictures, so one is freed only when neither this piece nor another live one using it
// stands right of view_x - 512. This piece is tested on its own x first and left out of the loop.
void obj_bg_spr::on_destroy() {
    if (!sprite_exists(sprite_index)) return;
    bool used = x >= global.view_x - 512;
    each_live<obj_bg_spr>([&](obj_bg_spr& o) {
        used = used || (&o != this && o.sprite_index == sprite_index && o.x >= global.view_x - 512);
    });
    if (!used) ride_free_picture(sprite_index);
}
