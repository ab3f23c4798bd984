/*
 * Takes a passenger from the platform into a wagon seat, or from a seat back out. A press picks it
 * up, each step drags it after the finger, and the release goes through user event 15, which picks
 * between a seat and a walk back. A seat is claimed in the controller's records at the drop; the
 * figure then shrinks along end_path and is destroyed on arrival, with user event 1 telling the
 * controller. The path handles double as state: while one is 0 or more the passenger is walking
 * and cannot be picked up.
 */
#include "trains/assembly_ride/obj_passenger.h"

#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hand.h"
#include "trains/assembly_ride/car_skeleton.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_seats.h"
#include "trains/assembly_ride/ride_segment.h"
#include "trains/assembly_ride/ride_world.h"
#include "trains/assembly_ride/straight_path.h"

namespace {
// Shared by all passengers, so a tap on another one breaks the hat count. The start value lies far
// enough back that the first press never continues a series.
long long last_hat_press = -1000;
int last_hat_passenger = noone;

void set_bone(Instance& i, const char* bone, double angle) {
    if (SkeletonInstance* s = i.skeleton()) s->set_bone_angle(bone, angle);
}
} // namespace

void obj_chell::on_create() {
    mtObj::on_create();
    sprite_index = load_sprite("chell", "games/mg_passagers/chars/characters_racing.json");
    image_xscale = image_yscale = 0.8;
    start_p = {x, y};
    point_targ = {x, y + 150};
    // The skin waits for the alarm because the creator sets type, theme and skin number only after
    // the instance exists.
    alarm[0] = 1;
}

std::string obj_chell::skin_name() const {
    return "sk" + std::to_string(my_build) + "_" + std::to_string(my_sk);
}

void obj_chell::idle() { car_play(*this, "idle_" + std::to_string(irandom(3)), 1); }

void obj_chell::on_alarm(int n) {
    if (n == 0) {
        // Platform passengers take the ride's theme; one let out keeps the theme from its seat
        // record. This must come before set_skin, which builds its name from my_build.
        if (type == "def") {
            if (auto* c = ride_ctrl()) my_build = c->build;
        }
        if (SkeletonInstance* s = skeleton()) s->set_skin(skin_name());
        if (type == "exit") {
            car_play(*this, "action_out", 1);
            return;
        }
        idle();
        // Passengers of a platform do not move in step.
        alarm[1] = irandom(50);
    }
    if (n == 1 && !md && !moving()) car_play(*this, car_animation(*this), 1);
}

void obj_chell::on_step() {
    // The wagon lapses as a target once it is gone or more than 59 away, so a later release does
    // not board it. The distance is taken before this step's drag moves the passenger.
    if (Instance* w = instance_get(can_drop); !w || point_distance(x, y, w->x, w->y) > 59) can_drop = noone;
    if (md && !lt_md) {
        // Dragging keeps pushing the idle hint back.
        if (auto* h = ride_hints()) h->alarm[0] = ride_idle_frames();
        const View& cam = view0();
        x = clamp(mt_mouse_x + md_x, cam.x + 50, cam.x + cam.w - 50);
        y = clamp(mt_mouse_y + md_y, cam.y + 150, cam.y + cam.h - 50);
    }
    if ((md || lt_md) && (x != start_p[0] || y != start_p[1])) limbs();
    const double station_depth = ride_train_depth() - 10;
    // Lower on the screen means nearer the viewer: y 450 gives station_depth - 50, while y 400 and
    // above it on the screen is held at station_depth - 1.
    depth = clamp(station_depth - (y - 400), -500, station_depth - 1);
    if (type == "exit" && car_animation(*this) == "action") {
        double hx, hy;
        // hx is read only when the bone was found; the order of the conditions matters.
        if (bone_world(*this, "hand_r", hx, hy) && hx >= -30 && hx <= 70) y += 2;
    }
}

