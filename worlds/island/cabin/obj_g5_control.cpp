/*
 * Runs one voyage as a string of targets: a letter becomes a barrier or a boat, which grows to a
 * set scale, waits, drifts out of the window and makes way for the next, until the port ends the
 * stage. on_step picks the phase from the target's scale and place and lets the ship carry it out,
 * while swipes and tutorial alarms start the turns and the horn. target_side gates steering: a
 * swipe turns the ship only while it matches the target's side. Sprites and start slot are worked
 * out from the full string, before create_target removes its first letter.
 */
#include "worlds/island/cabin/obj_g5_control.h"

#include <algorithm>
#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "core/saved_maps.h"
#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/help_cabin.h"
#include "shell/obj_voice.h"
#include "worlds/island/cabin/cabin_instruments.h"
#include "worlds/island/cabin/cabin_sound.h"
#include "worlds/island/cabin/cabin_targets.h"
#include "worlds/island/cabin/obj_g5_ship.h"
#include "worlds/island/chain/island_chain.h"

namespace {
// Pixels a finger must travel sideways; exactly 50 is still no swipe.
constexpr double swipe_min = 50;

double centre() { return room_width / 2.0; }
// A flag missing from the map reads as 1, so a fresh game has both tutorials due.
bool flag_due(const char* key) { return global.gameProgress.get_number(key, 1) == 1; }
int res(const char* name) { return island_resource(name); }
int pick(const char* a, const char* b) { return res(irandom(1) ? b : a); }
} // namespace

// A ship outside the nine rows gets row 0. No row has more than two barriers, and
// create_target_x_position counts on that to bring the sea to slot r or rr by the last one.
std::string kabina_get_lvl_setting(int ship) {
    static const char* const table[] = {"ppk", "ppk", "pkp", "pkp", "kkp", "kkp", "kpk", "kpp", "pkk"};
    return table[ship >= 0 && ship < 9 ? ship : 0];
}

// The wheel tutorial comes before the horn one, the same order in which dock clears their flags.
// With both due the visit has two barriers and no boat.
std::string obj_g5_control::get_targets_arr() {
    if (flag_due("island_wheel_tutor")) return "pp";
    if (flag_due("island_horn_tutor")) return "ppk";
    return kabina_get_lvl_setting(global.cur_ship.value_or(0));
}

void obj_g5_control::on_create() {
    scr_resource_init();
    scr_resource_set(room_id("rm_g5_cabine"));
    mtObj::on_create();
    mt_global = true;
    // The hooks look the controller up on each call instead of capturing it, so they do nothing
    // once it is gone. reset stops the pending hint and set starts it again: with help_time 5 that
    // is 5 * 60 + 70 = 370 steps.
    cabin_help_hooks().reset = [] {
        if (auto* c = instance_find<obj_g5_control>()) {
            c->alarm[10] = -1;
            c->help_time = 5;
        }
    };
    cabin_help_hooks().set = [] {
        if (auto* c = instance_find<obj_g5_control>())
            c->alarm[10] = static_cast<int>(c->help_time * 60) + 70;
    };

    barr_list = {irandom(1) ? "barrier_gora_2" : "barrier_gora_1",
                 irandom(1) ? "barrier_island_2" : "barrier_island_1", "barrier_corall_1"};
    // Names are taken from the front of the shuffled list, so two barriers in one voyage load two
    // different kinds.
    array_shuffle(barr_list);
    wheel_tutor = flag_due("island_wheel_tutor");
    horn_tutor = !wheel_tutor && flag_due("island_horn_tutor");
    // A count of 1 means the automatic demonstration is still to come; alarms 2 and 3 raise it to
    // 2, and later hints leave the action to the child.
    light_tutor = {wheel_tutor ? 1 : 0, horn_tutor ? 1 : 0};
    help.show = false;
    // The target scale at which the hint appears: 0.14 in the wheel tutorial, about 0.31
    // otherwise.
    help.start = wheel_tutor ? default_distance_to_target / 3 : default_distance_to_target / 1.35;
    targets_arr = get_targets_arr();
    load_ships_sprites();
    load_barriers_sprites();

    auto* s = instance_create<obj_g5_ship>(0, 0, -20);
    ship = s->id;
    // The four slots lie one full turn apart, so each barrier turn takes the sea from one slot to
    // a neighbour. At turn speed 19 a turn is 361 px, which puts l 1083 px right of rr.
    const double w = s->get_rotate_width();
    ship_position.rr = centre() - std::round(global.view_x);
    ship_position.r = ship_position.rr + w;
    ship_position.m = ship_position.rr + 2 * w;
    ship_position.l = ship_position.rr + 3 * w;
    const double start_x = ship_start_position_x();
    target_screen_out_dlt = std::round(760 - 1.1 * global.view_x);
    target_count = 0;

    sea_1 = instance_create<obj_g5_sea>(start_x, 180, -5)->id;
    instance_create<obj_g5_sea>(start_x - 1400, 180, -5);
    port = instance_create<obj_g5_port>(start_x + 640 - 0.09 * global.view_x, 200, -15)->id;

    create_target();
    // The first target stays hidden until alarm 0, and a barrier's fog is a separate instance that
    // has to be hidden with it.
    if (auto* t = current()) {
        t->visible = false;
        if (auto* b = dynamic_cast<obj_g5_barrier*>(t))
            if (Instance* fog = instance_get(b->barrier_fog)) fog->visible = false;
    }
    // With side 0 a swipe can only be a wrong turn, so the child cannot steer round a target that
    // is not shown yet.
    target_side = 0;
    pressed_mouse_x.reset();
    alarm[0] = 30;
    alarm[1] = 2;
    instance_create<obj_kabina_strelki>(512, 288, -24);
}

