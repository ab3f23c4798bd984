/*
 * Plays the driver's horn gesture as a small state machine. horn_pull starts the pull; when that
 * animation ends, the hold begins and the horn loops; horn_release only sets flags, and the step
 * then plays the pull backwards, silences the horn on the way and returns to driving.
 */
#include "trains/assembly_ride/obj_we_we_locom.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "trains/assembly_ride/car_skeleton.h"

namespace {
constexpr const char* driving = "character_racing";
constexpr const char* pulling = "character_action_1";
constexpr const char* holding = "character_action_2";
constexpr double last_pull_frame = 17;
} // namespace

void obj_we_we_locom::on_create() {
    // A locomotive without a driver's animation gets no driver.
    alarm[0] = 1;
}

void obj_we_we_locom::on_alarm(int n) {
    if (n == 0 && car_animation(*this) != driving) instance_destroy(this);
}

void obj_we_we_locom::horn_pull() {
    horn_stop();
    we_we_act_1 = we_we_act_2 = false;
    car_play(*this, pulling, 2);
    we_we = true;
}

void obj_we_we_locom::horn_release() {
    we_we = false;
    we_we_act_2 = true;
}

void obj_we_we_locom::horn_stop() {
    // The horn loops, so each way out of the gesture, cleanup included, has to come through here.
    if (ssnd >= 0) audio_stop_sound(ssnd);
    ssnd = -1;
}

void obj_we_we_locom::on_animation_end(const std::string& anim) {
    if (!we_we || anim != pulling) return;
    car_play(*this, holding, 2);
    we_we_act_1 = true;
    if (ssnd < 0 || !audio_is_playing(ssnd)) ssnd = snd(sound_asset("snd_we_we"), true);
}

void obj_we_we_locom::on_step() {
    if (we_we || !we_we_act_2) return;
    SkeletonInstance* s = skeleton();
    if (!s) return;
    if (s->animation() != pulling) {
        s->set_animation(pulling);
        image_speed = 0;
        // Set once, on leaving the hold. With 24 frames it starts at 23, and the clamp shows frame
        // 17 until the count drops below that. The horn stops after frame 8 is shown, and driving
        // resumes after frame 1.
        we_we_frames_rew = std::max(0, s->frame_count() - 1);
    }
    image_speed = 0;
    s->set_frame(std::round(std::clamp(we_we_frames_rew, 0.0, last_pull_frame)));
    image_index = s->frame();
    we_we_frames_rew -= 1;
    if (we_we_frames_rew <= 7) horn_stop();
    if (we_we_frames_rew <= 0) {
        we_we_act_1 = we_we_act_2 = false;
        // image_speed is 0 here; for a driver with par_obj set, the locomotive's end step gives it
        // the wheel speed.
        car_play(*this, driving, image_speed);
    }
}

void obj_we_we_locom::on_draw() {
    if (drawn_by_owner || room == global.rm_inf_game_sborka) return;
    draw_self();
}

void obj_we_we_locom::on_cleanup() { horn_stop(); }
