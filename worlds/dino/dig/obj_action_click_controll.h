#pragma once
// The dig level's controller: the dig site's scene, six blocks and the finds under them, the
// hints over the lowest-numbered block, the end check and the finale. Alarms: 0 a hint falls due,
// 1 the level ends. User events: 1 the level is over, 14 the tap icon, 15 the intro voice ended
// (tutorial).
#include <string>
#include <vector>

#include "engine/runtime/instance.h"
#include "worlds/dino/scene/action_tap_help.h"
#include "worlds/dino/scene/dino_stage_anim.h"

struct obj_action_click_controll : Instance, DinoSceneFields, dino_tap_target {
    std::vector<std::string> anim_arr;
    bool active = false;
    bool fin_mg = false;
    int click_cnt = 0, col_cnt = 0, click_obj = 6; // click_cnt: finds uncovered (a flying one: landed)
    int metric_click_cnt = 0;
    bool hint_shown = false;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}
    void tap_help_tap(int idd) override;

    void end_check();
};

// The dig site's scene: only the first of the list moves the level on at its animations' ends.
struct obj_action_clic_anim : Instance {
    int cnn = 1, anim_kill = 0;
    bool snd_control = false;
    int snd_idle = noone;
    void on_animation_end(const std::string& anim) override;
    std::string animation();
};
