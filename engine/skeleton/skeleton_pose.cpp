/*
 * Builds a pose in layers on one SkelPose: skel_pose_reset fills it from base bones and setup
 * slots, skel_pose_apply overwrites what an animation keys, and skel_pose_blend mixes the result
 * with an earlier pose. Reset has to run first, because apply indexes the pose's vectors by bone,
 * slot and constraint without checking. Keyed values are computed from the setup data, not added
 * to what the pose holds, so where two animations key the same property the later one wins. Only
 * local bone values are written here; the matrix fields stay as they were.
 */
#include "engine/skeleton/skeleton_pose.h"

#include <algorithm>
#include <cmath>

namespace {
// The index of the last key at or before t; -1 before the first key.
template <class Keys, class TimeOf> int key_at(const Keys& keys, double t, TimeOf time_of) {
    // Binary search, so the keys must be sorted by time. lo ends as the number of keys at or
    // before t: with times 0, 1, 2 and t = 1.5 it ends at 2 and the result is 1. Of several keys
    // at the same time the last one wins.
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

float lerpf(float a, float b, double f) { return float(a + (b - a) * f); }

SkelColour lerp(const SkelColour& f, const SkelColour& c, double alpha) {
    return {lerpf(f.r, c.r, alpha), lerpf(f.g, c.g, alpha), lerpf(f.b, c.b, alpha), lerpf(f.a, c.a, alpha)};
}

void apply_bone(const SkelBoneData& s, const SkelBoneTimeline& tl, double t, SkelPose::Bone& b) {
    float v[2] = {0, 0};
    bool keyed = tl.keys.sample(t, v);
    if (tl.keys.n == 1) {
        // One value: the rotation, or the x or y of the newer layout's split timelines.
        v[1] = v[0];
    }
    // Bit 0 of the mask is x and bit 1 is y. An axis outside the mask is not touched, so separate
    // x and y timelines of one bone don't wipe each other.
    bool x = tl.mask & 1, y = tl.mask & 2;
    switch (tl.prop) {
    case SkelBoneProp::rotate:
        // Without a sampled value the bone goes back to its setup value instead of keeping what
        // the pose held.
        b.rotation = s.rotation + (keyed ? v[0] : 0);
        break;
    case SkelBoneProp::translate:
        if (x) b.x = s.x + (keyed ? v[0] : 0);
        if (y) b.y = s.y + (keyed ? v[1] : 0);
        break;
    case SkelBoneProp::scale:
        // Scale keys multiply the setup scale where the other properties add: setup 2 with key 1.5
        // gives 3. The neutral key is therefore 1, not 0.
        if (x) b.scale_x = s.scale_x * (keyed ? v[0] : 1);
        if (y) b.scale_y = s.scale_y * (keyed ? v[1] : 1);
        break;
    case SkelBoneProp::shear:
        if (x) b.shear_x = s.shear_x + (keyed ? v[0] : 0);
        if (y) b.shear_y = s.shear_y + (keyed ? v[1] : 0);
        break;
    }
}

void apply_colour(const SkelSlotData& s, const SkelSlotTimeline& tl, double t, SkelPose& p) {
    float v[7];
    SkelColour& c = p.colours[tl.slot];
    if (!tl.colour.sample(t, v)) {
        c = s.colour;
        if (tl.dark) p.darks[tl.slot] = s.dark;
        return;
    }
    // The kind is also the number of light values at the front of v, so the dark colour starts at
    // v[k]: v[3] for kind 3, v[4] for kind 4.
    int k = tl.colour_kind;
    if (k == 1) {
        c.a = v[0];
    } else {
        c.r = v[0], c.g = v[1], c.b = v[2];
        if (k == 4) c.a = v[3];
    }
    if (tl.dark) p.darks[tl.slot] = {v[k], v[k + 1], v[k + 2], 1};
}

void apply_deform(const SkelDeformTimeline& tl, double t, SkelPose& p) {
    float at;
    if (!tl.at.sample(t, &at)) return;
    // A wild curve may overshoot the keys: it stays between the first and the last.
    double pos = std::clamp((double)at, 0.0, double(tl.offsets.size() - 1));
    // The sampled value is a position in key indices: 1.25 means a quarter of the way from
    // offsets[1] to offsets[2].
    int i = (int)std::floor(pos);
    double f = pos - i;
    const std::vector<float>& from = tl.offsets[i];
    // On the last key there is no next one, so both ends are the same list.
    const std::vector<float>& to = tl.offsets[std::min(i + 1, (int)tl.offsets.size() - 1)];
    SkelPose::Deform* slot = nullptr;
    for (int k = 0; k < p.deform_count; ++k)
        if (p.deforms[k].slot == tl.slot && p.deforms[k].attachment == tl.attachment) slot = &p.deforms[k];
    if (!slot) {
        // Entries from deform_count on are leftovers of earlier poses; they are reused with their
        // buffers before the vector grows.
        if (p.deform_count == (int)p.deforms.size()) p.deforms.emplace_back();
        slot = &p.deforms[p.deform_count++];
        slot->slot = tl.slot, slot->attachment = tl.attachment;
    }
    // A reused entry may have served an attachment of another length; every element is rewritten
    // below.
    slot->offsets.resize(from.size());
    for (size_t k = 0; k < from.size(); ++k)
        slot->offsets[k] = lerpf(from[k], to[k], f);
}
} // namespace

int SkelSequenceTimeline::frame_at(double t, int count) const {
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](double v, const Key& k) { return v < k.time; });
    // -1 before the first key or without frames; skel_pose_apply then leaves the slot's sequence
    // entry alone.
    if (it == keys.begin() || count <= 0) return -1;
    const Key& k = *(it - 1);
    // The elapsed steps are added to the key's index. The small bias counts a quotient such as
    // 2.99999 as 3, the cap keeps the cast in range, and the delay test avoids dividing by zero.
    long long f = k.index;
    if (k.mode != SkelSequenceMode::hold && k.delay > 0)
        f += (long long)std::min(std::floor((t - k.time) / k.delay + 1e-4), 1e9);
    // A negative index would make the remainders below negative.
    f = std::max(0LL, f);
    // With 4 frames n is 6 and the order is 0 1 2 3 2 1, so step 4 gives 6 - 4 = 2.
    long long n = 2LL * count - 2; // a ping-pong's round trip
    switch (k.mode) {
    case SkelSequenceMode::hold:
    case SkelSequenceMode::once:
        return (int)std::min<long long>(f, count - 1);
    case SkelSequenceMode::loop:
        return int(f % count);
    case SkelSequenceMode::once_reverse:
        return (int)std::max<long long>(count - 1 - f, 0);
    case SkelSequenceMode::loop_reverse:
        return int(count - 1 - f % count);
    case SkelSequenceMode::pingpong:
    case SkelSequenceMode::pingpong_reverse:
        // A single frame makes n zero, which can't be a divisor.
        if (n <= 0) return 0;
        // The reverse form starts count - 1 steps into the same trip: with 4 frames it runs 3 2 1
        // 0 1 2.
        f = k.mode == SkelSequenceMode::pingpong ? f % n : (f + count - 1) % n;
        return int(f >= count ? n - f : f);
    }
    return 0;
}

