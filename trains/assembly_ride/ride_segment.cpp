/*
 * Lays, dresses and clears the segments of the line, and runs the station cycle. A station coming
 * into view calls approach, brake then steers it to its resting place, and arrive starts the wait
 * for the platform to empty. After that station_done lays the next station and tunnel, lay_ahead
 * fills in the rails one by one, and depart hands the controls back. The controller's speed_move
 * is shared by all segments: each copies it rounded into spd, and the braking station writes it.
 * Segments place their children by stored offsets and destroy them when they go.
 */
#include "trains/assembly_ride/ride_segment.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_btnBack.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_horn_handle.h"
#include "trains/assembly_ride/obj_locom_smoke.h"
#include "trains/assembly_ride/obj_parallax_controller.h"
#include "trains/assembly_ride/obj_parallax_tile.h"
#include "trains/assembly_ride/obj_passenger.h"
#include "trains/assembly_ride/obj_pedal.h"
#include "trains/assembly_ride/obj_seat_cloud.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_station.h"
#include "trains/assembly_ride/ride_world.h"

namespace {
constexpr double w = ride_segment_w;
constexpr double rest_x = 512; // where a station comes to rest
constexpr double zoom_max = 1.4;
const std::string rails_prefix = ride_rails_prefix;

// The rails laid ahead from a station that is done: (k, kind), kind -1 any of flat, hump, dip
// and -2 hump or dip.
constexpr std::array<std::array<int, 2>, 10> lay_table{{{8, 0},
                                                        {9, -1},
                                                        {10, -1},
                                                        {11, -1},
                                                        {12, -2},
                                                        {14, 0},
                                                        {15, -1},
                                                        {16, -1},
                                                        {17, -1},
                                                        {18, kind_bridge}}};

// The random draw gives 0 to 2, so flat, hump and dip must keep those numbers.
int lay_kind(int k) {
    if (k == -1) return irandom(2);
    if (k == -2) return choose({kind_hump, kind_dip});
    return k;
}
} // namespace

obj_bg_el* lay_segment(double x, int theme, int kind, double depth) {
    // Creation only sets alarm 1, so the fields filled in below are ready when set_up reads them.
    auto* s = instance_create<obj_bg_el>(x, 288, depth);
    s->build = theme;
    s->ind = kind;
    const std::string rails = scr_get_bg_rels_infin(theme, kind);
    s->gl_name = rails_prefix + rails;
    s->sprite_index = load_sprite(s->gl_name, ride_picture_file(rails));
    s->my_points = coords_points_railway(theme, kind);
    if (kind == kind_tunnel) s->draw_me = load_sprite("fg_tunnel_1", "games/mg_passagers/tunnel_fg_1.png");
    return s;
}

// Only the data is set here; the pictures and passengers follow in set_up when alarm 1 fires.
obj_bg_el* lay_station(double x, int theme, double depth) {
    auto* s = instance_create<obj_bg_el>(x, 288, depth);
    s->build = theme;
    s->ind = kind_flat;
    s->is_station = true;
    s->my_points = coords_points_railway(theme, kind_flat);
    return s;
}

int ride_zoomed_segments_in_view() {
    int n = 0;
    each_live<obj_bg_el>([&](obj_bg_el& s) {
        // Judged by the segment's x alone, not by its edges.
        if (s.zoom && s.x >= global.view_x && s.x <= global.view_x + global.game_width) ++n;
    });
    return n;
}

void obj_bg_el::on_create() {
    // Puts set_up off until the code that made the segment has filled in its theme, kind and
    // station flag.
    alarm[1] = 1;
    if (auto* c = ride_ctrl()) spd = static_cast<int>(std::round(c->speed_move));
}

// Gives the left and right edges in the room. Without a picture it returns false and leaves both
// values untouched, so callers must test the result first.
bool obj_bg_el::extent(double& left, double& right) const {
    if (!sprite_exists(sprite_index)) return false;
    if (sprite_is_placeholder(sprite_index)) {
        // In place of a picture that could not be read: the picture's stretch of the line, centred,
        // a segment wide (the tunnel two), so its rails still meet their neighbours'.
        const double half = (ind == kind_tunnel ? 2 : 1) * (w + 1) / 2 * image_xscale;
        // At scale 1 the tunnel reaches w + 1 to each side and other kinds half of that, so
        // neighbours laid w apart overlap by one pixel.
        left = x - half;
        right = x + half;
        return true;
    }
    // With x = 500, origin 100, width 300 and scale 1 the edges are 400 and 700.
    left = x - sprite_get_xoffset(sprite_index) * image_xscale;
    right = left + sprite_get_width(sprite_index) * image_xscale;
    return true;
}