// Loads one dock picture per boat letter under numbered names; "pkp" gives just spr_target_nav_0.
// The loader caches by name and the name does not tell which picture it holds, so the clean at
// room end is what lets the next visit get another one.
void obj_g5_control::load_ships_sprites() {
    std::vector<int> numbers = {4, 6, 7, 21};
    array_shuffle(numbers);
    int i = 0;
    for (char k : targets_arr) {
        if (k == 'p') continue;
        const std::string n = std::to_string(numbers[static_cast<size_t>(i) % numbers.size()]);
        ships_sprites_list.push_back(scr_load_sprite("spr_target_nav_" + std::to_string(i),
                                                     "boats/animation/g" + n + "/g" + n + "_dock_2.json"));
        ++i;
    }
}

// The barrier letters take names from barr_list in order, each with its picture and its fog,
// stored under the plain name and the name plus "_fog". Letters beyond the list load nothing.
void obj_g5_control::load_barriers_sprites() {
    size_t i = 0;
    for (char k : targets_arr) {
        if (k != 'p' || i >= barr_list.size()) continue;
        const std::string& name = barr_list[i];
        const std::string n = std::to_string(i);
        barriers_sprites_map[name] = scr_load_sprite("spr_" + name + n, "boats/background/" + name + ".json");
        barriers_sprites_map[name + "_fog"] =
            scr_load_sprite("spr_" + name + "_fog" + n, "boats/background/" + name + "_fog.png");
        ++i;
    }
}

// Counts the barriers still in the string. create_target removes a letter only after choosing the
// place, so during that choice the barrier being made is included.
int obj_g5_control::barriers_value() const {
    return static_cast<int>(std::count(targets_arr.begin(), targets_arr.end(), 'p'));
}

// Picks a start slot from which the remaining barriers can still bring the sea to r or rr. With
// one barrier l is left out, as a single turn from there would end at m.
double obj_g5_control::ship_start_position_x() {
    const ShipPosition& p = ship_position;
    switch (barriers_value()) {
    case 0:
        return p.rr;
    case 1:
        return choose({p.m, p.r, p.rr});
    default:
        return choose({p.l, p.m, p.r, p.rr});
    }
}

// Chooses the side of the next target, which also fixes the turn that passes it: a left target
// moves the sea one slot towards rr, a right one a slot towards l. The end slots therefore allow
// one side only. With two barriers from m, both are placed left and the sea goes m, r, rr; from r
// the first may go either way, and the second brings the sea back to r.
double obj_g5_control::create_target_x_position() {
    const int n = barriers_value();
    const Instance* sea = instance_get(sea_1);
    const double sx = sea ? sea->x : ship_position.rr;
    const ShipPosition& p = ship_position;
    const double left = target_start_left, right = target_start_rigth;
    auto either = [&] { return choose({left, right}); };
    if (std::abs(sx - p.l) <= 50) return left;
    if (std::abs(sx - p.m) <= 50) return n >= 3 && target_count == 0 ? either() : left;
    if (std::abs(sx - p.r) <= 50) {
        if (n <= 1) return left;
        if (n == 2) return target_count == 0 ? either() : left;
        return target_count == 2 ? left : either();
    }
    // At rr the sea can only go up a slot, so the target stands on the right.
    return right;
}

