#pragma once
// A layer of the driving scene: the skeletal track and depot (the main one, which reports its
// phases to the controller) or the cab picture over it.
#include <string>

#include "core/unread_animation.h"
#include "engine/runtime/instance.h"

struct obj_driver_entity : Instance {
    bool is_main_anim = false; // the scene
    bool movable = false;      // its rate follows the train's speed

    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_skeleton_update() override;

    // Plays the scene animation once from its start at the current rate; false for a picture
    // or a name the skeleton lacks. The scene whose file cannot be read plays it on a clock of
    // the real animation's length, so the drive and the doors take their time.
    bool play(const std::string& anim, bool loop = false);
    std::string animation();
    double frame();
    int frame_count();
    // Stays on the last frame of what it plays.
    void hold_last_frame();

  private:
    UnreadAnimation unread_;
};
