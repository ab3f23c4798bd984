/*
 * Provides what is seen from the cabin: barriers with their fog, boats, the port and the sea.
 * Barriers and boats take their pictures from the front of lists held by obj_g5_control and remove
 * them, so the order of creation decides which picture each gets. Fog and wave are separate static
 * instances, held by id and moved by their owner. Boats steer themselves to the centre and wait
 * there until move_out sends them on.
 */
#include "worlds/island/cabin/cabin_targets.h"

#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/snd.h"
#include "shell/sound_streams.h"
#include "worlds/island/cabin/obj_g5_control.h"
#include "worlds/island/chain/island_loader.h"

namespace {
double centre() { return room_width / 2.0; }

template <class T> T* make_static(double x, double y, double depth, int spr) {
    auto* s = instance_create<T>(x, y, depth);
    s->f_static_sprite_set(spr, 0xFFFFFF);
    return s;
}
} // namespace

// Clears destroyed_sprite, so that on_destroy leaves this sprite alone; pictures set here may be
// shared by several instances.
int obj_game_static::f_static_sprite_set(int spr, int blend) {
    sprite_index = spr;
    image_blend = blend;
    destroyed_sprite = false;
    return 0;
}

void obj_game_static::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
    if (sprite_exists(spr_text))
        draw_sprite_ext(spr_text, 0, x, y, image_xscale, image_yscale, image_angle, col_text, image_alpha);
}

// The main sprite is deleted only when flagged as owned, while a text sprite goes with the
// instance.
void obj_game_static::on_destroy() {
    if (destroyed_sprite) delete_sprite(sprite_index);
    if (spr_text >= 0) delete_sprite(spr_text);
}

void obj_g5_barrier::on_create() {
    move_out_speed_y = 0.1;
    auto* c = instance_find<obj_g5_control>();
    // With no controller or an empty list the barrier stays without type, picture or fog, and
    // on_step then does nothing.
    if (!c || c->barr_list.empty()) return;
    // Copied, not referenced, because the next line erases the entry.
    const std::string name = c->barr_list.front();
    c->barr_list.erase(c->barr_list.begin());
    type = name.rfind("barrier_gora", 0) == 0 ? 1 : name.rfind("barrier_corall", 0) == 0 ? 3 : 5;
    sprite_index = c->barriers_sprites_map[name];
    // Starts at scale 0; on_step does not grow the barrier, it only passes the scale on to the
    // fog.
    image_xscale = image_yscale = 0;
    auto* fog = make_static<obj_game_static>(x + 30, y - 11, -17, c->barriers_sprites_map[name + "_fog"]);
    fog->image_xscale = fog->image_yscale = 0;
    fog->image_alpha = 0.8;
    fog->y_correction = 0.1;
    barrier_fog = fog->id;
}

// The fog keeps twice the barrier's scale and drifts up 0.1 further each step. Losing 0.011 from
// 0.8, it is fully transparent after about 73 steps.
void obj_g5_barrier::on_step() {
    auto* fog = instance_get_as<obj_game_static>(barrier_fog);
    if (!fog) return;
    fog->x = x;
    fog->y = y - fog->y_correction;
    fog->y_correction += 0.1;
    fog->image_xscale = 2 * image_xscale;
    fog->image_yscale = 2 * image_yscale;
    fog->image_alpha -= 0.011;
}

void obj_g5_barrier::on_destroy() { instance_destroy(barrier_fog); }

void obj_g5_boat::on_create() {
    type = 7;
    // Picks one of the two sides at random: with view_x at 0 the boat starts at 1054 or -19.
    start_x = irandom(1) ? 1054 - global.view_x : global.view_x - 19;
    x = start_x;
    y = 215;
    if (auto* c = instance_find<obj_g5_control>(); c && !c->ships_sprites_list.empty()) {
        sprite_index = c->ships_sprites_list.front();
        c->ships_sprites_list.erase(c->ships_sprites_list.begin());
    }
    if (SkeletonInstance* s = skeleton()) s->set_animation("parad_swim");
    move_direction = x > centre() ? -1 : 1;
    // The sign mirrors the picture, so the boat faces the way it moves.
    image_xscale = 0.1 * move_direction;
    image_yscale = 0.1;
    line_speed = 2 + std::abs(global.view_x) / 150;
}

void obj_g5_boat::on_step() {
    const double c = std::abs(x - centre());
    if (!v_move_out && c < 15) {
        line_speed = 0;
        image_speed = 0.3;
    } else if (!v_move_out && c < 250) {
        line_speed -= 0.008 + std::abs(global.view_x) / 16000;
        image_speed -= 0.003 + std::abs(global.view_x) / 40000;
    }
    x += line_speed * move_direction;
}

void obj_g5_boat::move_out() {
    // Boats this far from the centre ignore the horn.
    if (std::abs(x - centre()) >= 710) return;
    line_speed = 8.65;
    v_move_out = true;
    image_speed = 1;
}

void obj_g5_port::on_create() {
    type = 8;
    sprite_index = island_resource("spr_port");
    image_xscale = image_yscale = 0.2;
    if (SkeletonInstance* s = skeleton()) s->set_animation("animation");
}

void obj_g5_sea::on_create() {
    sprite_index = island_resource("spr_sea");
    sea_wave = make_static<obj_game_static_anim>(x, 140, -10, island_resource("spr_sea_wave"))->id;
    auto* fog = make_static<obj_game_static_anim>(x, 185, -11, island_resource("spr_horizont_fog"));
    fog->image_xscale = 1.2;
    sea_fog = fog->id;
    const int amb = island_resource("snd_sea");
    // The sea loop needs both sound and music switched on, and a resource that was found.
    if (amb >= 0 && sound_on() && music_on()) {
        ambience = snd(amb, true);
        if (ambience >= 0) audio_sound_gain(ambience, 0.3, 0);
    }
}

// The loop would otherwise go on playing after the sea is gone.
void obj_g5_sea::on_destroy() {
    if (ambience >= 0 && audio_is_playing(ambience)) audio_stop_sound(ambience);
}

// Wave and fog are instances of their own and would stay behind if only the sea's x changed.
void obj_g5_sea::shift(double dx) {
    x += dx;
    for (int layer : {sea_wave, sea_fog})
        if (Instance* i = instance_get(layer)) i->x += dx;
}