cabin_target* obj_g5_control::current() const { return instance_get_as<cabin_target>(target); }
obj_g5_ship* obj_g5_control::ship_obj() const { return instance_get_as<obj_g5_ship>(ship); }
obj_g5_wheel* obj_g5_control::wheel_obj() const { return instance_find<obj_g5_wheel>(); }

// Gives 1 for a target at the left start place, -1 at the right one and 0 elsewhere, within 30 px.
// Once a turn has shifted the target the answer is 0, so ask before it moves.
int obj_g5_control::get_target_side() const {
    const cabin_target* t = current();
    if (!t) return 0;
    if (std::abs(t->x - target_start_left) <= 30) return 1;
    if (std::abs(t->x - target_start_rigth) <= 30) return -1;
    return 0;
}

// While a boat exists its place decides, whatever t is, and it counts as gone only past the edge
// it is heading for. A barrier leaves by the ship's turn: from 350 a right turn takes it to 350 -
// 361 = -11, outside 295..715.
bool obj_g5_control::is_target_ahead(const Instance& t) const {
    if (auto* b = instance_find<obj_g5_boat>()) {
        if (b->x < 280 + global.view_x && b->move_direction < 0) return false;
        if (b->x > 755 - global.view_x && b->move_direction > 0) return false;
        return true;
    }
    return t.x >= 295 && t.x <= 715;
}

// Needs a letter left in targets_arr, since front() and begin() are used unchecked; change_target
// tests for that first.
void obj_g5_control::create_target() {
    const double tx = create_target_x_position();
    Instance* t = nullptr;
    if (targets_arr.front() == 'p')
        t = instance_create<obj_g5_barrier>(tx, target_y_position, -16);
    else
        t = instance_create<obj_g5_boat>(tx, target_y_position, -16);
    target = t->id;
    targets_arr.erase(targets_arr.begin());
}

// Must not run during a turn: the ship would shift the new target off its start place and would
// refuse the last turn towards the port. The port itself is never passed in here, because on_step
// leaves it out.
void obj_g5_control::change_target() {
    instance_destroy(target);
    if (!targets_arr.empty()) {
        ++target_count;
        create_target();
        target_side = get_target_side();
    } else {
        target = port;
        // The last turn ends left of the centre slot whichever slot the sea is at.
        const Instance* sea = instance_get(sea_1);
        // From slot r speed 21 shifts the world 441 px, to 80 px left of rr; from rr speed 9
        // shifts it 81 px. Both voyages thus end at nearly the same view.
        const double r = sea && std::abs(sea->x - ship_position.rr) > 50 ? 21 : 9;
        if (auto* s = ship_obj()) {
            // The counter has to start at the new speed, as the turn runs from that value down to
            // its negative.
            s->rotate_speed = s->ship_rotate_speed = r;
            if (auto* w = wheel_obj()) w->default_rotate_length = w->current_rotate_length = r;
            s->turn(-1);
        }
    }
    say({voice_target_ahead(), voice_to_do()});
}

// Returns -1 for no target or an unknown type; say drops such entries.
int obj_g5_control::voice_target_ahead() const {
    const cabin_target* t = current();
    const int k = t ? t->type : 0;
    if (k == 1 || k == 2) return pick("snd_rock_ahead_1", "snd_rock_ahead_2");
    if (k == 3) return pick("snd_reef_ahead_1", "snd_reef_ahead_2");
    if (k >= 4 && k <= 6) return pick("snd_island_ahead_1", "snd_island_ahead_2");
    if (k == 7) return pick("snd_boat_ahead_1", "snd_boat_ahead_2");
    if (k == 8) return res("snd_move_to_port");
    return -1;
}

// The side comes from where the target stands now, so this is called while it is still at its
// start place. In the wheel tutorial the first barrier has its own lines.
int obj_g5_control::voice_to_do() const {
    const cabin_target* t = current();
    const int k = t ? t->type : 0;
    if (k == 7) return res(choose({"snd_signal_him_1", "snd_signal_him_2", "snd_signal_him_3"}));
    if (k == 8) return res("snd_final");
    if (k < 1 || k > 6) return -1;
    const bool right = get_target_side() == 1;
    if (!wheel_tutor) return res(right ? "snd_turn_right_2" : "snd_turn_left_2");
    if (target_count == 0) return res(right ? "snd_lt_turn_right" : "snd_lt_turn_left");
    return res(right ? "snd_turn_right_1" : "snd_turn_left_1");
}

