/*
 * Sets out the decor and trash and runs the basket, the bucket, the bubbles and the particle
 * holder. The basket answers a landed fish with two bursts of drops in the controller's particle
 * system and fades its fish to a new colour. The bucket chains its lid animations through their
 * end events. Bubbles follow the controller's wave surface and vanish just below it.
 */
#include "games/fishing/scene.h"

#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/fishing/catches.h"
#include "games/fishing/fishing_data.h"
#include "games/fishing/obj_fishControl.h"
#include "shell/snd.h"

namespace {
const std::string dir = "games/fishing/";
}

void make_fishing_scene() {
    const char* flora[3] = {"bg.json", "bg_2.json", "bg_3.json"};
    const double fl[3][3] = {{512, 287, -2}, {512, 287, -6}, {512, 287, -10}};
    for (int i = 0; i < 3; ++i) {
        auto* f = instance_create<obj_flora>(fl[i][0], fl[i][1], fl[i][2]);
        f->sprite_index = load_sprite("spr_g4_flora_" + std::to_string(i), dir + flora[i]);
        f->image_xscale = f->image_yscale = 0.8;
    }
    struct Trash {
        const char* kind;
        double x, y, depth;
    };
    const Trash trash[7] = {{"boot", 850, 560, -8}, {"jug", 580, 495, -4},    {"stick", 675, 561, -8},
                            {"coin", 299, 570, -8}, {"bottle", 170, 546, -8}, {"pot", 460, 510, -8},
                            {"chest", 840, 460, -1}};
    // File names are built from kind, so a new entry needs both an image and one ending in
    // _shadow.
    for (const Trash& t : trash) {
        auto* g = instance_create<obj_garbige>(t.x, t.y, t.depth);
        g->sprite_index = load_sprite("spr_g4_" + std::string(t.kind), dir + t.kind + ".png");
        g->shad = load_sprite("spr_g4_" + std::string(t.kind) + "_shadow", dir + t.kind + "_shadow.png");
    }
}

void obj_basket::on_create() {
    sprite_index = load_sprite("spr_g4_basket_1", dir + "basket/basket1.png");
    spr_3 = load_sprite("spr_g4_basket_3", dir + "basket/basket3.png");
    spr_fish_1 = load_sprite("spr_g4_basket_fish_1", dir + "basket/fish_01.png");
    spr_fish_2 = load_sprite("spr_g4_basket_fish_2", dir + "basket/fish_02.png");
}

// Cross-fades the fish colour in five steps of 0.2. A fade starts when new_color is set and count
// put back to 0; color takes the new value only at the end. The tolerance absorbs rounding in the
// sum.
void obj_basket::on_step() {
    if (count < 1) {
        count = std::min(1.0, count + 0.2);
        if (count >= 1 - 1e-9) count = 1, color = new_color;
    }
}

void obj_basket::drops(int type, int n) {
    auto* c = fish_control();
    if (c) part_particles_create(c->water_drop, x, bbox().top + 5, type, n);
}

// A landed fish throws 24 drops at once and, through the alarm 16 steps later, 8 of the second
// type.
void obj_basket::on_user(int ev) {
    if (ev != 0) return;
    snd(g4_sound("snd_game4_basket"));
    if (auto* c = fish_control()) drops(c->water_drop_type, 24);
    alarm[0] = 16;
}

void obj_basket::on_alarm(int n) {
    if (auto* c = fish_control(); c && n == 0) drops(c->water_drop_type_2, 8);
}

void obj_basket::on_draw() {
    draw_sprite(spr_3, 0, x, y + 25);
    draw_self();
    draw_sprite(spr_fish_2, 0, x, y + 10);
    draw_sprite_ext(spr_fish_1, 0, x, y + 10, 1, 1, 0, color, 1);
    // Drawn over the old colour with count as its alpha, so at 0.4 the new colour covers 40
    // percent.
    if (count > 0 && count < 1) draw_sprite_ext(spr_fish_1, 0, x, y + 10, 1, 1, 0, new_color, count);
}

void obj_bucket::on_create() {
    sprite_index = load_sprite("spr_g4_bucket", dir + "bucket/bucket.json");
    spr_front = load_sprite("spr_g4_bucket_front", dir + "bucket/bucket_front.png");
    image_xscale = image_yscale = 0.8;
    // Waits paused in the open animation; play sets the speed back to 1.
    if (auto* s = skeleton()) s->set_animation("open");
    image_speed = 0;
}

void obj_bucket::play(const std::string& anim) {
    if (auto* s = skeleton()) s->set_animation(anim);
    image_speed = 1;
}

// An opened lid is held at its end, shake runs on into close, and close returns to the paused open
// animation, ready for the next play.
void obj_bucket::on_animation_end(const std::string& anim) {
    auto* s = skeleton();
    if (!s) return;
    if (anim == "open") {
        s->set_frame(s->frame_count());
        image_speed = 0;
    } else if (anim == "shake") {
        play("close");
        snd(g4_sound("snd_game4_trashbox_close"));
    } else if (anim == "close") {
        s->set_animation("open");
        image_speed = 0;
    }
}

void obj_water_buble::on_create() {
    sprite_index = load_sprite("spr_g4_bubble", dir + "bubble.png");
    // irandom includes its upper bound, so the rise is 0.4 to 1.0 px per step.
    ydir = -(irandom(6) + 4) / 10.0;
    image_xscale = image_yscale = choose({0.4, 0.5, 0.6, 0.7});
}

void obj_water_buble::on_step() {
    y += ydir;
    phase += 0.008;
    // Sways around the starting x, one cycle taking 125 steps.
    x = xstart + 10 * curve_at(fish_curves().swing, phase);
    if (phase >= 1) phase -= 1;
    auto* c = fish_control();
    // Compared with the surface at the bubble's own x, or with the flat base level when there is
    // no controller.
    if (y < (c ? c->wave_at(x) : wave_base) + 5) instance_destroy(this);
}

void obj_drops::on_step() {
    // With the automatic flag off, the holder leaves the system alone, here and in on_draw.
    if (part_system_is_automatic_update(sys)) part_system_update(sys);
}

void obj_drops::on_draw() {
    if (part_system_is_automatic_draw(sys)) part_system_draw(sys);
}
