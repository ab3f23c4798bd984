/*
 * Sets up the ride and then moves its world past the train. Creation picks a theme and raises user
 * event 2, which lays the track, backdrop, controls and cars. Each step eases speed_move towards
 * need_speed and shifts the track and puffs left by the rounded value, which the cars read back as
 * movement. Alarm 1 puts exit clouds over taken seats, user event 1 copies the seat records in
 * ds_cleliki onto the wagons' skeletons, and the progress bar follows the x of the station it
 * leads to.
 */
#include "trains/assembly_ride/ride_controller.h"

#include <cmath>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/input/input.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/number_plate.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_locom_smoke.h"
#include "trains/assembly_ride/obj_parallax_controller.h"
#include "trains/assembly_ride/obj_pedal.h"
#include "trains/assembly_ride/obj_seat_cloud.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/obj_train_car_steam.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_seats.h"
#include "trains/assembly_ride/ride_segment.h"
#include "trains/assembly_ride/ride_world.h"
#include "trains/assembly_ride/train_choice.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

namespace {
constexpr double w = ride_segment_w;

int progress_icon(int theme) {
    const std::string t = std::to_string(theme);
    return load_sprite("spr_progress_bld_" + t, "games/mg_passagers/spr_progress_st_" + t + ".png");
}

obj_vagon* make_car(const std::string& picture, const std::string& vehicle_name) {
    auto* car = instance_create<obj_vagon>(global.view_x - 300, 288, 96);
    car->sprite_index = load_sprite(picture, vehicle_file(vehicle_name));
    car->image_xscale = car->image_yscale = 0.45;
    // Provisional wheel and coupler places until the bones are read. sampled_x must match x, or
    // the first sample would shift them by the car's whole x.
    car->left_point = car->x - 125;
    car->right_point = car->x + 125;
    car->left_conector = {car->left_point, car->y};
    car->right_conector = {car->right_point, car->y};
    car->sampled_x = car->x;
    car_play(*car, "racing", 1);
    return car;
}
} // namespace

// Place 0 is looked up among locomotives, the others among wagons. The result is empty when
// nothing was chosen and the catalogue has no entry either.
std::string obj_vagons_controller::vehicle(int place) const {
    std::string v = train_choice(place);
    if (!v.empty()) return v;
    auto list = get_infin_sborka_pack(place == 0 ? "loc" : "vag");
    return list && !list->empty() ? list->front() : "";
}

void obj_vagons_controller::on_create() {
    sound_session_open();
    user_data& ud = user_data_get();
    tutorial = ud.pass_tutor.size() > 1 ? ud.pass_tutor[1] : 1;
    anal_tutor = tutorial;
    anal_tutor_boarding = ud.tutor_boarding;
    anal_tutor_drop = ud.tutor_drop;
    // irandom includes its upper bound, so three themes need irandom(2). The list must not be
    // empty.
    build = bld_list[static_cast<size_t>(irandom(static_cast<int>(bld_list.size()) - 1))];
    ride_announce_theme(build);
    ds_cleliki.fill(seat_free_record);
    // Starts below the view, where the hidden bar rests, so that it slides in when first shown.
    y_pos_progress = ride_view_bottom() + 100;

    load_sprite("oblako", "games/mg_passagers/oblachko.png");
    for (int i = 0; i < 3; ++i)
        load_sprite("spr_smoke_" + std::to_string(i),
                    "games/mg_passagers/smoke/steam_grey/steam_" + std::to_string(7 + i) + ".png");
    loco_smoke = load_sprite("spr_smoke_loco", "games/mg_passagers/loco_steam.json");
    progress_bar_line = load_sprite("spr_progress_line", "games/mg_passagers/spr_bar_rails.png");
    // Comes last because the world is laid in the theme chosen above.
    event_user(*this, 2);
}

