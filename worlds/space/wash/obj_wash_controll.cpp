/*
 * Leads the washing game through two phases and the drive-off, and gives the hints on the way. In
 * mode 1 the foam gun is in play; event 1 brings in the brushes and sets mode 2; event 3 saves the
 * tutorial, plays the praise and sets alarm 1, which raises event 0 for the exit animation. Alarm
 * 0 speaks a hint whose end raises event 14, and that shows the icon at the current tool and sets
 * alarm 0 again. active marks the first hint of a phase while the tutorial is pending.
 */
#include "worlds/space/wash/obj_wash_controll.h"

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/platform/platform.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/wash/obj_star_wash.h"
#include "worlds/space/wash/obj_wash_ts.h"
#include "worlds/space/wash/wash_help.h"
#include "worlds/space/wash/wash_tools.h"

obj_wash_controll* wash_ctrl() { return instance_find<obj_wash_controll>(); }

// Replaces a wait that is already running; without a controller the call does nothing.
void wash_hint_timer(int steps) {
    if (auto* c = wash_ctrl()) c->alarm[0] = steps;
}

int wash_help_steps() { return space_seconds(global.help_timer); }

// Besides returning the name of the thing to wash, this sets info_wash and, at stage 8, changes
// the background and adds a sprite at the bottom of the room. Other stages get an empty name.
std::string get_info_stage_wash() {
    global.info_wash = true;
    if (space_stage() != 8) return "";
    if (auto* bg = instance_find<obj_bg>()) {
        bg->sprite_index =
            loadSprite("games/space/background/washing_auto_rocket_bg_night.png", "spr_suit_bg");
        bg->image_xscale = bg->image_yscale = 1;
    }
    create_obj_sprite("spr_rels", "games/space/minigames/game_wash/rels.png", room_width / 2, room_height,
                      -1);
    return "wash_spacesuit";
}

std::array<double, 2> get_space_wash_offset(const std::string& name) {
    static const std::pair<const char*, std::array<double, 2>> rows[] = {
        {"wash_spacesuit", {80, 15}}, {"r2_rocket_shuttle", {0, 0}}, {"module_souz_garage", {0, 0}},
        {"r7_vstb", {0, 0}},          {"r8_rocket_delta", {0, 0}},
    };
    for (const auto& [n, off] : rows)
        if (name == n) return off;
    return {0, 0};
}

namespace {
bool pending_tutorial() { return tutor_flag("tutor_wash") == 0; }

std::string pick(std::initializer_list<const char*> names) {
    // irandom includes its upper bound, so four names give 0 to 3. An empty list would have no
    // valid index.
    const int n = irandom(static_cast<int>(names.size()) - 1);
    return *(names.begin() + n);
}

std::string continue_voice() {
    return pick({"space/ph_continue_1", "space/ph_continue_2", "space/ph_continue_3", "space/ph_continue_4"});
}
std::string foam_voice() {
    return pick({"space/ph_light_tutor_1_wash_1", "space/ph_light_tutor_1_wash_2",
                 "space/ph_light_tutor_1_wash_3", "space/ph_light_tutor_1_wash_4"});
}
std::string brush_voice() { return pick({"space/ph_light_tutor_2_wash_1", "space/ph_light_tutor_2_wash_2"}); }

// After the tutorial the phase's own voices speak. While it is pending, the first hint of a phase
// is the tutorial line, and later ones are split evenly between the phase's voices and the four
// continue voices, so each of those four comes up one time in eight.
std::string hint_voice(int mode, bool active) {
    if (!pending_tutorial()) return mode == 1 ? foam_voice() : brush_voice();
    if (active) return mode == 1 ? "space/ph_light_tutor_auto_1_wash" : "space/ph_light_tutor_auto_2_wash";
    if (irandom(1) == 0) return mode == 1 ? foam_voice() : brush_voice();
    return continue_voice();
}
} // namespace

