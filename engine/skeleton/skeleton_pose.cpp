#include "engine/skeleton/skeleton_pose.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double deg = M_PI / 180.0;

// The index of the last key at or before t; -1 before the first key.
template <class Keys, class TimeOf> int key_at(const Keys& keys, double t, TimeOf time_of) {
    int lo = 0, hi = (int)keys.size();
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (time_of(keys[mid]) <= t)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo - 1;
}

// False before the first key (the property then shows its setup value).
bool sample(const std::vector<SkelKey>& keys, double t, double& v0, double& v1) {
    int i = key_at(keys, t, [](const SkelKey& k) { return k.time; });
    if (i < 0) return false;
    const SkelKey& k = keys[i];
    if (k.stepped || i + 1 == (int)keys.size()) {
        v0 = k.v[0], v1 = k.v[1];
        return true;
    }
    const SkelKey& n = keys[i + 1];
    double span = n.time - k.time, f = span > 0 ? (t - k.time) / span : 1;
    v0 = k.v[0] + (n.v[0] - k.v[0]) * f;
    v1 = k.v[1] + (n.v[1] - k.v[1]) * f;
    return true;
}

float lerpf(float a, float b, double f) { return float(a + (b - a) * f); }
} // namespace

void skel_pose_reset(const SkeletonData& d, const std::vector<SkelBoneData>& base, SkelPose& p) {
    size_t nb = base.size(), ns = d.slots.size();
    p.bones.resize(nb);
    for (size_t i = 0; i < nb; ++i) {
        const SkelBoneData& b = base[i];
        SkelPose::Bone& o = p.bones[i];
        o.x = b.x, o.y = b.y, o.rotation = b.rotation, o.scale_x = b.scale_x, o.scale_y = b.scale_y;
        o.shear_x = b.shear_x, o.shear_y = b.shear_y;
    }
    p.colours.resize(ns);
    p.attachments.resize(ns);
    p.draw_order.resize(ns);
    for (size_t i = 0; i < ns; ++i) {
        p.colours[i] = d.slots[i].colour;
        p.attachments[i] = d.slots[i].attachment;
        p.draw_order[i] = (int)i;
    }
}

void skel_pose_apply(const SkeletonData& d, const SkelAnimation& a, double t, SkelPose& p) {
    for (const SkelBoneTimeline& tl : a.bones) {
        const SkelBoneData& s = d.bones[tl.bone];
        SkelPose::Bone& b = p.bones[tl.bone];
        double v0 = 0, v1 = 0;
        bool keyed = sample(tl.keys, t, v0, v1);
        switch (tl.prop) {
        case SkelBoneProp::rotate:
            b.rotation = s.rotation + (keyed ? v0 : 0);
            break;
        case SkelBoneProp::translate:
            b.x = s.x + (keyed ? v0 : 0), b.y = s.y + (keyed ? v1 : 0);
            break;
        case SkelBoneProp::scale:
            b.scale_x = s.scale_x * (keyed ? v0 : 1), b.scale_y = s.scale_y * (keyed ? v1 : 1);
            break;
        case SkelBoneProp::shear:
            b.shear_x = s.shear_x + (keyed ? v0 : 0), b.shear_y = s.shear_y + (keyed ? v1 : 0);
            break;
        }
    }
    for (const SkelSlotTimeline& tl : a.slots) {
        const SkelSlotData& s = d.slots[tl.slot];
        if (!tl.attachment_keys.empty()) {
            int i = key_at(tl.attachment_keys, t, [](const auto& k) { return k.first; });
            p.attachments[tl.slot] = i < 0 ? s.attachment : tl.attachment_keys[i].second;
        }
        if (!tl.colour_keys.empty()) {
            int i = key_at(tl.colour_keys, t, [](const SkelColourKey& k) { return k.time; });
            if (i < 0) {
                p.colours[tl.slot] = s.colour;
            } else {
                const SkelColourKey& k = tl.colour_keys[i];
                SkelColour c = k.colour;
                if (!k.stepped && i + 1 < (int)tl.colour_keys.size()) {
                    const SkelColourKey& n = tl.colour_keys[i + 1];
                    double span = n.time - k.time, f = span > 0 ? (t - k.time) / span : 1;
                    c = {lerpf(c.r, n.colour.r, f), lerpf(c.g, n.colour.g, f), lerpf(c.b, n.colour.b, f),
                         lerpf(c.a, n.colour.a, f)};
                }
                p.colours[tl.slot] = c;
            }
        }
    }
    if (!a.draw_order.empty()) {
        int i = key_at(a.draw_order, t, [](const SkelDrawOrderKey& k) { return k.time; });
        if (i >= 0 && !a.draw_order[i].order.empty())
            p.draw_order = a.draw_order[i].order;
        else
            for (size_t s = 0; s < p.draw_order.size(); ++s)
                p.draw_order[s] = (int)s;
    }
}

void skel_pose_blend(const SkelPose& from, double alpha, SkelPose& p) {
    if (from.bones.size() != p.bones.size() || from.colours.size() != p.colours.size()) return;
    for (size_t i = 0; i < p.bones.size(); ++i) {
        const SkelPose::Bone& f = from.bones[i];
        SkelPose::Bone& b = p.bones[i];
        double turn = b.rotation - f.rotation;
        turn -= 360 * std::floor((turn + 180) / 360);
        b.rotation = f.rotation + turn * alpha;
        b.x = f.x + (b.x - f.x) * alpha;
        b.y = f.y + (b.y - f.y) * alpha;
        b.scale_x = f.scale_x + (b.scale_x - f.scale_x) * alpha;
        b.scale_y = f.scale_y + (b.scale_y - f.scale_y) * alpha;
        b.shear_x = f.shear_x + (b.shear_x - f.shear_x) * alpha;
        b.shear_y = f.shear_y + (b.shear_y - f.shear_y) * alpha;
    }
    for (size_t i = 0; i < p.colours.size(); ++i) {
        const SkelColour& f = from.colours[i];
        SkelColour& c = p.colours[i];
        c = {lerpf(f.r, c.r, alpha), lerpf(f.g, c.g, alpha), lerpf(f.b, c.b, alpha), lerpf(f.a, c.a, alpha)};
    }
}

void skel_pose_world(const SkeletonData& d, SkelPose& p) {
    for (size_t i = 0; i < p.bones.size(); ++i) {
        SkelPose::Bone& b = p.bones[i];
        double rx = (b.rotation + b.shear_x) * deg, ry = (b.rotation + 90 + b.shear_y) * deg;
        double la = std::cos(rx) * b.scale_x, lb = std::cos(ry) * b.scale_y;
        double lc = std::sin(rx) * b.scale_x, ld = std::sin(ry) * b.scale_y;
        int parent = d.bones[i].parent;
        if (parent < 0) {
            b.a = la, b.b = lb, b.c = lc, b.d = ld, b.wx = b.x, b.wy = b.y;
            continue;
        }
        const SkelPose::Bone& q = p.bones[parent];
        b.wx = q.a * b.x + q.b * b.y + q.wx;
        b.wy = q.c * b.x + q.d * b.y + q.wy;
        b.a = q.a * la + q.b * lc;
        b.b = q.a * lb + q.b * ld;
        b.c = q.c * la + q.d * lc;
        b.d = q.c * lb + q.d * ld;
    }
}