void obj_vagons_controller::build_world() {
    const std::string loco_name = vehicle(0), w1_name = vehicle(1), w2_name = vehicle(2);
    spr_train_progress = load_sprite("locomotiv_progress_bar", "games/mg_passagers/spr_bar_train.png");

    helper = instance_create<obj_helper_vagons_controller>(0, 0)->id;

    // The first stretch, up to the first tunnel.
    auto rails = [&](double k, int kind) { return lay_segment(512 + k * w, build, kind, 99); };
    rails(-1, kind_flat)->is_first = true;
    rails(0, kind_flat);
    rails(1, irandom(2));
    rails(2, choose({kind_hump, kind_dip}));
    rails(3, kind_flat);
    rails(4, irandom(2));
    obj_bg_el* station = lay_station(512 + 5 * w, build, 99);
    rails(6, kind_flat);
    for (int k = 7; k <= 10; ++k)
        rails(k, irandom(2));
    obj_bg_el* tunnel = lay_segment(512 + 11.5 * w, build, kind_tunnel, 98);

    // The backdrop takes the ids of the station and the tunnel, so both have to be laid before it.
    make_backdrop(station->x, station->depth + 100, build, station->id, tunnel->id);

    smoke_ind = vehicle_steam_kind(loco_name);
    img_blnd = vehicle_smoke_tint(loco_name);

    auto* p = instance_create<obj_pedal>(ride_view_right() - 260, ride_view_bottom() - 100, -100);
    p->napravlenie = 1;
    pedal = p->id;

    obj_vagon* loco = make_car("locomotiv", loco_name);
    obj_vagon* w1 = make_car("vagon_pas_" + w1_name, w1_name);
    w1->target = loco->id;
    // Seats 0 and 1 belong to the first wagon, 2 and 3 to the second; the even one is on the left.
    // The exit clouds and a press on a wagon rely on these numbers.
    w1->nm_in_list = {0, 1};
    vagon_show_plate(*w1, 1, w1_name);
    obj_vagon* w2 = make_car("vagon_pas_" + w2_name, w2_name);
    w2->target = w1->id;
    w2->nm_in_list = {2, 3};
    vagon_show_plate(*w2, 2, w2_name);
    vagons = {loco->id, w1->id, w2->id};

    tros = instance_create<obj_we_we_tros>(global.view_x + 50, global.view_y - 200, -200)->id;

    // The station lies 5 segments from x = 512, so the bar's train starts at 1 - 5/6, a sixth of
    // the way along.
    world_dist = 6 * w;
    end_obj_progress = station->id;
    // The first leg has no theme behind it; with -1 the left icon is skipped when the bar is
    // drawn.
    bld_prog_start = -1;
    bld_prog_end = build;
    spr_builds_progress = {-1, progress_icon(build)};
}

void obj_vagons_controller::progress_leg(double dist, int target, int start_theme, int end_theme) {
    world_dist = dist;
    end_obj_progress = target;
    bld_prog_start = start_theme;
    bld_prog_end = end_theme;
    show_progress = true;
    // The old icons go before the new ones load: two legs can share a theme and so a sprite name,
    // and freeing afterwards could remove a picture just loaded. After the first leg one entry is
    // still -1.
    for (int spr : spr_builds_progress)
        ride_free_picture(spr);
    spr_builds_progress = {progress_icon(start_theme), progress_icon(end_theme)};
}

void obj_vagons_controller::desktop_keys() {
    if (global.os_type != OS::Windows) return;
    if (keyboard_check_pressed('M')) magnetic_mode = !magnetic_mode;
    if (keyboard_check_pressed('S')) {
        // The developers' pause of the building game.
        global.pause_type = 1;
        mouse_clear();
    }
}

void obj_vagons_controller::on_step() {
    desktop_keys();
    // Closes 1% of the gap per step. Braking from 7 to 0 takes 263 steps to fall below 0.5, where
    // the rounded movement becomes 0 and the world stands.
    speed_move += 0.01 * (need_speed - speed_move);
    // Holds for several steps running: from rest towards 6, the first eight. The pull therefore
    // restarts and alarm[8] counts from the last of them, while the steam needs the check that
    // none exists yet.
    if (speed_move <= 0.5 && need_speed >= 1) {
        // Starting off: the driver honks and the locomotive lets off steam.
        with<obj_we_we_locom>([](obj_we_we_locom& o) {
            if (o.par_obj != noone) o.horn_pull();
        });
        if (auto* h = ride_handle()) h->alarm[8] = 40;
        if (!instance_exists<obj_smoke_loco>())
            if (obj_vagon* l = ride_loco()) make_standstill_steam(*l);
    }
    speed_move = clamp(speed_move, 0, max_speed);
    // One whole number for all segments keeps the gaps between them and lets the locomotive
    // recognise a stop by a shift of exactly 0.
    const double move = std::round(speed_move);
    each_live<obj_bg_el>([&](obj_bg_el& s) { s.x -= move; });
    // Chimney puffs drift back with the world.
    each_live<obj_locom_smoke>([&](obj_locom_smoke& p) { p.x -= move; });
}

