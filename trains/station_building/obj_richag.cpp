/*
 * Turns a held lever into frame steps of up to three scene animations. Touch, or the automatic
 * pull started by alarm 2, sets pos; on_step passes it to drive(), which compares it with the
 * forward side and moves the animations. When the first of them reaches its continue frame, all
 * are released and the lever either flips its forward side for the next wait or removes itself.
 * Alarm 1 gives the ordinary hints, alarm 2 those of the tutorial.
 */
#include "trains/station_building/obj_richag.h"

#include <cmath>

#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/io/debug.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/station_building/obj_anim_interactive_richag.h"
#include "trains/station_building/obj_gbuild_controll_int.h"

namespace {
int secs(double s) { return static_cast<int>(std::lround(s * room_speed)); }

void help_voice(std::initializer_list<const char*> names) {
    if (irandom(1) != 0) return;
    voicePlay(std::string("trains/help/") + choose(names));
}
} // namespace

void obj_richag::on_create() {
    mtObj::on_create();
    spr_1 = load_sprite("spr_richag_1", "games/trains/interactive/switch_1.png");
    spr_2 = load_sprite("spr_richag_2", "games/trains/interactive/switch_2.png");
    sprite_index = spr_1;
    // Shown once an animation first waits for it.
    visible = false;
    obj_gbuild_controll_int* c = gbuild_controller();
    const bool tutor = c && c->intr_light_tutor_richag;
    if (!tutor) alarm[1] = secs(5);
    if (tutor && c->second_voice_start_end) alarm[2] = secs(1);
}

void obj_richag::on_step() {
    // Works with the pos left by the last step or press; the lines below refresh it for the next
    // one.
    if (anim_ypravlenie != noone) drive();
    if (md)
        pos = mt_mouse_x > x ? -1 : 1;
    else if (auto_nazhatie_richaga != 0)
        pos = auto_nazhatie_richaga;
}

void obj_richag::drive() {
    auto* lead = instance_get_as<obj_anim_interactive_richag>(anim_ypravlenie);
    // The first animation leads: once it is gone the drive ends, while a missing second or third
    // is merely skipped.
    if (!lead) {
        anim_ypravlenie = noone;
        return;
    }
    obj_anim_interactive_richag* all[] = {lead,
                                          instance_get_as<obj_anim_interactive_richag>(anim_ypravlenie_2),
                                          instance_get_as<obj_anim_interactive_richag>(anim_ypravlenie_3)};
    // 1 means forward whichever side that is: pos -1 with forward side -1 gives 1, and pos 1 with
    // forward side -1 gives -1.
    const int pull = pos * zerkalo_pos;
    for (auto* a : all) {
        if (!a) continue;
        if (pull == 1) a->set_frame(a->frame() + 1);
        // Steps back only from beyond the stop frame; without a stop frame there is no way back at
        // all.
        if (pull == -1 && !a->pos_stop.empty() && a->frame() > a->pos_stop.front())
            a->set_frame(a->frame() - 1);
    }
    // Only the lead's frame is compared, yet all are released together so that they play on in
    // step.
    if (!lead->pos_continue.empty() && num_equal(lead->frame(), lead->pos_continue.front())) {
        for (auto* a : all)
            if (a) a->release();
        reached_continue(*lead);
    }
}

void obj_richag::reached_continue(obj_anim_interactive_richag& lead) {
    anim_ypravlenie = noone;
    pos = 0;
    if (auto_nazhatie_richaga != 0) {
        auto_nazhatie_richaga = 0;
        obj_gbuild_controll_int* c = gbuild_controller();
        if (c && c->intr_light_tutor_richag) {
            // The demonstration has shown the pull once: later lever pauses go without it.
            c->intr_light_tutor_richag = false;
            user_data& ud = user_data_get();
            ud.ir_light_tutor_richag = 0;
            ud.set_json();
        }
        // Ends the tutorial's alarm and hands over to the ordinary hints, the first in five
        // seconds.
        alarm[2] = -1;
        alarm[1] = secs(5);
    }
    // With no stop left on the lead, the lever has nothing more to wait for.
    if (lead.pos_stop.empty())
        instance_destroy(this);
    else
        zerkalo_pos = -zerkalo_pos;
}

bool obj_richag::hint_due(const char* alarm_name) {
    obj_gbuild_controll_int* c = gbuild_controller();
    if (!c || !c->second_voice_start_end || anim_ypravlenie == noone) return false;
    auto* lead = instance_get_as<obj_anim_interactive_richag>(anim_ypravlenie);
    if (!lead) {
        show_debug_message(std::string("obj_richag ") + alarm_name +
                           ", 6 stroka/n\nthe driven animation no longer exists");
        return true;
    }
    return lead->ypravlenie_on;
}

// Points to the forward side, where pos 1 is left: a lever at 500 is shown dragged to 410, or to
// 590 once the side has flipped.
void obj_richag::drag_hint() { helper_dnd(x, y, x - 90 * zerkalo_pos, y); }

void obj_richag::on_alarm(int n) {
    if (n == 1) {
        // Set again first, so a hint that is not due now is tried again in seven seconds.
        alarm[1] = secs(7);
        if (!hint_due("alarm 1") || md) return;
        drag_hint();
        help_voice({"ph_help_plant", "ph_continue_1", "ph_continue_4"});
    } else if (n == 2) {
        alarm[2] = secs(5);
        if (!hint_due("alarm 2")) return;
        drag_hint();
        if (!md) {
            // Taking the forward side as the pull makes their product 1 in drive(), so the lever
            // moves forward on either side.
            auto_nazhatie_richaga = zerkalo_pos;
            help_voice({"ph_help_plant", "ph_continue_1", "ph_continue_4"});
        } else {
            help_voice({"ph_help_plant", "ph_continue_3"});
        }
    }
}

void obj_richag::on_mt_press(int dev) {
    show_debug_message("richag klik");
    // The child's touch takes over from the automatic pull. Alarm 2 is left running, so in the
    // tutorial the lever may pull itself again after being let go.
    auto_nazhatie_richaga = 0;
    helper_destroy();
    if (!md) {
        md = true;
        pos = mt_mouse_x > x ? -1 : 1;
    }
}

void obj_richag::on_mt_global_release(int dev) {
    md = false;
    // An automatic pull still under way sets pos again in the next step.
    pos = 0;
}

void obj_richag::on_draw() {
    if (pos == 0)
        draw_sprite_ext(spr_1, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    else
        draw_sprite_ext(spr_2, 0, x, y, image_xscale * pos, image_yscale, 0, c_white, 1);
}