void obj_chell::limbs() {
    // The limbs hang towards a point below where the passenger was: they swing against the motion.
    const double a = 90 + point_direction(x, y, point_targ[0], point_targ[1]);
    // At rest the direction is straight down, 270, so a is 360: legs at 365 and 355, body at 540.
    // back_to_platform sets these same angles for the legs and body.
    set_bone(*this, "hand_r", a - 180);
    set_bone(*this, "hand_l", a + 180);
    set_bone(*this, "leg_l", a + 5);
    set_bone(*this, "leg_r", a - 5);
    set_bone(*this, "body_1", a + 180);
}

void obj_chell::on_end_step() {
    if (end_path >= 0) {
        // Walking into the seat: the sitting down follows the way, the passenger shrinks.
        const double progress = clamp(path_position, 0, 1);
        if (SkeletonInstance* s = skeleton()) {
            // The frame follows the walk instead of time: halfway through 21 frames shows frame
            // 10. The max keeps an empty animation from giving -1.
            s->set_frame(progress * std::max(0, s->frame_count() - 1));
            image_index = s->frame();
        }
        // The minimum lets the scale only fall: from 0.8 it holds until a fifth of the way, then
        // is 0.5 at the middle and 0 at the seat.
        const double sc = std::min(image_xscale, 1 - progress);
        image_xscale = image_yscale = sc;
    }
    // Taken after the step's movement, so limbs in the next step measures against this position.
    point_targ = {x, y + 150};
}

void obj_chell::on_mt_press(int) {
    obj_vagons_controller* ctrl = ride_ctrl();
    // A train creeping at 0.4 rounds to 0 and still allows a pick-up.
    if (!ctrl || type != "def" || std::round(ctrl->speed_move) > 0 || moving()) return;
    car_play(*this, "drug", 1);
    start_p = {x, y};
    md = true;
    // The others stop taking touches until the drop; one that is already held is left alone.
    with<obj_chell>([&](obj_chell& o) {
        if (&o != this && !o.md) o.mt_enable = false;
    });
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
    ctrl->active_chell = id;
    instance_destroy_all<obj_hand>();
    const bool kind = scr_get_chel_pol(skin_name());
    if (irandom(1) == 0) {
        if (!instance_exists(ctrl->snd_bormot)) ctrl->snd_bormot = ride_sound(chel_murmur(kind), true);
    } else {
        if (!instance_exists(ctrl->snd_whistle)) ctrl->snd_whistle = ride_sound(chel_whistle(kind), true);
    }
    hat();
}

void obj_chell::hat() {
    const long long now = engine_frame_count();
    // Five presses on one passenger, each less than 5 frames after the last, take the hat off:
    // frames 100, 104, 108, 112, 116 do, while a gap of 5 starts again at 1.
    tap_cnt_hat = (last_hat_passenger == id && now - last_hat_press < 5) ? tap_cnt_hat + 1 : 1;
    last_hat_press = now;
    last_hat_passenger = id;
    if (tap_cnt_hat < 5 || bol) return;
    bol = true;
    if (SkeletonInstance* s = skeleton())
        for (const auto& slot : s->data().slots)
            if (slot.name.find("hat") != std::string::npos) s->set_slot_colour(slot.name, c_white, 0);
}

void obj_chell::on_mt_global_release(int) { event_user(*this, 15); }

void obj_chell::on_user(int n) {
    // Passengers that are not held also get the global release and must ignore it. lt_md lets the
    // demonstration drop its passenger through the same event.
    if (n != 15 || (!md && !lt_md)) return;
    md = lt_md = false;
    with<obj_chell>([](obj_chell& o) {
        // Passengers on their way out stay untouchable.
        if (o.type == "def") o.mt_enable = true;
    });
    obj_vagons_controller* ctrl = ride_ctrl();
    if (ctrl) {
        ctrl->active_chell = noone;
        ride_stop_player(ctrl->snd_bormot);
        ride_stop_player(ctrl->snd_whistle);
    }
    auto* wagon = instance_get_as<obj_vagon>(can_drop);
    if (!wagon) {
        back_to_platform();
        return;
    }
    const int s = wagon_free_seat(*wagon);
    if (s < 0 || !ctrl) {
        // A full wagon: back to where it was picked up.
        if (x != start_p[0] || y != start_p[1])
            walk_to(start_p[0], start_p[1]);
        else
            idle();
        return;
    }
    // Written at the drop rather than on arrival, so the seat is already taken while this one is
    // still walking.
    ctrl->ds_cleliki[static_cast<size_t>(s)] = {my_build, my_sk};
    walk_into_seat(wagon->id, s);
}

