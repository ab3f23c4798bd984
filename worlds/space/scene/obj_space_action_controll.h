#pragma once
// The tap-through scene's controller: the scene list, the voice and effect queues, the hint cycle
// and the end. Alarms: 0 a hint falls due, 1 the stage ends. User events: 1 the chain moves on,
// 14 the tap icon (also the callback of the first voice in a pending tutorial and of hint voices).
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_space_action_controll : Instance {
    std::vector<std::string> anim_arr;
    bool active = false; // the first tutorial tap is pending
    int action_snd = noone;
    bool shorter_anm = false;
    int scene = noone;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}
};

// The stage's scene files (below "games/space/moon/"); at stage 2 the room background too.
std::vector<std::string> get_space_stage_anim();
// Refills global.action_sound and sets global.info_action.
void get_space_action_sound();
// Whether a voice player still exists and its voice plays.
bool space_voice_playing(int player);
// Plays an effect of the game's built-in sounds; -4 for none.
int space_play_sfx(const std::string& name);
int space_seconds(double s);
