/*
 * Loads the delivery game's sprites and sounds, places the office and its props, then runs the
 * game as a chain of rounds. A round clears the last one and sets out three drones and nine
 * parcels, three in each of its colours. A parcel that has risen off the lane raises event 1 here,
 * and once neither drones nor rising parcels remain, an alarm starts the next round. The props
 * copy their sprite indices from this instance as they are created, so loading has to come first.
 */
#include "games/drone_delivery/obj_mail_controller.h"

#include <algorithm>
#include <string>

#include "core/global.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/colour_table.h"
#include "games/drone_delivery/help_planner.h"
#include "games/drone_delivery/obj_box.h"
#include "games/drone_delivery/obj_drone.h"
#include "games/drone_delivery/obj_phantom_drone.h"
#include "games/drone_delivery/office.h"
#include "games/drone_delivery/scenery.h"
#include "games/drone_delivery/voice_channel.h"
#include "shell/player_calls.h"
#include "shell/sound_streams.h"
#include "shell/voice_play.h"

namespace {
const std::string sprites = "games/delivery/sprites/";

int strip(const std::string& name, const std::string& file, int frames) {
    return load_sprite(name, sprites + file, false, frames);
}
int at(const std::string& name, const std::string& file, double xo, double yo) {
    return load_sprite(name, sprites + file, false, 1, xo, yo);
}
} // namespace

obj_mail_controller* mail_controller() { return instance_find<obj_mail_controller>(); }

// A negative stream is silently skipped, so callers may pass -1 when there is no controller or the
// sound did not open.
void delivery_effect(int stream) {
    if (stream >= 0) sound_play(true, stream);
}

// With the view ending at 600 and a banner 90 high this gives 600 - 90 - 50 = 460; a banner 500
// high would give 50, which is raised to 65.
double parcel_lowest_y() {
    double lowest = 540;
    if (global.ad == 1) lowest = global.view_y2 - global.banner_h - 50;
    return std::max(65.0, lowest);
}

// The order matters: the voice channel must exist before the first voice, the sprites before the
// props that copy them, and the colour table before the first round draws from it.
void obj_mail_controller::on_create() {
    visible = false;
    // The room holds the controller and runs no code of its own: it fits the view here.
    setup_view();
    (void)cols();
    if (!instance_exists<snd_controller>()) instance_create<snd_controller>(0, 0, 0);

    spr_bg_clouds = strip("spr_bg_clouds", "bg_clouds.png", 7);
    spr_cloud = at("spr_cloud", "cloud.png", 40, 35);
    spr_drone = load_sprite("spr_drone", sprites + "drone.json", false, 1, 42, 42);
    sprite_set_offset(spr_drone, 42, 42);
    // The ghost drone wears this sprite too and takes half the width of its bounding box as its
    // radius, so a change here also moves how far the ghost keeps from the back button and the
    // banner.
    sprite_collision_mask(spr_drone, SpriteMask::manual_box, 0, 0, 88, 84);
    spr_helipad = strip("spr_helipad", "h.png", 1);
    spr_lane = at("spr_lane", "lane.png", 0, 0);
    spr_mail = at("spr_mail", "office.png", 69, 172);
    spr_mail_bg = strip("spr_mail_bg", "bg.png", 1);
    spr_box_0 = strip("spr_box_0", "box_0.png", 2);
    spr_box_1 = strip("spr_box_1", "box_1.png", 2);
    spr_box_2 = strip("spr_box_2", "box_2.png", 2);
    spr_box_top_0 = strip("spr_box_top_0", "box_top_0.png", 2);
    spr_box_top_1 = strip("spr_box_top_1", "box_top_1.png", 2);
    spr_box_top_2 = strip("spr_box_top_2", "box_top_2.png", 2);
    spr_mail_arrow = at("spr_mail_arrow", "arrow.png", 52, 115);

    const std::string snd_dir = "games/delivery/sounds/";
    snd_drone_fly = sound_stream_open(snd_dir + "snd_drone_fly.ogg");
    snd_drone_box_pickup = sound_stream_open(snd_dir + "snd_drone_box_pickup.ogg");
    snd_drone_box_unload = sound_stream_open(snd_dir + "snd_drone_box_unload.ogg");
    snd_drone_phantom_box_pickup = sound_stream_open(snd_dir + "snd_drone_phantom_box_pickup.ogg");
    snd_drone_phantom_fail = sound_stream_open(snd_dir + "snd_drone_phantom_fail.ogg");

    all_colors.clear();
    for (int i = 0; i < 12; ++i)
        all_colors.push_back(i);
    array_shuffle(all_colors);
    session_colors.clear();

    instance_create<obj_mail>(996, 420, -3);
    instance_create<obj_mail_arrow>(996 - 23, 420 - 128, -4);
    instance_create<obj_lane>(985, 364, -1);
    instance_create<obj_g13_draw_path>(0, 0, -7);

    alarm[0] = 15;
    setup_round();

    // The first line takes the voice channel, so the second asks to be queued; without that flag
    // it would be dropped while the first is speaking.
    snd_colors("en_drone_help_1");
    snd_colors("en_drone_help_2", false, true);

    auto* help = instance_create<obj_controller_hand_help>(0, 0, -100);
    help->alarm[0] = 12 * room_speed;
}

