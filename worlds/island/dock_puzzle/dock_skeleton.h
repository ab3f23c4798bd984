#pragma once
// What the dock's skeletal instances (the lift, the barge) ask of their skeleton.
#include <string>

#include "engine/runtime/instance.h"
#include "engine/skeleton/skeleton_instance.h"

// Starts the animation from its first frame; false for a picture or a name the skeleton lacks.
inline bool dock_play(Instance& i, const std::string& anim, bool loop) {
    SkeletonInstance* s = i.skeleton();
    if (!s || !s->set_animation(anim)) return false;
    s->set_loop(loop);
    return true;
}

inline std::string dock_animation(Instance& i) {
    SkeletonInstance* s = i.skeleton();
    return s ? s->animation() : "";
}
