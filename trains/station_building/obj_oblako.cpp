/*
 * Lays out a row of clouds and keeps it going by reusing the same instances. The spawner places
 * them from left to right and stores in each the values its later returns need. Each step a cloud
 * moves left until its right edge has left the view, then takes a new picture and height and joins
 * the far end of the row.
 */
#include "trains/station_building/obj_oblako.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"

namespace {
const char* const cloud_names[] = {"cloud_1_1", "cloud_2_1", "cloud_1_2", "cloud_2_2"};

double scaled_width(const Instance& i) {
    return sprite_exists(i.sprite_index) ? sprite_get_width(i.sprite_index) * i.image_xscale : 0;
}
} // namespace

// The previous number is drawn too, so the four do not come equally often: of the 16 pairs, 1
// results from three, 2 and 4 from four each, and 3 from five.
std::pair<int, int> bg_oblaka_sprites(int set) { return bg_oblaka_sprites(set, irandom_range(1, 4)); }

std::pair<int, int> bg_oblaka_sprites(int set, int previous) {
    int pick = irandom_range(1, 4);
    // The number after the previous one takes its place (3 after a 4).
    if (pick == previous) pick = previous < 4 ? pick + 1 : pick - 1;
    const std::string name = cloud_names[pick - 1];
    const std::string folder = set == 1 ? "oblaka/" : "games/trains/oblaka/";
    return {load_sprite(name, folder + name + ".png"), pick};
}

void bg_spawn_oblaka(int set, int count, double y, double y_jitter, double scale, double depth, double margin,
                     double speed) {
    double cursor = 0;
    // Counts as the picture before the first cloud, so the row never opens with number 1.
    int previous = 1;
    for (int i = 0; i < count; ++i) {
        auto [spr, num] = bg_oblaka_sprites(set, previous);
        previous = num;
        const double w = sprite_exists(spr) ? sprite_get_width(spr) * scale : 0;
        // The cursor is the cloud's left edge and x its middle: widths of 200 with a margin of 50
        // give 100, then 350.
        auto* c = instance_create<obj_oblako>(cursor + w / 2, global.view_y + y, depth);
        c->sprite_index = spr;
        c->image_xscale = c->image_yscale = scale;
        c->depth = depth;
        c->y -= random(y_jitter);
        c->move_speed = speed;
        // Stored without the jitter, so that each return draws a fresh offset from the same height
        // and the cloud does not creep upward.
        c->ypos = y;
        c->yrandom = y_jitter;
        c->margin = margin;
        c->nabor = set;
        cursor += w + margin;
    }
}

void obj_oblako::on_step() {
    if (bbox().right > global.view_x) {
        x -= move_speed;
        return;
    }
    come_back();
}

void obj_oblako::come_back() {
    double far_x = 0, far_w = 0;
    bool found = false;
    with<obj_oblako>([&](obj_oblako& o) {
        if (o.x > 0 && (!found || o.x > far_x)) {
            far_x = o.x;
            far_w = scaled_width(o);
            found = true;
        }
    });
    y = global.view_y + ypos - random(yrandom);
    auto [spr, num] = bg_oblaka_sprites(nabor, last_int);
    last_int = num;
    sprite_index = spr;
    // Needs the new sprite already set, as half its width counts: a farthest cloud at 1200, 200
    // wide, a new one 300 wide and margin 50 give 1200 + 100 + 150 + 50 = 1500.
    respawn_point = far_x + far_w / 2 + scaled_width(*this) / 2 + margin;
    if (respawn_point < global.game_width) respawn_point = global.game_width + 170;
    x = respawn_point;
}
