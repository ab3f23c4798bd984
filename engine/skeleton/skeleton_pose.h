#pragma once
// A computed pose: bone transforms, slot colours and attachments, draw order.
#include <vector>

#include "engine/skeleton/skeleton_data.h"

struct SkelPose {
    struct Bone {
        double x, y, rotation, scale_x, scale_y, shear_x, shear_y; // local
        double a, b, c, d, wx, wy; // to skeleton space (y up): wx + a*x + b*y, wy + c*x + d*y
    };
    std::vector<Bone> bones;
    std::vector<SkelColour> colours; // animated slot colours (before the game's tint)
    std::vector<int> attachments;    // interned names, -1 empty (before the game's choice)
    std::vector<int> draw_order;     // slot indices back to front
};

// The local values from the base pose; slots from the setup pose.
void skel_pose_reset(const SkeletonData& d, const std::vector<SkelBoneData>& base, SkelPose& p);
// Lays an animation at a time (seconds) over the pose: keyed properties are rewritten relative
// to the setup pose, the rest is left alone.
void skel_pose_apply(const SkeletonData& d, const SkelAnimation& a, double time, SkelPose& p);
// p = from + (p - from) * alpha; angles the short way round.
void skel_pose_blend(const SkelPose& from, double alpha, SkelPose& p);
// World transforms of every bone from the local values.
void skel_pose_world(const SkeletonData& d, SkelPose& p);
