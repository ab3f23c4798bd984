#pragma once
// A scene animation driven by the lever: it plays to its next stop frame, hands itself to the
// lever and waits; the lever moves it to the paired continue frame, where it plays on. The first
// kind ends the task when its animation ends; the second and third only follow along.
#include <deque>
#include <string>

#include "core/unread_animation.h"
#include "engine/runtime/instance.h"

struct obj_anim_interactive_richag : Instance {
    bool ypravlenie_on = false;  // waiting at a stop, driven by the lever
    std::deque<double> pos_stop; // stop frames, the current one first
    std::deque<double> pos_continue;
    double real_seconds = 0; // the driven animation's length, kept when its file cannot be read
    UnreadAnimation unread;  // that animation while its skeleton cannot play it

    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_skeleton_update() override;

    void show(int sprite, const std::string& anim);
    double frame();
    void set_frame(double f);
    // Plays on after a continue frame: the first pair of frames is used up.
    void release();
    virtual int lever_slot() const { return 1; }
    // The driven animation has played to its end.
    virtual void driven_end();
};

struct obj_anim_interactive_richag_2 : obj_anim_interactive_richag {
    int lever_slot() const override { return 2; }
    void driven_end() override;
};

struct obj_anim_interactive_richag_3 : obj_anim_interactive_richag {
    int lever_slot() const override { return 3; }
    void driven_end() override;
};