// The two lists are parallel: entry i of one belongs to entry i of the other, so they must grow
// and shrink together.
void obj_bg_el::add_child(Instance& child, double offset) {
    st_par_obj.push_back(child.id);
    x_local_pos.push_back(offset);
}

void obj_bg_el::on_alarm(int n) {
    if (n == 1) set_up();
    if (n == 2) {
        // The station waits while anyone is still on the platform or on the way to a seat.
        bool waiting = false;
        each_live<obj_chell>([&](obj_chell& p) { waiting = waiting || p.type == "def"; });
        // Looks again every 10 frames; once nobody is waiting, event 0 runs station_done.
        if (waiting)
            alarm[2] = 10;
        else
            event_user(*this, 0);
    }
    if (n == 3) lay_ahead();
}

// Runs once the segment's fields are filled in. A station gets its building, passengers and back
// picture; other segments get the live decorations listed for their rails.
void obj_bg_el::set_up() {
    obj_vagons_controller* ctrl = ride_ctrl();
    const std::string t = std::to_string(build);
    if (is_station) {
        if (ctrl) ctrl->anal_dist = x;
        auto* st = instance_create<obj_station>(x, y, ride_train_depth() - 10);
        st->sprite_index =
            load_sprite("spr_station_" + t + "_1", "games/mg_passagers/bg_station_" + t + "_1.png");
        // Theme 1 has no third picture.
        if (build != 1)
            st->draw_3 =
                load_sprite("spr_station_fg_" + t + "_3", "games/mg_passagers/bg_station_" + t + "_3.png");
        add_child(*st, 0);
        station_obj = st->id;

        static constexpr std::array<double, 4> offsets{-300, -220, -80, 80};
        // Shuffling the five skins and taking the first n means no two passengers on a platform
        // look alike.
        std::vector<int> skins{1, 2, 3, 4, 5};
        array_shuffle(skins);
        // The limit of 4 keeps the index inside offsets, even if the controller asks for more.
        const int n = std::clamp(ctrl ? ctrl->pasagirs_spawn : 4, 0, 4);
        const int lowest = static_cast<int>(std::floor(ride_view_bottom() - 388));
        for (int i = 0; i < n; ++i) {
            const double off = offsets[static_cast<size_t>(i)];
            // The height follows the visible area: a view bottom of 576 gives lowest 188 and a y
            // from 438 to 475, while a bottom of 500 gives 112, which is raised to 150 and always
            // yields 438.
            const double py = std::min(475.0, 288.0 + irandom_range(150, std::max(150, lowest)));
            auto* p = instance_create<obj_chell>(x + off, py, st->depth - 1);
            p->my_sk = skins[static_cast<size_t>(i)];
            add_child(*p, off);
        }
        // The segment's own picture gives extent its width, which approach and zoom_camera depend
        // on.
        sprite_index = load_sprite("bg_station_back_" + t, "games/mg_passagers/bg_station_" + t + "_2.png");
        return;
    }
    // Cutting off the prefix gives back the rails name that lay_segment put into gl_name.
    for (const LiveDecor& e : scr_live_bg_get_anm(gl_name.substr(rails_prefix.size()))) {
        auto* d = instance_create<obj_bg_spr>(x + e.dx, y + e.dy, depth + e.depth);
        d->sprite_index = load_sprite(e.sprite, e.file);
        d->spr_name = e.sprite;
        d->spawned_next = true;
        add_child(*d, e.dx);
        if (e.sprite == "spr_live_dandelions") {
            d->ind = irandom_range(1, 7);
            car_play(*d, "idle_" + std::to_string(d->ind), 1);
        }
    }
}

void obj_bg_el::on_step() {
    obj_vagons_controller* ctrl = ride_ctrl();
    if (!ctrl) return;
    // Rounding makes speeds below 0.5 count as standing still for the children in on_end_step.
    spd = static_cast<int>(std::round(ctrl->speed_move));
    if (!is_station) return;
    approach();
    // Braking ends for good once station_done has set spawned_next.
    if (stop && !spawned_next) brake();
}

