/*
 * Shows the film that belongs to the current stage of the chain, with one sound effect. Creation
 * calls get_ministage twice: first without a scene, to fill the effect queue and learn the film's
 * name, then with the scene in place, to put the pictures into its slots. When the animation ends,
 * the scene holds its picture and arms alarm 0, which clears global.ministage and moves the chain
 * on.
 */
#include "worlds/space/movie/obj_video_controller.h"

#include <algorithm>
#include <utility>

#include "core/global.h"
#include "core/skeleton_slots.h"
#include "core/sprite_loading.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/snd.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/scene/obj_space_action_controll.h"

namespace {
const char* const bg_dir = "games/space/background/";

struct Film {
    int stage;
    const char* name;
    std::vector<std::pair<std::string, std::string>> slots;
};

const std::vector<Film>& films() {
    static const std::vector<Film> f = {
        {4, "mini_stage_1", {{"bg_lab", "bg_lab.png"}}},
        {9, "mini_stage_2", {{"bg", "info_stage_7_1.png"}}},
        {11, "mini_stage_3", {{"bg_0", "info_stage_7_1_space.png"}, {"bg_1", "info_stage_7_1_space_2.png"}}},
        {19, "mini_stage_4", {{"bg", "info_stage_7_1_space.png"}}},
    };
    return f;
}

// Null for a stage that is not in the table; get_ministage then returns an empty list and no scene
// is made.
const Film* stage_film() {
    for (const Film& f : films())
        if (f.stage == space_stage()) return &f;
    return nullptr;
}
} // namespace

std::vector<std::string> get_ministage() {
    global.ministage = true;
    const Film* f = stage_film();
    auto* scene = instance_find<obj_stage_video>();
    if (!scene) {
        get_space_queue_sfx();
        if (!f) return {};
        return {f->name};
    }
    if (f) {
        std::vector<std::pair<std::string, std::string>> slots;
        for (const auto& [slot, file] : f->slots)
            slots.emplace_back(slot, bg_dir + file);
        // The numbers passed are the slot count and the stage, so stage 11 with its two pictures
        // sends 2 and 11.
        skeleton_attachment_set_ext(*scene, {double(slots.size()), double(space_stage())}, slots);
    }
    return {};
}

void obj_video_controller::on_create() {
    sound_session_open();
    anim_arr = get_ministage();
    if (!anim_arr.empty()) {
        const std::string& m = anim_arr.front();
        auto* v = instance_create<obj_stage_video>(room_width / 2, room_height / 2, -1);
        v->name_anm = m;
        v->sprite_index =
            loadSprite("games/space/moon/mini_stages/" + m + "/" + m + ".json", "spr_info_video");
        play_or_end(*v, "action", false);
        // Called for its effect on the new scene; it returns an empty list now, so the result is
        // dropped.
        get_ministage();
    }
    // The queue was refilled by the first get_ministage call, so the effect must be taken after
    // it.
    space_play_sfx(space_pop_sfx());
}

void obj_stage_video::on_animation_end(const std::string&) {
    image_speed = 0;
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_rate(0);
        // With 120 frames this holds frame 118; the floor of 0 covers animations of one frame or
        // none.
        sk->set_frame(std::max(0, sk->frame_count() - 2));
    }
    // Armed only while idle, so a repeated end does not restart the 15 steps.
    if (auto* c = instance_find<obj_video_controller>(); c && c->alarm[0] < 0) c->alarm[0] = 15;
}

void obj_video_controller::on_alarm(int n) {
    if (n != 0) return;
    global.ministage = false;
    next_space_game();
    instance_destroy_all<obj_stage_video>();
    // Removed before the room ends, so its room end would never close the registry: the effect
    // is cut here instead, with the room change.
    ss_stop();
    instance_destroy(this);
}

void obj_video_controller::on_room_end() {
    // A persistent room keeps its sounds; a room without a definition is treated as not
    // persistent.
    if (!room_def(room) || !room_def(room)->persistent) ss_stop();
}
