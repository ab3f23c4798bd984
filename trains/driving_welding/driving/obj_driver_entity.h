#pragma once
// A layer of the driving scene: the skeletal track and depot (the main one, which reports its
// phases to the controller) or the cab picture over it.
#include <string>

#include "engine/runtime/instance.h"

struct obj_driver_entity : Instance {
    bool is_main_anim = false; // the scene
    bool movable = false;      // its rate follows the train's speed

    void on_step() override;
    void on_animation_end(const std::string& anim) override;

    // Plays the scene animation once from its start at the current rate; false for a picture
    // or a name the skeleton lacks.
    bool play(const std::string& anim, bool loop = false);
    std::string animation();
    double frame();
    int frame_count();
    // Stays on the last frame of what it plays.
    void hold_last_frame();
};