// Starts the stop once, when the station's left edge reaches the game's width. The controls are
// taken from the child here and stay locked until depart.
void obj_bg_el::approach() {
    double l, r;
    if (stoped_loc || !extent(l, r) || l > global.game_width) return;
    stoped_loc = true;
    with<obj_bg_el>([](obj_bg_el& s) { s.stop = true; });
    // The speed on entry is where the braking in brake starts from.
    last_speed = spd;
    if (obj_pedal* p = ride_pedal()) {
        if (p->md) ride_release_finger(*p);
        p->mt_enable = false;
        p->stop_run = true;
        // The knob goes back to zero, so the train does not set off by itself when the pedal is
        // enabled again.
        p->x = p->left();
    }
    if (obj_we_we_tros* h = ride_handle()) {
        // The driver honks as the train comes in; the handle goes up out of reach.
        h->loc_in_vokzal = true;
        if (h->md) ride_release_finger(*h);
        h->mt_enable = false;
        h->my_ypos -= 500;
        event_user(*h, 15);
        h->alarm[0] = 45;
    }
}

// Called every step until the station is done. Right of rest_x it slows the train, left of it the
// world is moved back, and on rest_x the passed line is cleared and arrive is called once.
void obj_bg_el::brake() {
    obj_vagons_controller* ctrl = ride_ctrl();
    const double sx = x; // judged once for the whole frame
    // The step is added once per live segment: with 10 of them last_speed gains 0.5 a frame and
    // goes from 2 to 7 in 10 frames. This brings in even a very slow train.
    each_live<obj_bg_el>([&](obj_bg_el&) {
        if (last_speed < 7) last_speed += 0.05;
    });
    ctrl->speed_move = 0;
    if (sx > rest_x) {
        // Full speed down to x = 780, half at 630. Measuring from 480 and not from rest_x keeps
        // the train moving to the end: at 513 a speed of 7 gives 0.77, which rounds to 1 and not
        // to 0.
        const double v = last_speed * std::min(1.0, std::round(std::fabs(sx - 480)) / 300);
        ctrl->speed_move = ctrl->need_speed = v;
    }
    // The children are moved here as well, since on_end_step places them only while spd is not 0.
    if (sx < rest_x) {
        // Came in too fast: the whole world backs up a pixel at a time.
        with<obj_bg_el>([](obj_bg_el& s) {
            s.x += 1;
            for (int id : s.st_par_obj)
                if (Instance* c = instance_get(id)) c->x += 1;
        });
    }
    // cleaned, set in arrive, keeps this from running again while the train stands.
    if (std::round(sx) == rest_x && !cleaned) {
        ctrl->speed_move = ctrl->need_speed = 0;
        zoom = true;
        // Everything left of the station goes, except the first segment, which stays as an
        // instance and is only emptied once its right edge has left the view. The returns merely
        // move on to the next segment.
        with<obj_bg_el>([&](obj_bg_el& s) {
            if (&s == this || s.x >= x) return;
            if (!s.is_first) {
                instance_destroy(&s);
                return;
            }
            double l, r;
            if (s.extent(l, r) && r >= global.view_x) return;
            // Must come before sprite_index is cleared, because it reads which picture to free.
            s.release_picture();
            s.sprite_index = -1;
            for (int id : s.st_par_obj)
                instance_destroy(id);
            s.st_par_obj.clear();
            s.x_local_pos.clear();
        });
        arrive();
    }
}

void obj_bg_el::arrive() {
    obj_vagons_controller* ctrl = ride_ctrl();
    if (obj_vagon* loco = ride_loco()) {
        auto* steam = instance_create<obj_locom_smoke>(loco->x, loco->y, loco->depth - 1);
        steam->type = "steam";
        steam->image_angle = loco->image_angle;
        steam->sprite_index = ctrl->loco_smoke;
        steam->image_xscale = steam->image_yscale = 0.35;
        // It goes at the end of its animation; without one it would stay for good.
        if (!car_play(*steam, "action_" + std::to_string(ctrl->smoke_ind), 1)) instance_destroy(steam);
    }
    obj_helper_vagons_controller* hints = ride_hints();
    if (hints) {
        // The finished count is raised only in station_done, so it still holds the value from
        // before this stop. In the tutorial an early stop shows its hint on the next frame.
        const bool early = ctrl->count_finished_stations <= 0 && ctrl->tutorial == 1;
        hints->alarm[0] = early ? 1 : ride_frames(5);
        // No gas hints while the train stands; depart sets the alarm again.
        hints->alarm[1] = -1;
    }
    cleaned = true;
    // Starts the wait for the platform to empty.
    alarm[2] = 1;
    ctrl->alarm[1] = 1;
    ctrl->show_progress = false;
    if (hints) {
        ++hints->station_counter;
        // The first stop restarts the horn hints, which horn_hint then repeats until the second
        // stop.
        if (hints->station_counter == 1 && hints->we_we_need_help)
            hints->alarm[2] = ride_frames(hints->we_we_delay);
    }
}

