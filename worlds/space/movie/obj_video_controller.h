#pragma once
// The film stage: one skeletal animation played once with one effect, its second-to-last frame
// held 15 steps, then the chain. Alarm 0 ends the stage.
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_video_controller : Instance {
    std::vector<std::string> anim_arr;

    void on_create() override;
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_draw() override {}
};

// The film's scene; its animation's end holds the picture and arms the controller.
struct obj_stage_video : Instance {
    std::string name_anm;
    void on_animation_end(const std::string& anim) override;
};

// Sets global.ministage. Before the scene exists: refills the effect queue and returns the stage's
// film; afterwards: puts the stage's pictures into the scene's slots and returns nothing.
std::vector<std::string> get_ministage();
