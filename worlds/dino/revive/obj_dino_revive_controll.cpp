/*
 * Runs the revival room: it lowers the flask, hands over to the robot arm and schedules the hints.
 * on_create makes the bones, pad, arm and flask and keeps their ids; on_step moves the flask down
 * and then sets the pad's lvl_start, the signal the arm waits for. From there the pieces drive one
 * another through those ids and write stage back here: the pad sets 1, the folding screen 2 and
 * then 3. Alarm 0 reads stage to choose the hint, and the pieces call stop_helper and start_helper
 * around each touch.
 */
#include "worlds/dino/revive/obj_dino_revive_controll.h"

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/obj_hnd.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/revive/revive_parts.h"

namespace {
const std::string folder = "games/dino/game_revive/";
const std::string voices = "dino/helper/revive/";
// Picks one of two takes at random: "stilus" gives "dino/helper/revive/ph_live_stilus_help_1" or
// the same name ending in 2.
std::string help_voice(const std::string& kind) {
    return voices + "ph_live_" + kind + "_help_" + std::to_string(irandom_range(1, 2));
}
} // namespace

obj_dino_revive_controll* revive_controller() { return instance_find<obj_dino_revive_controll>(); }

std::pair<double, double> get_dino_revive_pos(const std::string& name) {
    if (name == "trex") return {469, 296};
    if (name == "tric") return {495, 266};
    if (name == "masiak") return {491, 312};
    // An unlisted name still gets a usable place instead of failing.
    return {400, 300};
}

void obj_dino_revive_controll::on_create() {
    sound_session_open();
    // Compiled while the room fades in, not at the first stroke.
    shader_is_compiled(shd_inv_alpha);
    builtin_sprite("spr_circle_mask");
    if (dino_name() == "tric") {
        spr_egg = loadSprite(folder + "tric/egg.png", "spr_egg");
        spr_stand = loadSprite(folder + "tric/stand.png", "spr_stand");
    }
    lvl_start = glass_on = true;
    stage = 0;
    const double w2 = room_width / 2, h2 = room_height / 2;
    const auto [bx, by] = get_dino_revive_pos(dino_name());
    bones = instance_create<obj_dino_revive>(bx, by, 0)->id;
    pad = instance_create<obj_revive_pad>(480, -500, -3)->id;
    arm = instance_create<obj_robo_hand>(w2 - 151, h2, -1)->id;
    fsnd_play(voices + "ph_live_start_1");
    glass_end_point = h2;
    // With 10 px a step from 548 px above, the flask is 2 px short on the 55th step and stops on
    // the 56th, 2 px below the middle.
    glass_y = h2 - 548;
    auto* g = create_obj_sprite("spr_glass", folder + "kolba_masiak.json", 512, glass_y, -2);
    g->image_speed = 0; // closed until the dinosaur lives
    if (SkeletonInstance* s = g->skeleton()) s->set_loop(false);
    glass = g->id;
    create_obj_sprite("spr_caps_roof", folder + "stand.png", w2 - 20, -84, -3);
    alarm[1] = dino_seconds(1);
    tutorial = tutor_flag("tutor_dino_revive") == 0;
    first_start_help = true;
    if (spr_egg >= 0) depth = 1; // the egg and its stand behind the bones
}

void obj_dino_revive_controll::on_step() {
    dino_pause_release();
    if (!lvl_start) return;
    // The flask comes down 10 px a frame and stops at the first step at or below the middle.
    if (flask_snd < 0 || !audio_is_playing(flask_snd)) flask_snd = snd(sound_asset("gc_lab_flask"));
    // The flask is placed before the test, so the step that ends the descent still shows its final
    // position.
    if (Instance* g = instance_get(glass)) g->y = glass_y;
    if (glass_y >= glass_end_point) {
        if (flask_snd >= 0) audio_stop_sound(flask_snd);
        lvl_start = false;
        // A pad already done (bones with no point) is not lowered again.
        if (auto* p = instance_get_as<obj_revive_pad>(pad); p && !p->lvl_end) p->lvl_start = true;
    }
    glass_y += 10;
}

void obj_dino_revive_controll::on_draw() {
    // spr_egg stays -1 for every dinosaur but "tric", and glass_on is cleared when the dinosaur
    // comes alive, so the egg and stand vanish with the bones.
    if (!glass_on || spr_egg < 0) return;
    draw_sprite(spr_stand, 0, 493, 412);
    // The same point as the "tric" entry in get_dino_revive_pos; change both together or the bones
    // leave the egg.
    draw_sprite(spr_egg, 0, 495, 266);
}

void obj_dino_revive_controll::start_helper() {
    // No hint is scheduled while the stylus is held or switched off. A finished stylus would block
    // the folding screen's hints too, so the arm removes it before the screen appears.
    if (auto* pen = instance_find<obj_revive_pen>(); pen && (pen->md || !pen->mt_enable)) return;
    // The first tutorial hint comes after 10 steps, the others after the usual waiting time.
    alarm[0] = tutorial && first_start_help ? 10 : dino_seconds(global.help_timer);
}

void obj_dino_revive_controll::stop_helper() {
    // A dismissed hand that runs on to its end drops nothing: a child may hold the piece now.
    with<obj_hnd>([](obj_hnd& h) {
        event_user(h, 0);
        h.drug_obj = noone;
    });
    // A voice that kept its callback would raise user event 14 when it ended and set alarm 0 again
    // after the cancel below.
    with<obj_fsnd>([](obj_fsnd& v) { v.cb_obj = noone; });
    alarm[0] = -1;
}

void obj_dino_revive_controll::on_alarm(int n) {
    if (n == 1) {
        dino_send("1_enter");
        return;
    }
    if (n != 0) return;
    auto* pen = instance_find<obj_revive_pen>();
    auto* cover = instance_find<obj_revive_cover>();
    const bool first = first_start_help;
    if (stage == 0) {
        if (!pen) return;
        auto* h = instance_create<obj_hnd>(pen->x, pen->y);
        h->type = "drug";
        h->end_point = obj_hnd::Point{512, 288};
        if (tutorial && first) {
            h->drug_obj = pen->id;
            // amd counts as holding in the stylus's rubbing test and also stops it from springing
            // back to its box, so the demonstration really wears the screen away.
            pen->amd = true;
        }
        fsnd_play(tutorial && first ? voices + "ph_live_stilus_auto_hand" : help_voice("stilus"), id, 14);
    } else if (stage == 1 || !tutorial) {
        if (!cover || (tutorial && stage != 1)) return;
        auto* h = instance_create<obj_hnd>(226, cover->y);
        h->type = "drug";
        h->end_point = obj_hnd::Point{726, cover->y};
        if (tutorial) h->drug_obj = cover->id;
        fsnd_play(tutorial && first ? voices + "ph_live_shirma_auto_hand" : help_voice("shirma"), id, 14);
    }
    // Reached only when a hint was given; the early returns above keep the first hint pending. The
    // folding screen sets the flag again on arrival, so each stage has its own first hint.
    first_start_help = false;
}

void obj_dino_revive_controll::on_user(int n) {
    if (n == 14) start_helper();
}

void obj_dino_revive_controll::on_room_end() { dino_room_end(); }