void obj_chell::back_to_platform() {
    // Within 50 of the start it returns there exactly. Farther off it gets a new place near the
    // drop: a y from 420 to 475 is kept, otherwise a random height is clamped to that band, so a
    // roll of 400 becomes 420.
    if (point_distance(x, y, start_p[0], start_p[1]) > 50) {
        const double px = clamp(x, global.view_x + 100, (global.game_width + room_width) / 2 - 100);
        const double py =
            (y >= 420 && y <= 475)
                ? y
                : clamp(irandom_range(388, static_cast<int>(ride_view_bottom() - 50)), 420, 475);
        start_p = {px, py};
    }
    set_bone(*this, "leg_l", 365);
    set_bone(*this, "leg_r", 355);
    set_bone(*this, "body_1", 540);
    if (x != start_p[0] || y != start_p[1]) {
        walk_to(start_p[0], start_p[1]);
        return;
    }
    idle();
    user_data& ud = user_data_get();
    if (ud.mg_try_first == 0) {
        ud.mg_try_first = 1;
        ud.set_json();
    }
}

void obj_chell::walk_to(double tx, double ty) { straight_path_start(*this, path, tx, ty, 30); }

void obj_chell::walk_into_seat(int wagon_id, int s) {
    seat = s;
    // If the wagon is gone the target stays the passenger's own position, which counts as having
    // arrived.
    double tx = x, ty = y;
    if (auto* wagon = instance_get_as<obj_vagon>(wagon_id)) bone_world(*wagon, seat_slot(s), tx, ty);
    car_play(*this, "sit", 0);
    if (tx == x && ty == y) {
        // Already at the seat: it sits down at once.
        if (auto* c = ride_ctrl()) event_user(*c, 1);
        instance_destroy(this);
        return;
    }
    straight_path_start(*this, end_path, tx, ty, 10, 50, 100);
}

void obj_chell::on_path_end() {
    // The handle that is set tells which walk has ended; only the walk to a seat ends the
    // passenger here.
    if (end_path >= 0) {
        straight_path_free(end_path);
        if (auto* c = ride_ctrl()) event_user(*c, 1);
        instance_destroy(this);
        return;
    }
    if (path >= 0) {
        straight_path_free(path);
        if (!lt_md) idle(); // the demonstration drops it where its hand stops
        return;
    }
    straight_path_free(path_out);
}

void obj_chell::on_animation_end(const std::string& anim) {
    if (anim == "idle_0") {
        // irandom includes its upper bound, so idle_0 repeats six times out of seven.
        car_play(*this,
                 irandom(6) < 6 ? std::string("idle_0") : "idle_" + std::to_string(irandom_range(1, 3)), 1);
    } else if (anim == "idle_1" || anim == "idle_2" || anim == "idle_3") {
        car_play(*this, "idle_0", 1);
    } else if (anim == "action_out") {
        // Leaving runs action_out, then action, and the end of action destroys the passenger.
        car_play(*this, "action", 1);
    } else if (anim == "action" && type == "exit") {
        instance_destroy(this);
    }
}

// A passenger can be destroyed in the middle of a walk, so all three paths are released here.
void obj_chell::on_cleanup() {
    straight_path_free(path);
    straight_path_free(end_path);
    straight_path_free(path_out);
}

obj_chell* make_exit_passenger(double x, double y, int theme, int skin) {
    auto* p = instance_create<obj_chell>(x, y, -1);
    // These fields must be set before alarm 0 runs, as it chooses the skin and the first animation
    // from them.
    p->type = "exit";
    p->my_build = theme;
    p->my_sk = skin;
    p->mt_enable = false;
    if (obj_bg_el* first = ride_first_segment()) first->add_child(*p, p->x - first->x);
    straight_path_start(*p, p->path_out, x, y + irandom_range(100, 140), 15);
    return p;
}
