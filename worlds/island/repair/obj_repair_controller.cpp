/*
 * Sets up the dock room and paces it: the barge, two bubbles, the start voices, then a repeating
 * hint tick that brings a hand to a random bubble. Voices and alarms lead from one stage to the
 * next, and user event 0 ends the hints and starts the swim-out.
 */
#include "worlds/island/repair/obj_repair_controller.h"

#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "core/layout_room.h"
#include "core/obj_spr.h"
#include "core/screen_fit.h"
#include "engine/audio/audio_sounds.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hnd.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"
#include "worlds/island/repair/obj_buble_to_do.h"
#include "worlds/island/repair/obj_repair_trans.h"
#include "worlds/island/repair/repair_tables.h"

void obj_repair_controller::on_create() {
    scr_resource_init();
    scr_resource_set(room_id("rm_gm_repair"));
    tutorial = global.gameProgress.get_number("island_repair_tutor", 1) != 0;
    helper_clicks = 0;
    const std::string key = get_island_trans_name(true);
    alarm[0] = 10;
    create_obj_sprite("spr_dock_house", "games/island/dock/spr_bg_puzzle_workshop.png", 973, 288, 20);
    // Must be loaded before obj_repair_trans is created, since that object looks the sprite up as
    // it is created.
    scr_load_sprite("spr_boat_animation", "boats/animation/" + key + "/" + key + "_dock_2.json");
    create_obj_sprite("spr_dock_back", "games/island/dock/bg_tech_back.json", 512, 288, 21);
    create_obj_sprite("spr_dock_front", "games/island/dock/bg_tech_fg.json", 512, 288, -5);
    trans = instance_create<obj_repair_trans>(450, 308, 0)->id;
    lift = instance_create<obj_pzl_lift>(450, 308, 1)->id;
    // User event 3 chooses the bubble places by trans_name, so the name has to be set first.
    trans_name = key;
    event_user(*this, 3);
}

void obj_repair_controller::on_alarm(int n) {
    if (n == 0) {
        // A start voice that cannot play never calls back: the hub goes on as if it had ended.
        if (voicePlay("island/sound/ph_repair_start_" + std::to_string(irandom_range(1, 2)), false, 0, id,
                      1) == noone)
            event_user(*this, 1);
    } else if (n == 1) {
        hint_tick();
    }
}

// Outside the tutorial, an odd helper_clicks gives 480 frames and an even one 900. The first hint
// makes it 1 and the next follows after 480; the second makes it 2 and is followed by 900.
int obj_repair_controller::next_tick() const { return tutorial ? 300 : helper_clicks % 2 == 0 ? 900 : 480; }

void obj_repair_controller::hint_tick() {
    with<obj_buble_to_do>([](obj_buble_to_do& b) { b.mt_enable = true; });
    // Set before the early returns, so the ticks go on while a window is open or no bubble is
    // left. It is set again at the end because helper_clicks and tutorial may have changed by
    // then.
    alarm[1] = next_tick();
    if (repair_window_exists()) return;
    std::vector<obj_buble_to_do*> bubbles;
    with<obj_buble_to_do>([&](obj_buble_to_do& b) { bubbles.push_back(&b); });
    if (bubbles.empty()) return;
    ++helper_clicks;
    obj_buble_to_do* b = bubbles[irandom(static_cast<int>(bubbles.size()) - 1)];
    // The hand opens the bubble on each even hint and on the tutorial's first one; otherwise it
    // gets no callback object. Clearing tutorial keeps that forced opening to a single time.
    const bool opens = tutorial || helper_clicks % 2 == 0;
    if (opens) tutorial = false;
    auto* h = instance_create<obj_hnd>(b->x, b->y);
    h->click_ev = 15;
    h->callback_obj = opens ? b->id : noone;
    alarm[1] = next_tick();
}

void obj_repair_controller::on_user(int n) {
    if (n == 3) {
        const auto rows = get_repair_buble_pos(trans_name);
        // The shuffled pair of ones picks two of the three rows, so rows must hold at least three
        // entries.
        std::vector<int> pick = {1, 1, 0};
        array_shuffle(pick);
        for (int i = 0; i < 3; ++i) {
            if (!pick[i]) continue;
            auto* b = instance_create<obj_buble_to_do>(rows[i].x, rows[i].y, -1);
            b->mg_name = rows[i].name;
        }
    } else if (n == 1) {
        // The first hint waits for the boat's voice: 2 seconds at a room speed of 60 give 120 + 45
        // = 165 frames, plus 300 outside the tutorial. If no voice plays, the base stays at 40.
        int frames = 40;
        if (global.sound != 0) {
            const int v = voicePlay("island/sound/boat/" + get_island_trans_name(false));
            if (auto* p = instance_get_as<obj_snd>(v))
                frames = static_cast<int>(std::ceil(audio_sound_length(p->sound) * room_speed)) + 45;
        }
        alarm[1] = frames + (tutorial ? 0 : 300);
    } else if (n == 0) {
        dlog("repair: swim out");
        // Stops the hint ticks, so no hand appears during the swim-out.
        alarm[1] = -1;
        if (auto* t = instance_get_as<obj_repair_trans>(trans)) {
            sndPlay("games/island/sound/dock_out/" + trans_name + "_dock_out");
            t->play("dock_swimout_1");
            // rest_low() leaves the skeleton at rate 0, and the barge does not move until the rate
            // is set again.
            if (SkeletonInstance* s = t->skeleton()) s->set_rate(1);
        }
    }
}

void obj_repair_controller::on_room_end() { scr_resource_clean(); }

void repair_register() {
    RoomDef def = registered_or_layout_room("rm_gm_repair");
    def.creation_code = [] {
        setup_view();
        instance_create<obj_repair_controller>(0, 0, 0);
    };
    room_register(std::move(def));
}
