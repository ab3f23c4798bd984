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

// The bone whose room x ends a swim-out: "border_left" when the skeleton has it (margin 0), else
// the nearest bone at or behind the origin within 400 px (margin 300); "" when there is none.
inline std::string dock_end_bone(Instance& i, double& margin) {
    margin = 0;
    SkeletonInstance* s = i.skeleton();
    if (!s) return "";
    const SkelTransform t{i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle};
    BoneState b;
    if (s->bone_room("border_left", t, b)) return "border_left";
    std::string best_bone;
    double best = -400;
    for (const auto& bone : s->data().bones) {
        if (bone.name == "root" || !s->bone_room(bone.name, t, b)) continue;
        const double d = b.world_x - i.x;
        if (d > best && d <= 0) {
            best = d;
            best_bone = bone.name;
        }
    }
    if (!best_bone.empty()) margin = 300;
    return best_bone;
}