void obj_vagons_controller::exit_clouds() {
    obj_helper_vagons_controller* hints = ride_hints();
    if (hints) hints->ds_obl.clear();
    // Clouds appear only at a standstill; until then the alarm tries again every 10 steps.
    if (std::round(speed_move) != 0) {
        alarm[1] = 10;
        return;
    }
    std::vector<int> seats{0, 1, 2, 3};
    array_shuffle(seats);
    // An upper limit, since free seats among those looked at are skipped: with n = 2 and the order
    // 3, 0, 1, 2, only seats 3 and 0 can get a cloud.
    const int n = std::min(pasagirs_spawn, 4);
    for (int i = 0; i < n; ++i) {
        const int seat = seats[static_cast<size_t>(i)];
        if (seat_is_free(seat)) continue;
        obj_vagon* wagon = pasagir_pos_get_vagon(seat);
        if (!wagon) continue;
        if (hints) hints->ds_obl.push_back({std::round(wagon->x), std::round(wagon->y)});
        const bool left = seat % 2 == 0;
        auto* c = instance_create<obj_vagons_oblachko>(wagon->x + (left ? -40 : 40), wagon->y - 40,
                                                       wagon->depth - 1);
        c->sprite_index = named_sprite("oblako");
        c->image_xscale = left ? -0.1 : 0.1;
        c->cl_pos = seat;
    }
    if (instance_exists<obj_vagons_oblachko>()) sndPlay("games/mg_passagers/sound/start_bubble");
}

void obj_vagons_controller::seats_redrawn() {
    // Any change of seats starts the wait for the idle hint afresh.
    if (auto* h = ride_hints()) h->alarm[0] = ride_idle_frames();
    for (int seat = 0; seat < 4; ++seat) {
        obj_vagon* wagon = pasagir_pos_get_vagon(seat);
        SkeletonInstance* s = wagon ? wagon->skeleton() : nullptr;
        if (!s) continue;
        const std::string slot = seat_slot(seat);
        const SeatRecord& rec = ds_cleliki[static_cast<size_t>(seat)];
        // A free seat is hidden by making its slot transparent; the old picture may stay attached,
        // so a taken seat has to set alpha back to 1.
        if (rec == seat_free_record) {
            s->set_slot_colour(slot, c_white, 0);
            continue;
        }
        // A record of [2, 5] gives the attachment chel_2_5 and the file ch2_5_sit.png.
        const std::string key = std::to_string(rec[0]) + "_" + std::to_string(rec[1]);
        const std::string name = "chel_" + key;
        const int spr =
            load_sprite(name, "games/mg_passagers/chars/ch" + key + "_sit.png", false, 1, 0.0, 0.0);
        // The picture's top-left corner sits on the seat's bone (bone space has y up).
        s->add_sprite_attachment(name, spr, 0, sprite_get_width(spr) / 2.0, -sprite_get_height(spr) / 2.0, 1,
                                 1, 0);
        s->set_attachment(slot, name);
        s->set_slot_colour(slot, c_white, 1);
    }
}

void obj_vagons_controller::on_alarm(int n) {
    if (n == 1) exit_clouds();
}

void obj_vagons_controller::on_user(int n) {
    if (n == 1) seats_redrawn();
    if (n == 2) build_world();
}

void obj_vagons_controller::on_draw_end() {
    const double vx = global.view_x, gw = global.game_width;
    const double target = show_progress ? ride_view_bottom() - 40 : ride_view_bottom() + 100;
    // Covers a tenth of the remaining way per frame, so the bar slides in and out.
    y_pos_progress += 0.1 * (target - y_pos_progress);
    // Pieces lie 24 pixels apart. With the view at 0 and a game width of 1280 the limit is 660,
    // which gives 28 of them; for a negative view_x the two vx terms cancel and the length stays
    // the same.
    for (int i = 0; 24.0 * i <= vx + gw - 620 + std::fabs(vx); ++i)
        draw_sprite(progress_bar_line, 0, vx + 70 + 24.0 * i, y_pos_progress);
    if (Instance* st = instance_get(end_obj_progress); st && world_dist > 0) {
        // Reaches 1 when the station stands at x = 512 and falls again once it has passed. The
        // check on world_dist keeps the division from meeting zero.
        const double p = 1 - std::fabs(512 - st->x) / world_dist;
        draw_sprite(spr_train_progress, 0, vx + 140 + p * (gw - 760), y_pos_progress - 20);
    }
    if (sprite_exists(spr_builds_progress[0]))
        draw_sprite(spr_builds_progress[0], 0, vx + 70, y_pos_progress - 30);
    if (sprite_exists(spr_builds_progress[1]))
        draw_sprite(spr_builds_progress[1], 0, ride_view_right() - 535, y_pos_progress - 30);
}

void obj_vagons_controller::on_room_end() {
    ss_stop();
    user_data_get().set_json();
}

void scr_mg_passagers_new_content() {
    // Renewed only when coming from the building menu; from another room the earlier value stays.
    if (room == room_id("rm_menu_build")) global.mg_pass_id_build_menu = user_data_get().curr_building;
    room_goto_ext(global.rm_inf_game_sborka, 1);
}
