#pragma once
// The dinosaur scenes' controller: the scene list, the first voice and sound, the hint cycle and
// the exit event. Alarm 0: a hint falls due. User event 14: the tap icon (also the hint voice's
// callback).
#include <string>
#include <vector>

#include "engine/runtime/instance.h"
#include "worlds/dino/scene/action_tap_help.h"
#include "worlds/dino/scene/dino_stage_anim.h"

struct obj_action_controll : Instance, DinoSceneFields, dino_tap_target {
    std::vector<std::string> anim_arr;
    bool active = false; // the first tutorial tap is pending
    bool bol_exit = false;
    int metric_click_cnt = 0;
    bool hint_shown = false;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}
    void tap_help_tap(int idd) override;
};

// "games/dino/sfx/<dino>/st<S>/" and "dino/action/<dino>/st<S>_" of the current stage.
std::string dino_sfx_folder();
std::string dino_action_voice(int k);