const std::vector<float>* SkelPose::deform(int slot, int attachment) const {
    for (int k = 0; k < deform_count; ++k)
        if (deforms[k].slot == slot && deforms[k].attachment == attachment) return &deforms[k].offsets;
    return nullptr;
}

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
    p.darks.resize(ns);
    p.attachments.resize(ns);
    p.draw_order.resize(ns);
    for (size_t i = 0; i < ns; ++i) {
        p.colours[i] = d.slots[i].colour;
        p.darks[i] = d.slots[i].dark;
        p.attachments[i] = d.slots[i].attachment;
        p.draw_order[i] = (int)i;
    }
    p.iks.resize(d.iks.size());
    for (size_t i = 0; i < d.iks.size(); ++i) {
        const SkelIkData& k = d.iks[i];
        p.iks[i] = {k.mix, k.softness, k.bend, k.compress, k.stretch};
    }
    p.transform_mixes.resize(d.transforms.size());
    for (size_t i = 0; i < d.transforms.size(); ++i)
        std::copy(d.transforms[i].mix, d.transforms[i].mix + 6, p.transform_mixes[i].begin());
    p.sequence.assign(ns, {-1, 0});
    // Resetting the count instead of clearing the vector keeps the offset buffers for the next
    // pose.
    p.deform_count = 0;
}