int obj_mail_controller::box_sprite(int type) const {
    return type == 1 ? spr_box_1 : type == 2 ? spr_box_2 : spr_box_0;
}
int obj_mail_controller::box_top_sprite(int type) const {
    return type == 1 ? spr_box_top_1 : type == 2 ? spr_box_top_2 : spr_box_top_0;
}

void obj_mail_controller::on_user(int ev) {
    if (ev == 0) setup_round();
    if (ev == 1) end_of_round_check();
}

// Also runs for the very first round, when there is nothing to destroy. Drones come before
// parcels, and tints come last, once each instance has its colour index.
void obj_mail_controller::setup_round() {
    instance_destroy_all<obj_box>();
    instance_destroy_all<obj_drone>();
    instance_destroy_all<obj_helipad>();

    session_colors.clear();
    // Draws again on a repeat until three different colours are held. This ends only because the
    // table has at least three entries.
    while (session_colors.size() < 3) {
        const int c = all_colors[size_t(irandom(int(all_colors.size()) - 1))];
        if (std::find(session_colors.begin(), session_colors.end(), c) == session_colors.end())
            session_colors.push_back(c);
    }

    const double left = global.view_x, top = global.view_y, bottom = global.view_y2;
    const double vh = bottom - top;
    double ys[3] = {top + 120, room_height / 2.0, bottom - 120};
    // With ads on, the lower two drones move up to clear the banner. In a view from 0 to 720 with
    // a banner 100 high the rows are 120, 310 and 500, still evenly spaced.
    if (global.ad == 1) {
        ys[1] = top + (vh - global.banner_h) / 2;
        ys[2] = bottom - global.banner_h - 120;
    }
    std::vector<obj_drone*> drones;
    for (int i = 0; i < 3; ++i) {
        auto* d = instance_create<obj_drone>(left + 80, ys[i], -10);
        d->color = session_colors[size_t(i)];
        drones.push_back(d);
    }

    const double lowest = parcel_lowest_y();
    std::vector<obj_box*> boxes;
    int count[3] = {0, 0, 0};
    for (int n = 0; n < 9; ++n) {
        auto* b = instance_create<obj_box>(0, 0, -3);
        double radius = 100;
        int tries = 0;
        // Tries random places until the parcel is clear of those already placed. Every fifth try
        // takes 1 px off the wanted gap, so a crowded field gets easier: after 50 tries it is 90,
        // and from try 500 it is 0.
        for (;;) {
            b->x = irandom_range(290, 800);
            b->y = irandom_range(65, int(lowest));
            ++tries;
            if (tries % 5 == 0) radius = std::max(0.0, radius - 1);
            bool clear = true;
            for (obj_box* o : boxes)
                if (instance_meets_circle(*o, b->x, b->y, radius)) clear = false;
            if (clear) break;
        }
        // The start position was set when the parcel was created at 0, 0, so it has to follow the
        // place found.
        b->xstart = b->x;
        b->ystart = b->y;
        int k;
        // Redraws a colour that already has three parcels. Nine parcels fill three colours
        // exactly, so one with room is there for each parcel, and each drone gets three.
        do
            k = irandom(2);
        while (count[k] >= 3);
        ++count[k];
        b->color = session_colors[size_t(k)];
        boxes.push_back(b);
    }

    for (obj_drone* d : drones) {
        d->color_blend = display_colour(d->color);
        d->tint(d->color_blend);
        instance_create<obj_helipad>(d->x, d->y, d->depth + 1);
    }
    for (obj_box* b : boxes) {
        b->color_blend = display_colour(b->color);
        b->image_blend = b->color_blend;
    }
    help_timer_set(8 * room_speed);
}

// Called each time a parcel leaves the lane, so it must do nothing while a drone or another rising
// parcel is still there.
void obj_mail_controller::end_of_round_check() {
    if (instance_exists<obj_drone>() || instance_exists<obj_box_unloaded>()) return;
    const int s = snd_colors("en_gc_inspiration_" + std::to_string(irandom_range(1, 10)), false, true);
    const double len = s >= 0 ? audio_sound_length(s) : -1;
    // Waits for the praise to finish: 2.5 s at 60 steps a second is 150 steps. When the praise is
    // queued or cannot play there is no length, and the wait is one second. The floor of 1 keeps a
    // very short voice from setting the alarm to 0.
    alarm[1] = len < 0 ? room_speed : std::max(1, int(len * room_speed));
}

void obj_mail_controller::on_alarm(int n) {
    if (n == 0) {
        instance_create<obj_bg_cloud>(0, 0, -9);
        // Sets itself again after each cloud, so clouds keep coming one to three seconds apart.
        alarm[0] = irandom_range(room_speed, 3 * room_speed);
    }
    if (n == 1) setup_round();
}

void obj_mail_controller::on_room_end() { instance_destroy(this); }

void obj_mail_controller::on_cleanup() {
    all_colors.clear();
    // The flying sound is stopped before its stream is destroyed below.
    if (snd_drone_fly >= 0) audio_stop_sound(snd_drone_fly);
    // Each entry opens the streams again; the old ones must not pile up.
    for (int s : {snd_drone_fly, snd_drone_box_pickup, snd_drone_box_unload, snd_drone_phantom_box_pickup,
                  snd_drone_phantom_fail})
        stream_destroy(s);
}
