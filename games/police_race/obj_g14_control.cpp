/*
 * Lays the endless road and decides which section comes next. Terrain grows in batches of ten
 * pieces from a seeded height function, with gx, rv and count_ground carrying the position from
 * one batch to the next. The timers only set flags; on_step turns at most one of them a frame into
 * a user event, which calls the matching lay function. Plain terrain has the lowest rank and
 * follows when few ground pieces are left. The controller also owns the vertex format, sprites and
 * streams, so it is destroyed after the objects of the race.
 */
#include "games/police_race/obj_g14_control.h"

#include <cmath>

#include "core/global.h"
#include "engine/gfx/vertex_buffer.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_btn_repair.h"
#include "games/police_race/obj_g14_copter.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_hills.h"
#include "games/police_race/obj_g14_platform.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_progressbar.h"
#include "games/police_race/obj_g14_robber.h"
#include "games/police_race/obj_g14_tonel.h"
#include "games/police_race/race_noise.h"
#include "shell/obj_bg.h"
#include "shell/obj_btnBack.h"
#include "shell/room_persistence.h"
#include "shell/voice_play.h"

namespace {
uint64_t fixed_seed = 0;
// Whole seconds turned into frames: 15 to 20 at a room_speed of 60 gives 900 to 1200 in steps of
// 60.
double seconds(int lo, int hi) { return double(irandom_range(lo, hi) * room_speed); }
} // namespace

obj_g14_control* race_control() { return instance_find<obj_g14_control>(); }
void race_fix_seed(uint64_t seed) { fixed_seed = seed; }

int obj_g14_control::stream(const std::string& field) const {
    auto it = loaded.find(field);
    return it == loaded.end() ? noone : it->second;
}

void obj_g14_control::on_create() {
    if (fixed_seed) {
        seed = fixed_seed;
    } else {
        randomize();
        seed = static_cast<uint64_t>(std::floor(random(100000000000.0)));
    }
    vertex_format_begin();
    vertex_format_add_position();
    vertex_format_add_colour();
    vertex_format_add_texcoord();
    v_format = vertex_format_end();
    bridge_counter = 30.0 * room_speed;
    platform_counter = 20.0 * room_speed;
    // At a pace of 1 this fires on the second frame that counts, long before the bridge and
    // platform timers.
    tonel_counter = 2;
    // The first height must be known before lay_start, which builds the flat start at rv.
    rv = track_height(gx, seed);
    load_sprites();
    load_streams();
    lay_start();
    voice_play(true, stream("loaded_enter"));
}

void obj_g14_control::on_user(int ev) {
    switch (ev) {
    case 0:
        load_streams();
        break;
    case 1:
        release_streams();
        break;
    case 2:
        lay_bridge();
        break;
    case 3:
        lay_tunnel();
        break;
    case 4:
        lay_ten();
        break;
    case 5:
        lay_house();
        break;
    case 6:
        lay_platform();
        break;
    case 10:
        lay_start();
        break;
    case 11:
        load_sprites();
        break;
    case 12:
        free_sprites();
        break;
    default:
        break;
    }
}

// The piece starts at the height where the last one ended. It takes two samples that move gx on
// and a third, nx, that does not: from gx 10 it uses samples 10, 11 and 12, and the next piece
// begins with 12 again, so the seam fits. The caller must run the piece's user event 0 once its
// other fields are set.
obj_g14_ground* obj_g14_control::lay_terrain_piece(int i, double depth) {
    auto* g = instance_create<obj_g14_ground>(xx + 192.0 * i, rv, depth);
    g->numb = i;
    g->vfmt = v_format;
    for (int j = 0; j < 2; ++j) {
        rv = track_height(gx, seed);
        ++gx;
        g->dy[j] = rv;
    }
    rv = track_height(gx, seed);
    g->nx = rv;
    return g;
}