void skel_pose_apply(const SkeletonData& d, const SkelAnimation& a, double t, SkelPose& p) {
    for (const SkelBoneTimeline& tl : a.bones)
        apply_bone(d.bones[tl.bone], tl, t, p.bones[tl.bone]);
    for (const SkelSlotTimeline& tl : a.slots) {
        const SkelSlotData& s = d.slots[tl.slot];
        if (!tl.attachment_keys.empty()) {
            int i = key_at(tl.attachment_keys, t, [](const auto& k) { return k.first; });
            p.attachments[tl.slot] = i < 0 ? s.attachment : tl.attachment_keys[i].second;
        }
        if (tl.colour_kind) apply_colour(s, tl, t, p);
    }
    for (const SkelDeformTimeline& tl : a.deforms)
        apply_deform(tl, t, p);
    for (const SkelSequenceTimeline& tl : a.sequences) {
        int f = tl.frame_at(t, (int)d.attachments[tl.attachment].frames.size());
        if (f >= 0) p.sequence[tl.slot] = {tl.attachment, f};
    }
    for (const SkelIkTimeline& tl : a.iks) {
        float v[2];
        const SkelIkData& k = d.iks[tl.ik];
        SkelPose::Ik& o = p.iks[tl.ik];
        if (!tl.keys.sample(t, v)) {
            o = {k.mix, k.softness, k.bend, k.compress, k.stretch};
            continue;
        }
        // Mix and softness are interpolated, but bend and the flags can't be, so they hold the
        // value of the last key reached.
        int i = tl.keys.key_at(t);
        o = {v[0], v[1], tl.bend[i], (tl.flags[i] & 1) != 0, (tl.flags[i] & 2) != 0};
    }
    for (const SkelTransformTimeline& tl : a.transforms) {
        float v[6];
        auto& o = p.transform_mixes[tl.constraint];
        if (tl.keys.sample(t, v))
            std::copy(v, v + 6, o.begin());
        else
            std::copy(d.transforms[tl.constraint].mix, d.transforms[tl.constraint].mix + 6, o.begin());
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
    // Poses of different shape can't be matched by index, so p stays as it is. Attachments, draw
    // order, sequence frames and the IK bend and flags are never mixed: they stay those of p.
    if (from.bones.size() != p.bones.size() || from.colours.size() != p.colours.size()) return;
    for (size_t i = 0; i < p.bones.size(); ++i) {
        const SkelPose::Bone& f = from.bones[i];
        SkelPose::Bone& b = p.bones[i];
        double turn = b.rotation - f.rotation;
        // Brings the turn into -180 up to but not including 180: from 350 to 10 is -340, which
        // becomes 20, so half way is 360 and not 180.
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
        p.colours[i] = lerp(from.colours[i], p.colours[i], alpha);
        p.darks[i] = lerp(from.darks[i], p.darks[i], alpha);
    }
    for (size_t i = 0; i < p.iks.size() && i < from.iks.size(); ++i)
        p.iks[i].mix = lerpf(from.iks[i].mix, p.iks[i].mix, alpha);
    for (size_t i = 0; i < p.transform_mixes.size() && i < from.transform_mixes.size(); ++i)
        for (int k = 0; k < 6; ++k)
            p.transform_mixes[i][k] = lerpf(from.transform_mixes[i][k], p.transform_mixes[i][k], alpha);
    // A mesh keyed in both poses moves between them; one keyed only in the new pose takes it.
    for (int k = 0; k < p.deform_count; ++k) {
        SkelPose::Deform& df = p.deforms[k];
        const std::vector<float>* f = from.deform(df.slot, df.attachment);
        if (!f || f->size() != df.offsets.size()) continue;
        for (size_t i = 0; i < df.offsets.size(); ++i)
            df.offsets[i] = lerpf((*f)[i], df.offsets[i], alpha);
    }
}