void obj_g5_control::say(std::vector<int> sounds) {
    std::erase_if(sounds, [](int s) { return s < 0; });
    if (!sounds.empty()) play_voice(sounds, noone, -1);
}

// Silences the steering advice once it is out of date. The help lines in keep are spared, so a
// hint being spoken can finish.
void obj_g5_control::stop_voice_() {
    for (const char* n : {"snd_turn_left_1", "snd_turn_left_2", "snd_turn_right_1", "snd_turn_right_2"})
        cabin_stop(n);
    const int keep[] = {res("snd_help_turn_left_1"), res("snd_help_turn_left_2"),
                        res("snd_help_turn_right_1"), res("snd_help_turn_right_2")};
    with<obj_voice>([&](obj_voice& v) {
        for (int s : v.sounds)
            if (s >= 0 && std::find(std::begin(keep), std::end(keep), s) == std::end(keep) &&
                audio_is_playing(s))
                audio_stop_sound(s);
    });
}

// Places the markers for the current target and starts the hint alarm: 6 steps for a boat, 60 for
// the rest. The port gets no markers, so its alarm finds nothing to show.
void obj_g5_control::show_hlp() {
    help.show = true;
    const cabin_target* t = current();
    if (!t) return;
    if (auto* b = dynamic_cast<const obj_g5_boat*>(t)) {
        if (b->v_move_out) return;
        marker_horn = instance_create<obj_htarget>(790, 200)->id;
        help_time = 0.1;
    } else {
        if (t->type != 8) {
            marker_wheel = instance_create<obj_htarget>(506, 370)->id;
            // The side marker goes opposite the target, towards the free water: a target left of
            // the centre puts it at 700.
            marker_side = instance_create<obj_htarget>(t->x < centre() ? 700 : 300, 370)->id;
        }
        help_time = 1;
    }
    alarm[10] = static_cast<int>(std::lround(help_time * 60));
}

// Clearing show lets the next target bring up a hint of its own.
void obj_g5_control::hide_hlp() {
    help.show = false;
    scr_reset_help();
    for (int* m : {&marker_wheel, &marker_side, &marker_horn}) {
        instance_destroy(*m);
        *m = noone;
    }
    for (const char* n : {"snd_signal_him_1", "snd_signal_him_2", "snd_signal_him_3"})
        cabin_stop(n);
}

void obj_g5_control::on_alarm(int n) {
    if (n == 0) {
        if (auto* t = current()) {
            // on_step has already been growing and sinking the hidden target, so its scale and
            // height are set back before it appears.
            t->image_xscale = t->image_yscale = 0;
            t->y = target_y_position;
            t->visible = true;
            if (auto* b = dynamic_cast<obj_g5_barrier*>(t))
                if (auto* fog = instance_get_as<obj_game_static>(b->barrier_fog)) {
                    fog->visible = true;
                    fog->image_alpha = 0.8;
                    fog->y_correction = 0.1;
                }
        }
        target_side = get_target_side();
    } else if (n == 1) {
        say({res("snd_navigation_start"), voice_target_ahead(), voice_to_do()});
    } else if (n == 2) {
        // If the child has steered in the meantime target_side is 0 and no second turn follows,
        // but the demonstration still counts as done.
        if (target_side != 0)
            if (auto* s = ship_obj()) s->turn(-target_side);
        ++light_tutor.help_barrier_count;
        target_side = 0;
    } else if (n == 3) {
        if (auto* b = instance_find<obj_g5_beep>()) b->signal();
        ++light_tutor.help_boat_count;
    } else if (n == 10) {
        if (instance_exists(marker_side) && instance_exists(marker_wheel)) {
            scr_show_help_from(marker_side, marker_wheel);
            if (wheel_tutor && light_tutor.help_barrier_count == 1) {
                // The first wheel hint is followed 90 steps later by an automatic turn, and the
                // next hint waits for a scale of about 0.25 instead of 0.14.
                alarm[2] = 90;
                help.start = default_distance_to_target / 1.7;
            } else if (wheel_tutor) {
                cabin_snd(target_side == -1 ? choose({"snd_help_turn_left_1", "snd_help_turn_left_2"})
                                            : choose({"snd_help_turn_right_1", "snd_help_turn_right_2"}));
            }
        } else if (instance_exists(marker_horn)) {
            scr_show_help_self(marker_horn);
            if (horn_tutor) {
                if (auto* b = instance_find<obj_g5_beep>()) b->lt_blink = true;
                if (light_tutor.help_boat_count == 1) {
                    // The horn demonstration works the same way, sounding after 60 steps and
                    // moving the next hint to scale 0.35.
                    alarm[3] = 60;
                    cabin_snd("snd_lt_signal");
                    help.start = default_distance_to_target / 1.2;
                }
            }
        }
    }
}