void obj_wash_controll::on_create() {
    global.info_wash = false;
    global.wash_setting = {{"default_pistol", {true, -1}},
                           {"default_brush", {true, -1}},
                           {"show_second_brush", {true, -1}},
                           {"animation", {true, -1}}};
    sound_session_open();
    mode = 1;
    skip_tutor = false;
    transport = get_name_ts();
    transport = get_info_stage_wash();
    active = pending_tutorial();
    const auto off = get_space_wash_offset(transport);
    // For the suit the offset of 80 and 15 makes this 20 right of and 55 below the room's centre.
    instance_create<obj_wash_ts>(room_width / 2.0 - 60 + off[0], room_height / 2.0 + 40 + off[1], -10);
    alarm[3] = 2;
}

// Nothing may start out held, nor stay held while the app is away.
void obj_wash_controll::on_room_start() {
    with<Instance>([](Instance& i) { i.on_mt_global_release(-1); });
}

void obj_wash_controll::on_step() {
    if (platform().device().app_paused()) with<Instance>([](Instance& i) { i.on_mt_global_release(-1); });
}

void obj_wash_controll::on_alarm(int n) {
    if (n == 0) {
        global.help_destr = false;
        fsnd_play(hint_voice(mode, active), id, 14);
    } else if (n == 1) {
        event_user(*this, 0);
    } else if (n == 3) {
        instance_create<obj_gwash_pistol>(900, 220, -100);
    }
}

void obj_wash_controll::on_user(int n) {
    if (n == 15) {
        alarm[0] = 20;
    } else if (n == 14) {
        // Set first, so that the next hint is timed even when no icon is shown below.
        alarm[0] = wash_help_steps();
        Instance* tool = nullptr;
        double tx = 0;
        if (mode == 1) {
            // skip_tutor uses up the phase's tutorial hint without an icon; the next hint is an
            // ordinary one.
            if (skip_tutor && active) {
                skip_tutor = active = false;
                return;
            }
            if (auto* gun = instance_find<obj_gwash_pistol>()) {
                tool = gun;
                tx = gun->x - 100;
            }
        } else if (auto* brush = instance_find<obj_shetka>()) {
            tool = brush;
            tx = brush->x + (brush->stage == 1 ? -200 : 200);
        }
        if (tool) {
            auto* h = instance_create<wash_help>(tool->x, tool->y, -400);
            h->idd = h->idd_obj = tool->id;
            h->mode = active ? 1 : 0;
            h->tar_x = tx;
            h->tar_y = tool->y;
        }
        active = false;
    } else if (n == 1) {
        // The flag is saved in event 3, at the end of the wash, so a pending tutorial gets a
        // tutorial hint for the brushes too.
        active = pending_tutorial();
        auto* brush = instance_create<obj_shetka>(room_width + 200, room_height / 2.0 - 2.5, -99);
        brush->roll_to(814, 170);
        if (global.wash_setting["show_second_brush"].first) {
            // Depth -9 here against -99 for the first brush puts the transport, at -10, between
            // the two.
            auto* rear = instance_create<obj_shetka_zad>(room_width + 200, room_height / 2.0 - 32.5, -9);
            rear->roll_to(784, 170);
        }
        mode = 2;
    } else if (n == 3) {
        global.setting.set_number("tutor_wash", 1);
        save_map(global.setting, setting_file);
        fsnd_play("space/gc_inspiration_" + std::to_string(irandom_range(1, 10)));
        alarm[1] = 40;
        // irandom(4) gives 0 to 4, so on average one point in five gets a star.
        if (auto* ts = instance_find<obj_wash_ts>())
            for (const WashPoint& p : ts->llist_big)
                if (irandom(4) == 0) instance_create<obj_star_wash>(p.x, p.y, -11);
    } else if (n == 0) {
        auto* ts = instance_find<obj_wash_ts>();
        if (!ts) return;
        // The washed transport starts its engine as it rolls off.
        const int engine = transport.empty() ? -1 : sound_asset(transport + "_engine_start");
        if (engine >= 0) snd(engine);
        SkeletonInstance* sk = ts->skeleton();
        // A suit that cannot play its animation must not hold the chain up: its skeleton reports
        // the end at the next step, a picture goes on at once.
        if (!sk) {
            event_user(*ts, 1);
            return;
        }
        // Not looped, so that the exit animation comes to an end that can be reported.
        if (sk->set_animation("action")) sk->set_loop(false);
        ts->image_speed = 1;
    }
}

void obj_wash_controll::on_room_end() { ss_stop(); }
