/*
 * Runs the two speakers as chains of animations, where the end of one picks the next. The
 * fisherman's "talk_start" sets a phrase, the base step fades the murmur and plays it, and `talk`
 * then lets the chain finish, free the hook and start the hint alarm. The fairy takes a long or a
 * short chain by `state`, and after the intro sends event 15 to her creator, which sets the
 * fisherman talking.
 */
#include "games/fishing/fisher_fairy.h"

#include <cmath>

#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/fishing/obj_fishControl.h"
#include "games/fishing/obj_hook.h"
#include "shell/obj_fsnd.h"
#include "shell/parental/obj_captcha.h"
#include "shell/player_calls.h"
#include "shell/snd.h"

obj_fisher* fish_fisher() { return instance_find<obj_fisher>(); }

void obj_char_dub::on_step() {
    // Counted before the phrase is handled, so a counter set to 20 in this step raises talk 20
    // steps later.
    if (sp_counter > 0 && --sp_counter == 0) talk = true;
    if (phr.empty()) return;
    if (speech < 0) {
        speech = snd(voice, true);
        // If the murmur could not start, vol is 0 and the phrase plays in this same step.
        vol = speech >= 0 ? 1 : 0;
    }
    if (vol > 0.4) {
        vol -= 0.03;
        audio_sound_gain(speech, vol, 34);
        return;
    }
    fsnd_play(phr);
    sp_counter = sp_time;
    // An empty phr marks the phrase as spoken; left filled, it would start again each step.
    phr.clear();
}

void obj_fisher::on_create() {
    voice = g4_sound("snd_voice_man");
    sprite_index = load_sprite("spr_g4_fiherman", "games/fishing/fisherman.json");
    image_xscale = image_yscale = 0.8;
    play("idle_0");
    read_tip();
    // The hook's id goes to the control here, because event 15 later reaches the hook through it.
    auto* h = instance_create<obj_hook>(450, 300, depth - 1);
    if (auto* c = fish_control()) c->hook = h->id;
    idle = false;
}

// If the bone can't be read, boneU keeps its last value, at first (450, 200), so pulls and hanging
// catches still have a tip.
void obj_fisher::read_tip() {
    BoneState b;
    if (auto* s = skeleton(); s && s->bone_room("skar", {x, y, image_xscale, image_yscale, image_angle}, b))
        boneU.worldX = b.world_x, boneU.worldY = b.world_y;
}

std::string obj_fisher::anim() {
    auto* s = skeleton();
    const std::string a = s ? s->animation() : "";
    // A skeleton that could not be read plays nothing: what was asked of it is what the real
    // one would be showing, so the fisherman still comes to his idle and the hook swings.
    return a.empty() ? asked : a;
}

void obj_fisher::play(const std::string& a, double speed) {
    asked = a;
    if (auto* s = skeleton()) s->set_animation(a);
    image_speed = speed;
}

// Done in the begin step, so the step code that follows reads this frame's rod tip.
void obj_fisher::on_begin_step() {
    read_tip();
    const std::string a = anim();
    idle = a == "idle_0" || a == "idle_1";
}

void obj_fisher::on_animation_end(const std::string& a) {
    image_speed = 1;
    auto* c = fish_control();
    if (a == "talk_start") {
        play("talk_idle");
        // Filling phr is what starts the murmur and phrase in obj_char_dub::on_step.
        if (c) phr = "fishing/game_4_task_" + c->prev_col;
    } else if (a == "talk_idle") {
        // While talk is unset nothing is played here, so "talk_idle" goes on until the phrase has
        // had its sp_time steps.
        if (talk) {
            talk = false;
            play("talk_finish");
        }
    } else if (a == "talk_finish") {
        play("idle_0_1");
        audio_stop_sound(speech);
        // A negative speech makes the next phrase start a new murmur instead of fading the stopped
        // one.
        speech = -4;
        if (auto* h = fish_hook()) h->state = 0;
        if (c) c->alarm[0] = 6 * 60;
    } else if (a == "idle_0_1" || a == "action_1" || a == "action_2") {
        play("idle_1");
    } else if (a == "action_3") {
        play("idle_1");
        depth = -12;
        if (auto* h = fish_hook()) h->depth = depth - 1;
    }
}