void obj_bg_el::on_end_step() {
    zoom_camera();
    // Positions are worked out from the offsets, so no error builds up. While the train stands the
    // children are left alone, which lets passengers be dragged without being pulled back.
    if (spd != 0) {
        for (size_t i = 0; i < st_par_obj.size(); ++i)
            if (Instance* c = instance_get(st_par_obj[i])) c->x = x + x_local_pos[i];
        if (Instance* st = instance_get(station_obj)) st->depth = ride_train_depth() - 10;
    }
    // Children that are gone leave the lists (the first segment gathers every leaving passenger).
    for (size_t i = st_par_obj.size(); i-- > 0;)
        if (!instance_exists(st_par_obj[i])) {
            // Going backwards keeps the remaining indexes valid, and erasing the same index from
            // both lists keeps the pairs matched.
            st_par_obj.erase(st_par_obj.begin() + static_cast<long>(i));
            x_local_pos.erase(x_local_pos.begin() + static_cast<long>(i));
        }
}

void obj_bg_el::zoom_camera() {
    double l, r;
    // Only a station overlapping the view moves the camera, so a distant one does not disturb it.
    if (!is_station || !extent(l, r) || r < global.view_x || l > global.game_width) return;
    if (zoom && zoom_size < zoom_max) {
        // Each frame covers a tenth of what is left: from 1 the size goes to 1.04, then 1.076.
        zoom_size += 0.1 * (zoom_max - zoom_size);
    } else if (!zoom && zoom_size > 1) {
        zoom_size += 0.1 * (1 - zoom_size);
        // Cleared when zooming out begins, by which time depart has already read it.
        show_dlg_prewiev_play = false;
    } else {
        return;
    }
    const double z = zoom_size, gw = global.game_width, gh = global.game_height;
    View& v = view0();
    v.w = gw / z;
    v.h = gh / z;
    // Keeps the zoom centred across: a width of 1024 at 1.4 shows about 731 pixels, starting 146
    // in. Downwards there is an extra shift of up to 57 pixels, which is gone again at zoom 1.
    v.x = global.view_x + (gw - gw / z) / 2;
    v.y = global.view_y + (gh - gh / z) / 2 + 200 * (1 - 1 / z);
    // The back button keeps its place and size on the screen.
    each_live<obj_btnBack>([&](obj_btnBack& b) {
        b.x = v.x + v.w - b.default_pos / z;
        b.y = v.y + b.default_pos / z;
        b.image_xscale = b.image_yscale = 1 / z;
    });
}

void obj_bg_el::on_user(int n) {
    if (n == 0) station_done();
}

// Runs when the platform has emptied: stops the station hints, records tutorial progress, and
// picks the theme and passenger number of the next station. The rails between are left to
// lay_ahead.
void obj_bg_el::station_done() {
    obj_vagons_controller* ctrl = ride_ctrl();
    obj_helper_vagons_controller* hints = ride_hints();
    if (hints) hints->alarm[0] = hints->alarm[3] = -1;
    stop = false;
    if (!ctrl) return;
    if (ctrl->anal_tutor == 1) {
        user_data& ud = user_data_get();
        // Must be read before the count is raised below: -1 marks the boarding step and 0 the
        // unloading step.
        if (ctrl->count_finished_stations == -1) {
            ud.tutor_boarding = ctrl->anal_tutor_boarding = 1;
            ud.set_json();
        } else if (ctrl->count_finished_stations == 0) {
            ud.tutor_drop = ctrl->anal_tutor_drop = 1;
            ud.set_json();
        }
    }
    const int c = ++ctrl->count_finished_stations;
    if (obj_pedal* p = ride_pedal()) p->hold_moves = 0;
    // True after every odd stop, where depart then leaves out its spoken send-off.
    if (c % 2 == 1) show_dlg_prewiev_play = true;
    // Guards against laying the next stretch twice.
    if (spawned_next) return;
    spawned_next = true;
    // After the tutorial's stop that brings the count to 1, the next platform has at least two
    // passengers.
    ctrl->pasagirs_spawn = ctrl->tutorial == 1 && c == 1 ? irandom_range(2, 4) : irandom_range(1, 4);
    std::vector<int> others;
    // The next theme differs from this one if the list allows it: from 1, 2, 3 at theme 2 the
    // choice is 1 or 3.
    for (int t : ctrl->bld_list)
        if (t != build) others.push_back(t);
    const int theme =
        others.empty() ? build : others[static_cast<size_t>(irandom(static_cast<int>(others.size()) - 1))];
    // Set before lay_ahead runs, which takes the theme of the new rails from it.
    ctrl->build = theme;
    ride_announce_theme(theme);
    alarm[3] = 3;
    const double depth_ahead = ride_train_depth() + 4;
    // The station takes place 13, the one lay_table skips. A two-segment tunnel centred on 19.5
    // covers 18.5 to 20.5 and so joins the bridge at 18.
    obj_bg_el* next = lay_station(x + 13 * w, theme, depth_ahead);
    obj_bg_el* tunnel =
        lay_segment(x + 19.5 * w, theme, hints ? hints->tunnel_ind : kind_tunnel, depth_ahead - 1);
    make_backdrop(next->x, next->depth + 100, theme, next->id, tunnel->id);
    ctrl->progress_leg(13 * w, next->id, build, theme);
}