// Leaves gx and rv alone, so the terrain samples go on where they stopped.
obj_g14_ground* obj_g14_control::lay_flat_piece(int i, double h, double depth) {
    auto* g = instance_create<obj_g14_ground>(xx + 192.0 * i, h, depth);
    g->numb = i;
    g->vfmt = v_format;
    g->flat = true;
    g->dy = {h, h};
    g->nx = h;
    return g;
}

void obj_g14_control::lay_start() {
    // Kept apart because lay_ten moves rv on, while the car and the robber are placed by the
    // start's height.
    const double start = rv;
    for (int k = 0; k < 36; ++k) {
        auto* g = instance_create<obj_g14_ground>((k - 28) * 192.0, start, depth_road);
        g->numb = k - 36;
        g->vfmt = v_format;
        event_user(*g, 0);
    }
    // The 36 start pieces are numbered -36 to -1 and end at 1536, just where piece 0 begins.
    xx = 8 * 192.0;
    lay_ten();
    instance_create<obj_g14_hills>(0, 0, depth_bg);
    instance_create<obj_g14_progressbar>(512, 64, depth_progressbar);
    instance_create<obj_g14_police>(256, start - 100, depth_car);
    auto* r = instance_create<obj_g14_robber>(1400, start - 100, depth_robber);
    r->bankomat = instance_create<obj_g14_bankomat>(r->x, r->y, depth_bankomat)->id;
    r->set_animation("start");
    r->first_start = true;
    // The race's first springboard, on the first gentle piece from (3000, 512).
    auto* p = instance_nearest<obj_g14_ground>(3000, 512);
    // Angles up to 30 or from 350 count as gentle. A missing next piece leaves p as it is, and the
    // limit of 51 then ends the loop, so the springboard lands on the last piece reached.
    for (int k = 0; p && k < 51 && p->image_angle > 30 && p->image_angle < 350; ++k)
        if (auto* n = race_piece(p->numb + 1)) p = n;
    if (p) instance_create<obj_g14_tramp>(p->x, p->nx, depth_tramp);
}

void obj_g14_control::new_level() {
    bridge_counter = seconds(bridge_timer[0], bridge_timer[1]);
    tonel_counter = seconds(tonel_timer[0], tonel_timer[1]);
    platform_counter = seconds(platform_timer[0], platform_timer[1]);
    on_platform = tonel = in_tonel = false;
    // While tonel_end is false the remaining count is kept, so lay_ten still finishes the lower
    // road.
    if (tonel_end) tonel_left = 0;
}

void obj_g14_control::lay_ten() {
    const int first = count_ground;
    for (int i = first; i < first + 10; ++i) {
        auto* g = lay_terrain_piece(i, depth_road);
        if (tonel_corner) {
            g->tonel_corner = true;
            tonel_corner = false;
        }
        event_user(*g, 0);
        // Each road piece over a tunnel gets a second one 300 px below. With tonel_size 20 this
        // spans two batches: the first piece of the first is marked as the entrance, the last of
        // the second as the exit, and lay_tunnel is called once the count reaches 0.
        if (tonel_left > 0) {
            auto* t = instance_create<obj_g14_ground>(g->x, g->dy[0] + 300, depth_tonel);
            t->numb = i;
            t->vfmt = v_format;
            t->tonel = true;
            t->dy = {g->dy[0] + 300, g->dy[1] + 300};
            t->nx = g->nx + 300;
            t->tonel_inn = i == first && tonel_left == tonel_size;
            t->tonel_out = i == first + 9 && tonel_left <= 10;
            event_user(*t, 0);
        }
    }
    count_ground += 10;
    again = false;
    if (tonel_left > 0) {
        tonel_left -= 10;
        if (tonel_left <= 0) lay_tunnel();
    }
}

