#pragma once
// A computed pose: bone transforms, slot colours and attachments, draw order, constraint mixes
// and mesh deforms.
#include <array>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

struct SkelPose {
    struct Bone {
        double x, y, rotation, scale_x, scale_y, shear_x, shear_y; // local
        double a, b, c, d, wx, wy; // to skeleton space (y up): wx + a*x + b*y, wy + c*x + d*y
    };
    struct Ik {
        float mix, softness;
        int bend;
        bool compress, stretch;
    };
    // Vertex offsets an animation gives one attachment in one slot.
    struct Deform {
        int slot, attachment;
        std::vector<float> offsets;
    };
    std::vector<Bone> bones;
    std::vector<SkelColour> colours; // animated slot colours (before the game's tint)
    std::vector<SkelColour> darks;   // the dark colour of two-colour slots
    std::vector<int> attachments;    // interned names, -1 empty (before the game's choice)
    std::vector<int> draw_order;     // slot indices back to front
    std::vector<Ik> iks;
    std::vector<std::array<float, 6>> transform_mixes;
    std::vector<std::pair<int, int>> sequence; // per slot: (attachment, frame) keyed; -1: its setup frame
    std::vector<Deform> deforms;
    int deform_count = 0; // the first ones of `deforms` hold this pose's

    const std::vector<float>* deform(int slot, int attachment) const;
};

// The local values from the base pose; slots from the setup pose.
void skel_pose_reset(const SkeletonData& d, const std::vector<SkelBoneData>& base, SkelPose& p);
// Lays an animation at a time (seconds) over the pose: keyed properties are rewritten relative
// to the setup pose, the rest is left alone.
void skel_pose_apply(const SkeletonData& d, const SkelAnimation& a, double time, SkelPose& p);
// p = from + (p - from) * alpha; angles the short way round.
void skel_pose_blend(const SkelPose& from, double alpha, SkelPose& p);
// World transforms of every bone from the local values, then the constraints in their order
// (those a skin carries only while that skin is on).
void skel_pose_world(const SkeletonData& d, SkelPose& p, int skin = -1);
