#pragma once
// The driver in a locomotive's cab: a second instance of the locomotive's skeleton that plays
// only the driver's animations and follows its car. It pulls the horn cord, holds it while the
// horn sounds and lets go by stepping its pull back frame by frame.
#include "engine/runtime/instance.h"

struct obj_we_we_locom : Instance {
    int par_obj = noone;         // the car it follows (the ride's locomotive); none on the assembly screens
    bool we_we = false;          // the cord is being pulled
    bool we_we_act_1 = false;    // holding the cord, the horn looping
    bool we_we_act_2 = false;    // letting go: the pull plays back
    double we_we_frames_rew = 0; // the frame the let-go shows next
    int ssnd = -1;               // the horn sound playing, -1 none
    bool drawn_by_owner = false; // the car it rides on draws it (the assembly screens)

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_draw() override;
    void on_cleanup() override;

    // The driver takes the cord: "character_action_1" from its first frame at twice the rate.
    void horn_pull();
    // The driver lets go of the cord.
    void horn_release();

  private:
    void horn_stop();
};