void obj_g14_control::timers() {
    // No timer runs during a section, so a new one cannot fire in the middle of it.
    if (house_stop || on_platform || tonel || in_tonel || tonel_left > 0) return;
    bool broken = false;
    with<obj_g14_tran>([&](obj_g14_tran& t) { broken = broken || t.brocken; });
    // With a broken vehicle a timer of 20 seconds takes about 67.
    const double pace = broken ? 0.3 : 1;
    // A timer counts only while above 0; the first to fire ends this frame's count.
    auto fires = [&](double& counter, const std::array<int, 2>& range) {
        if (counter <= 0) return false;
        counter -= pace;
        if (counter > 0) return false;
        counter = seconds(range[0], range[1]);
        return true;
    };
    if (fires(bridge_counter, bridge_timer)) {
        bridge = true;
        return;
    }
    if (fires(tonel_counter, tonel_timer)) {
        tonel_corner = true;
        tonel = true;
        tonel_left = tonel_size;
        return;
    }
    if (fires(platform_counter, platform_timer)) platform = true;
}

void obj_g14_control::on_step() {
    if (--road_check_counter <= 0) {
        road_check_counter = 10;
        event_user_all<obj_g14_ground>(1);
    }
    // The order is the rank: a flag not reached this frame stays set and waits. The house also
    // waits for an open tunnel or platform to end.
    if (house_stop && tonel_end && platform_end)
        event_user(*this, 5);
    else if (tonel)
        event_user(*this, 3);
    else if (platform)
        event_user(*this, 6);
    else if (bridge)
        event_user(*this, 2);
    else if (again)
        event_user(*this, 4);
    if (instance_number<obj_g14_ground>() < 30) again = true;
    // Counting comes last, so a section whose timer fires now is laid on the next step at the
    // earliest.
    timers();
}

void obj_g14_control::on_end_step() {
    const View& v = view0();
    const double cx = v.x - global.deltaW, cy = v.y - global.deltaH;
    auto pin = [&](Instance& i) {
        // xstart and ystart serve as the place on the screen: with the view at 1000 and deltaW 0,
        // an object created at 60 is put at 1060. Other changes to x and y are overwritten here.
        i.x = i.xstart + cx;
        i.y = i.ystart + cy;
    };
    with<obj_btnBack>(pin);
    with<obj_bg>(pin);
    with<obj_g14_progressbar>(pin);
}

void obj_g14_control::on_room_end() {
    // A persistent room keeps its objects for the return, so nothing may be destroyed.
    if (room_is_persistent_now(room)) return;
    // Leaving sends no stars.
    with<obj_g14_robber>([](obj_g14_robber& r) { r.catched = false; });
    instance_destroy_all<obj_g14_robber>();
    instance_destroy_all<obj_g14_handcuffs>();
    instance_destroy_all<obj_g14_bankomat>();
    instance_destroy_all<obj_g14_house>();
    instance_destroy_all<obj_g14_star>();
    instance_destroy_all<obj_g14_progressbar>();
    instance_destroy_all<obj_g14_byaka>();
    instance_destroy_all<obj_g14_byaka_part>();
    instance_destroy_all<obj_g14_flash>();
    instance_destroy_all<obj_g14_btn_repair>();
    instance_destroy_all<obj_g14_tramp>();
    instance_destroy_all<obj_g14_samokat>();
    instance_destroy_all<obj_g14_luke>();
    instance_destroy_all<obj_g14_copter>();
    instance_destroy_all<obj_g14_tonel_sign>();
    instance_destroy_all<obj_g14_tran>();
    instance_destroy_all<obj_g14_wheel>();
    instance_destroy_all<obj_g14_antiwheel>();
    instance_destroy_all<obj_g14_ground>();
    instance_destroy_all<obj_g14_road_c>();
    instance_destroy_all<obj_g14_hills>();
    instance_destroy_all<obj_g14_bridge>();
    instance_destroy_all<obj_g14_tonel_luke>();
    instance_destroy_all<obj_g14_platform>();
    // Last, because on_destroy frees the sprites and streams the other objects use.
    instance_destroy(this);
}

void obj_g14_control::on_destroy() {
    release_streams();
    free_sprites();
    if (v_format >= 0) vertex_format_delete(v_format);
    // Resetting the id keeps the format from being deleted twice.
    v_format = -1;
}
