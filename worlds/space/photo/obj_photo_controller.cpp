/*
 * Runs the photo stage from the first view to the third print. A camera press only starts the
 * viewfinder and flash fading; their fade steps raise user event 0 here, which makes a print once
 * make_photo is set, moves the scene on and puts up a fresh viewfinder. Alarm 0 and busy time the
 * hand that prompts an idle player. The scene's id and attachment name are kept in globals.
 */
#include "worlds/space/photo/obj_photo_controller.h"

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/skeleton_slots.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_sounds.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/photo/photo_dir.h"
#include "worlds/space/photo/photo_parts.h"
#include "worlds/space/scene/obj_space_action_controll.h"

std::string photo_file(const std::string& name) { return "games/space/minigames/game_photos/" + name; }

namespace {
void show_bg_moon(const std::string& slot) {
    auto* bg = instance_get(global.photo_bg);
    if (!bg || global.attachment_bg.empty()) return;
    if (SkeletonInstance* sk = bg->skeleton()) sk->set_attachment(slot, global.attachment_bg);
}
} // namespace

void get_photos_image() {
    auto* bg = instance_create<obj_empty>(room_width / 2, room_height / 2, 2);
    global.photo_bg = bg->id;
    // Cleared first because only the skeleton branch sets it again; a name left from an earlier
    // scene would otherwise reach show_bg_moon.
    global.attachment_bg.clear();
    if (get_space_stage() == "6") {
        bg->sprite_index = loadSprite(photo_file("moon/info_photo_surface.json"), "spr_photo");
        const int spr = loadSprite("games/space/background/bg_missile_control.png", "spr_bgg");
        if (SkeletonInstance* sk = bg->skeleton()) {
            sk->add_sprite_attachment("bg_moon", spr, 0, 0, 0, 2, 2, 0);
            global.attachment_bg = "bg_moon";
        }
        show_bg_moon("photo0_bg");
    } else {
        bg->sprite_index = loadSprite(photo_file("moon/info_stage_3_1.png"), "spr_photo");
    }
}

void obj_photo_controller::on_create() {
    sound_session_open();
    cur_photo = 1;
    make_photo = busy = end_lvl = false;
    get_photos_image();
    auto* cam = instance_create<obj_photo_camera>(room_width - 109, room_height - 82, depth - 1);
    camera = cam->id;
    auto* vf = instance_create<obj_photo_interface>(room_width / 2, room_height / 2, -1);
    vf->sprite_index = loadSprite(photo_file("interface.png"), "spr_cam_interface");
    snd_foto = fsnd_play("space/ph_lets_take_foto_moon" + get_space_stage());
    if (auto* v = instance_get_as<obj_fsnd>(snd_foto); v && !v->destroyed()) {
        // Once the tutorial flag is set the hand waits help_timer seconds; before that it comes
        // half a second after the voice, so a 3 second line gives 3.5 seconds.
        if (tutor_flag("tutor_photo") == 1)
            alarm[0] = space_seconds(global.help_timer);
        else
            alarm[0] = space_seconds(audio_sound_length(v->sound) + 0.5);
    }
}

void obj_photo_controller::on_step() {
    bool oldest = true;
    with<obj_photo_interface>([&](obj_photo_interface& i) {
        // Only the first one visited counts, since a fresh viewfinder may already stand beside the
        // fading one. From alpha 1, at 0.05 a step, 0.4 is reached after 12 steps.
        if (oldest && i.image_alpha <= 0.4 + equal_tolerance) make_photo = true;
        oldest = false;
    });
    // cur_photo is 4 after the third shot, but its print must also be gone; end_lvl lets this
    // happen once.
    if (!instance_exists<obj_photo>() && cur_photo > 3 && !end_lvl) {
        end_lvl = true;
        event_user(*this, 1);
    }
    // busy latches the request: without it the alarm would be set back on each step and never run
    // out. on_alarm clears it, and the living hand then holds off the next countdown.
    if (!instance_exists<obj_photo_helper>() && !busy) {
        busy = true;
        if (tutor_flag("tutor_photo") == 1) alarm[0] = space_seconds(global.help_timer);
    }
}

void obj_photo_controller::on_alarm(int n) {
    if (n != 0) return;
    auto* cam = instance_get(camera);
    instance_create<obj_photo_helper>(cam ? cam->x : room_width - 109, cam ? cam->y : room_height - 82, -100);
    busy = false;
}

void obj_photo_controller::on_user(int n) {
    if (n == 1) {
        next_space_game();
        return;
    }
    // Viewfinder and flash both raise this event while fading, so the check for a living print
    // keeps one press from giving several photos.
    if (n != 0 || !make_photo || instance_exists<obj_photo>()) return;
    make_photo = false;
    auto* p = instance_create<obj_photo>(room_width / 2, room_height / 2, -98);
    const std::string moon = get_space_stage();
    const std::string shown = std::to_string(cur_photo);
    p->photo = loadSprite(photo_file("moon/info_stage_" + moon + "_" + shown + ".png"), "spr_photo" + shown);
    // From here cur_photo is the next photo to take. The first shot prints image 1, then a
    // skeleton scene plays idle_1 and a plain one loads image 2.
    ++cur_photo;
    auto* cam = instance_get_as<obj_photo_camera>(camera);
    if (cam) {
        cam->visible = true;
        cam->md = false;
    }
    auto* vf = instance_create<obj_photo_interface>(room_width / 2, room_height / 2, -1);
    vf->sprite_index = loadSprite(photo_file("interface.png"), "spr_cam_interface");
    if (cur_photo < 4) {
        auto* bg = instance_get(global.photo_bg);
        if (!bg) return;
        const std::string prev = std::to_string(cur_photo - 1);
        if (SkeletonInstance* sk = bg->skeleton()) {
            sk->set_animation("idle_" + prev);
            show_bg_moon("photo" + prev + "_bg");
        } else {
            const std::string v = std::to_string(cur_photo);
            bg->sprite_index =
                loadSprite(photo_file("moon/info_stage_" + moon + "_" + v + ".png"), "spr_photo_bg" + v);
        }
    } else if (cam) {
        cam->mt_enable = false;
        cam->block_camera = true;
        fsnd_play(irandom(1) == 0 ? "space/gc_inspiration_1" : "space/gc_inspiration_10");
    }
}

void obj_photo_controller::on_room_end() {
    // A persistent room keeps its sounds when it is left; a room without a definition counts as
    // not persistent.
    if (!room_def(room) || !room_def(room)->persistent) ss_stop();
}