namespace {
obj_fairy_helper* fairy() { return instance_find<obj_fairy_helper>(); }
} // namespace

void obj_fairy_helper::on_create() {
    sprite_index = load_sprite("spr_fairy", "games/fishing/fairy.json");
    play("speak");
    image_alpha = 0;
}

std::string obj_fairy_helper::anim() {
    auto* s = skeleton();
    return s ? s->animation() : "";
}

void obj_fairy_helper::play(const std::string& a, double speed) {
    if (auto* s = skeleton()) s->set_animation(a);
    image_speed = speed;
    // Sounds and the speed of 1.5 apply only while she is visible, so callers raise image_alpha
    // before playing "help_start". The speed passed in is overridden for these two.
    if (image_alpha > 0 && (a == "help_start" || a == "help_end")) {
        image_speed = 1.5;
        snd(g4_sound(a == "help_start" ? "snd_help_start" : "snd_help_end"));
    }
}

void obj_fairy_helper::on_step() {
    // The gate window was open when she ended the intro: hand over once it has gone.
    if (pending && !instance_exists<obj_captcha>()) {
        pending = false;
        if (Instance* c = instance_get(creator)) event_user(*c, 15);
        creator = noone;
    }
}

void obj_fairy_helper::on_user(int ev) {
    if (ev == 1) talk_end = true;
}

void obj_fairy_helper::on_animation_end(const std::string& a) {
    if (a == "help_start") {
        // State 0 waits in "help_idle" for her voice to end; state 1 runs through its three short
        // animations whatever the voice does.
        play(state == 0 ? "help_idle" : "help_start_1");
        // Without a phrase no end would be reported, so it is signalled at once; otherwise event 1
        // comes back to this id.
        if (help_snd.empty())
            on_user(1);
        else
            fsnd_play(help_snd, id, 1);
    } else if (a == "help_idle") {
        if (talk_end) play("help_end");
    } else if (a == "help_start_1") {
        play("help_idle_1", 2);
    } else if (a == "help_idle_1") {
        play("help_end_1");
    } else if (a == "help_end_1") {
        play("help_end");
    } else if (a == "help_end") {
        talk_end = false;
        image_alpha = 0;
        play("speak");
        // Undoes the doubling of the intro call and keeps her facing: -2 becomes -1.
        if (state == 0) image_xscale = sign(image_xscale), image_yscale = 1;
        if (creator != noone) {
            if (instance_exists<obj_captcha>()) {
                pending = true;
            } else {
                if (Instance* c = instance_get(creator)) event_user(*c, 15);
                // Cleared so that a later hint, which sets no creator, does not hand over a second
                // time.
                creator = noone;
            }
        }
    } else if (a != "speak") {
        play("help_idle");
    }
}

void call_fairy_help(const std::string& voice, int creator) {
    auto* f = fairy();
    if (!f) return;
    f->image_alpha = 1;
    // Multiplying keeps the mirrored direction: -1 becomes -2.
    f->image_xscale *= 2;
    f->image_yscale = 2;
    f->play("help_start");
    f->state = 0;
    f->talk_end = false;
    f->help_snd = voice;
    f->creator = creator;
}

// The hint form: she moves to the given place at her normal size and hands nothing over.
void call_fairy_help(const std::string& voice, double x, double y) {
    auto* f = fairy();
    if (!f) return;
    f->image_alpha = 1;
    f->play("help_start");
    f->x = x, f->y = y;
    f->state = 1;
    f->talk_end = false;
    f->help_snd = voice;
}

void hide_fairy_help() {
    auto* f = fairy();
    // Skipped if she is hidden or already leaving, so the animation and its sound do not restart.
    if (f && f->image_alpha >= 1 && f->anim() != "help_end") f->play("help_end");
}