void obj_g5_control::on_step() {
    // dock has destroyed the ship by then, and the stage must not be finished twice.
    if (docked) return;
    cabin_target* t = current();
    obj_g5_ship* s = ship_obj();
    if (!t || !s) return;
    const bool is_port = t->id == port;
    // A boat heading left is mirrored, with a negative x scale, so the size is compared without
    // its sign.
    const double sc = std::abs(t->image_xscale);
    if (!is_port && !is_target_ahead(*t)) {
        // The ship may be standing in front of the target, so it is started again before the
        // target drifts away; start does nothing when it is already under way.
        s->start();
        s->target_move_out(t);
        if (help.show) hide_hlp();
        stop_voice_();
    } else if (sc < default_distance_to_target) {
        s->move(t);
        if (!help.show && sc > help.start) show_hlp();
    } else if (!s->rotate) {
        // At full scale the ship waits, except for a boat already sent off, which goes on growing
        // until it leaves the window.
        auto* boat = dynamic_cast<obj_g5_boat*>(t);
        if (boat && boat->v_move_out) {
            s->move(t);
            return;
        }
        if (is_port) {
            dock();
            return;
        }
        s->stop(t);
    }
    // The next target comes only when this one is far off screen and the turn is over.
    if (std::abs(t->x - centre()) > target_screen_out_dlt && !s->rotate && !is_port) change_target();
    // A finger still down steers as soon as it has gone far enough; swipe clears the press, so its
    // later release does nothing.
    if (pressed_mouse_x && device_mouse_check_button(pressed_dev) &&
        std::abs(device_mouse_x(pressed_dev) - *pressed_mouse_x) > swipe_min)
        swipe(device_mouse_x(pressed_dev));
}

void obj_g5_control::on_mt_global_press(int dev) {
    if (mt_mouse_x < 210 || mt_mouse_x > 850 || mt_mouse_y < 220 || mt_mouse_y > global.view_y2) return;
    pressed_mouse_x = mt_mouse_x;
    pressed_dev = dev;
}

// Only the finger that started the press may end it, and the press must still be set because swipe
// reads it unchecked.
void obj_g5_control::on_mt_global_release(int dev) {
    if (pressed_mouse_x && dev == pressed_dev) swipe(mt_mouse_x);
}

// Needs pressed_mouse_x set. Pressing at 500 and reaching 440 gives 60, so dir is 1, a left turn,
// which is right only for target_side -1. While the wheel is turning the swipe is used up without
// effect.
void obj_g5_control::swipe(double finger_x) {
    const double d = *pressed_mouse_x - finger_x;
    pressed_mouse_x.reset();
    obj_g5_wheel* w = wheel_obj();
    if (!w || w->rotate) return;
    obj_g5_ship* s = ship_obj();
    const int dir = d > swipe_min ? 1 : d < -swipe_min ? -1 : 0;
    if (dir == 0) return;
    // A finger moving left steers left round a barrier at the right slot, and the other way.
    if (s && target_side == -dir) {
        s->turn(dir);
        // The target is passed; another swipe now counts as a wrong turn.
        target_side = 0;
        stop_voice_();
    } else {
        w->wrong_turn(dir, 0.7, 1, 10);
    }
}

// Clears at most one tutorial flag per visit, so the horn tutorial gets the voyage after the wheel
// one. The flag is saved before the chain moves on.
void obj_g5_control::dock() {
    if (flag_due("island_wheel_tutor")) {
        global.gameProgress.set_number("island_wheel_tutor", 0);
        save_game_progress();
    } else if (flag_due("island_horn_tutor")) {
        global.gameProgress.set_number("island_horn_tutor", 0);
        save_game_progress();
    }
    docked = true;
    next_island_game();
    dlog("cabine_end_game");
    instance_destroy(ship);
}

void obj_g5_control::on_room_end() { scr_resource_clean(); }