// Lays one table row per call and then waits 4 frames, which spreads the loading out. The ten rows
// take the calls at frames 3 to 39 after station_done, and the next call, at 43, departs.
void obj_bg_el::lay_ahead() {
    obj_vagons_controller* ctrl = ride_ctrl();
    if (!ctrl) return;
    if (lnso >= static_cast<int>(lay_table.size())) {
        depart();
        return;
    }
    const auto& row = lay_table[static_cast<size_t>(lnso)];
    lay_segment(x + row[0] * w, ctrl->build, lay_kind(row[1]), ride_train_depth() + 4);
    ++lnso;
    alarm[3] = 4;
}

void obj_bg_el::depart() {
    lnso = 0;
    zoom = false;
    if (obj_helper_vagons_controller* hints = ride_hints()) {
        // Event 0 silences the last station hint before the ride goes on.
        event_user(*hints, 0);
        hints->alarm[1] = ride_idle_frames();
    }
    if (obj_pedal* p = ride_pedal()) {
        // Standing at its zero the knob asks for no speed: the train waits for the child.
        p->mt_enable = true;
        p->stop_run = false;
    }
    if (!show_dlg_prewiev_play)
        voicePlay("trains/games/inf_game/ph_loading_go_" + std::to_string(irandom_range(1, 3)));
    // Clouds nobody tapped fade as the train leaves; the passengers under them stay seated and get
    // new clouds at the next stop.
    with<obj_vagons_oblachko>([](obj_vagons_oblachko& c) { c.md = true; });
    // Undoes the changes made in approach. The height comes from the stored start position, so
    // repeated stops cannot add up.
    if (obj_we_we_tros* h = ride_handle()) {
        h->loc_in_vokzal = false;
        h->my_ypos = h->my_start_y_pos;
        h->mt_enable = true;
    }
}

void obj_bg_el::on_draw() {
    double l, r;
    // Segments outside the view are not drawn; the tunnel's front picture below is drawn without
    // this test.
    if (extent(l, r) && r >= global.view_x && l <= global.game_width) draw_self();
    if (sprite_exists(draw_me)) draw_sprite(draw_me, 0, x, y);
}

// Segments with the same rails share a picture, so it is freed only when neither this one nor
// another live segment using it reaches right of the view's left edge. Segments still ahead
// therefore keep it loaded.
void obj_bg_el::release_picture() {
    if (is_station || !sprite_exists(sprite_index)) return;
    auto shown = [&](const obj_bg_el& s) {
        double l, r;
        return s.sprite_index == sprite_index && s.extent(l, r) && r > global.view_x;
    };
    bool used = shown(*this);
    each_live<obj_bg_el>([&](obj_bg_el& s) { used = used || (&s != this && shown(s)); });
    if (used) return;
    ride_free_picture(sprite_index);
}

void obj_bg_el::on_destroy() {
    if (is_station) {
        instance_destroy(station_obj);
    } else {
        release_picture();
    }
    // Children still listed go with the segment; one that is to outlast it must be taken off the
    // list first.
    for (int id : st_par_obj)
        instance_destroy(id);
}
