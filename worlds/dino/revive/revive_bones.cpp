// The bones and the living dinosaur, and the robot arm that carries the pad.
#include "core/global.h"
#include "core/saved_maps.h"
#include "core/skeleton_slots.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/analytics.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/revive/obj_dino_revive_controll.h"
#include "worlds/dino/revive/revive_parts.h"

namespace {
const std::string folder = "games/dino/game_revive/";
constexpr int solid_alpha = 150, cell = 20;
} // namespace

void obj_dino_revive::on_create() {
    depth = 0;
    const std::string d = dino_name();
    spr_bones = loadSprite(folder + d + "/bones.png", "spr_bones");
    spr_anim = loadSprite(folder + d + "_lab/" + d + "_lab.json", "spr_anim");
    spr_contour = loadSprite(folder + d + "/contour.png", "spr_contour");
    sprite_index = spr_bones;
    shape = alpha_shape::of_sprite(spr_bones, solid_alpha);
    // Subtracting the sprite's origin turns the bones' position into the picture's top left
    // corner, so the cells lie in room coordinates, the same ones the pad sweeps with. The grid is
    // laid once, and moving the bones during the rubbing would leave it behind.
    grid.build(shape, x - sprite_get_xoffset(spr_bones), y - sprite_get_yoffset(spr_bones), cell);
    dino_dots_count = grid.dots_count;
    slitus_released_count = 0;
    metric_lock = 0;
}

void obj_dino_revive::on_step() {
    static const double share[3] = {0.7, 0.4, 0.1};
    // metric_lock is tested first because it indexes share, which has three entries. With 200 dots
    // the events go out at 140, 80 and 20 left. One goes out per step, so a sweep that crosses two
    // limits reports them on successive steps.
    if (metric_lock > 2 || grid.left() > share[metric_lock] * dino_dots_count) return;
    const std::string label = "4_area_cleaned_" + std::to_string(metric_lock + 1);
    metrica_send("other", room_get_name(room), label, slitus_released_count);
    dino_send(label);
    ++metric_lock;
}

void obj_dino_revive::on_draw() {
    draw_self();
    if (contour_on) draw_sprite(spr_contour, 0, x, y);
}

void obj_dino_revive::come_alive() {
    dino_send("9_dino_alive");
    // One fixed place for every dinosaur, unlike the bones, whose place depends on the name. The
    // grid is no longer used by now, so the move does no harm to it.
    x = 470;
    y = 290;
    sprite_index = spr_anim;
    std::string anim;
    if (SkeletonInstance* s = skeleton()) {
        s->set_attachment("glass", "");
        s->set_attachment("glass_2", "");
        anim = s->animation();
    }
    // A skeleton with no animation still ends, so the stage goes on.
    if (anim.empty()) play_or_end(*this, "idle", false);
    sndPlay("games/dino/sfx/" + dino_name() + "/idle_lab");
    contour_on = false;
    end_round = true;
}

void obj_dino_revive::on_animation_end(const std::string& anim) {
    // Ends before come_alive are ignored, and clearing the flag lets only one end save the setting
    // and leave the room.
    if (!end_round) return;
    end_round = false;
    // The same name the controller checks in on_create, so the tutorial counts as done only after
    // a full revival.
    global.setting.set_number("tutor_dino_revive", 1);
    save_map(global.setting, setting_file);
    dino_send("103_exit_success");
    next_dino_game();
}

void obj_robo_hand::on_create() {
    sprite_index = loadSprite(folder + "s5_revive_final.json", "spr_robo_hand");
    image_xscale = -1;
    image_speed = 0; // "move_down" waits for the flask
    if (SkeletonInstance* s = skeleton(); s && s->set_animation("move_down")) s->set_loop(false);
}

void obj_robo_hand::play(const std::string& anim) { play_or_end(*this, anim, false); }

void obj_robo_hand::on_step() {
    auto* c = revive_controller();
    auto* pad = c ? instance_get_as<obj_revive_pad>(c->pad) : nullptr;
    // The arm stands still until the controller sets lvl_start. Between the two rides both flags
    // are false, so this return also leaves the pad hanging where it was put.
    if (!pad || !(pad->lvl_start || pad->lvl_end)) return;
    image_speed = 0.4;
    // riding lets the descent be started once, although this step runs for as long as lvl_start is
    // set.
    if (pad->lvl_start && !riding) {
        riding = true;
        // A skeleton that cannot play it still ends it, so the pad and the stylus come.
        if (!skeleton() || skeleton()->animation() != "move_down") play("move_down");
    }
    if (pad->lvl_start && (up_snd < 0 || !audio_is_playing(up_snd))) up_snd = snd(sound_asset("gc_lab_up"));
    BoneState b;
    SkeletonInstance* s = skeleton();
    const double by =
        s && s->bone_room("target_point", {x, y, image_xscale, image_yscale, image_angle}, b) ? b.world_y : y;
    // The pad hangs 20 px below the "target_point" bone, or below the arm's own y when the
    // skeleton or bone cannot be found.
    pad->y = by + 20;
}

void obj_robo_hand::on_animation_end(const std::string& anim) {
    auto* c = revive_controller();
    if (!c) return;
    auto* pad = instance_get_as<obj_revive_pad>(c->pad);
    if (anim == "move_down" && pad && pad->lvl_start) {
        if (up_snd >= 0) audio_stop_sound(up_snd);
        play("idle");
        // Clearing the flag ends the ride in on_step and lets follow_pad slide the stylus box out;
        // while it is set the stylus is pinned to the pad.
        pad->lvl_start = false;
        pad->y += 10;
        // Made after the pad's last shift, because the stylus takes its start from the pad's
        // position. A depth one greater hides it behind the pad until its box has arrived.
        auto* pen = instance_create<obj_revive_pen>(pad->x + 336, pad->y + 64, pad->depth + 1);
        pad->pen = pen->id;
        if (auto* b = instance_get_as<obj_dino_revive>(c->bones)) b->contour_on = true;
        c->start_helper();
    } else if (anim == "move_up") {
        if (up_snd >= 0) audio_stop_sound(up_snd);
        // The stylus must go before the folding screen asks for a hint: it is switched off by now,
        // and start_helper refuses while such a stylus exists.
        instance_destroy_all<obj_revive_pen>();
        if (pad) instance_destroy(pad);
        // Starts far to the left and eases in to its resting place by its own step.
        instance_create<obj_revive_cover>(-1000, room_height / 2, -3);
        instance_destroy(this);
    }
}
