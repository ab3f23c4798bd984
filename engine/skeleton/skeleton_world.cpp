// World transforms: each bone from its parent as its inherit mode says, then the IK and
// transform constraints in their order, each followed by the bones that hang from what it moved.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton_pose.h"

namespace {
constexpr double deg = M_PI / 180.0;
using Bone = SkelPose::Bone;

// Brings an angle into -180 up to but not including 180: 270 becomes -90, and 180 becomes -180.
// Applied to a difference, it gives the short way round.
double wrap180(double a) { return a - 360 * std::floor((a + 180) / 360); }
double wrap_pi(double a) { return a - 2 * M_PI * std::floor((a + M_PI) / (2 * M_PI)); }

// Builds a bone's world matrix from its local values. (a, c) is its x axis and (b, d) its y axis.
// The parent's matrix is read as it stands, so it must be up to date first.
void bone_world(const SkeletonData& d, SkelPose& p, int i) {
    Bone& b = p.bones[i];
    const SkelBoneData& bd = d.bones[i];
    auto local = [&](double rot, double& la, double& lb, double& lc, double& ld) {
        double rx = (rot + b.shear_x) * deg, ry = (rot + 90 + b.shear_y) * deg;
        la = std::cos(rx) * b.scale_x, lb = std::cos(ry) * b.scale_y;
        lc = std::sin(rx) * b.scale_x, ld = std::sin(ry) * b.scale_y;
    };
    double la = 1, lb = 0, lc = 0, ld = 1;
    if (bd.parent < 0) {
        local(b.rotation, la, lb, lc, ld);
        b.a = la, b.b = lb, b.c = lc, b.d = ld, b.wx = b.x, b.wy = b.y;
        return;
    }
    const Bone& q = p.bones[bd.parent];
    // The origin goes through the parent's full matrix in every inherit mode; the modes differ
    // only in the axes.
    b.wx = q.a * b.x + q.b * b.y + q.wx;
    b.wy = q.c * b.x + q.d * b.y + q.wy;
    // The parent's matrix that the bone's own one is laid on.
    double m00 = q.a, m01 = q.b, m10 = q.c, m11 = q.d, rot = b.rotation;
    switch (bd.inherit) {
    case SkelInherit::normal:
        local(rot, la, lb, lc, ld);
        break;
    case SkelInherit::only_translation:
        m00 = 1, m01 = 0, m10 = 0, m11 = 1;
        local(rot, la, lb, lc, ld);
        break;
    case SkelInherit::no_rotation_or_reflection: {
        // The parent's scale along its own axes, without its turn or mirror.
        double s = q.a * q.a + q.c * q.c, prx;
        if (s > 1e-4) {
            // Replaces the parent's y axis by one square to its x axis, with the absolute
            // determinant removing the mirror. A parent scaled 2 by -3 without a turn gives 6 / 4
            // = 1.5 and a y axis of (0, 3).
            s = std::fabs(q.a * q.d - q.b * q.c) / s;
            m01 = -q.c * s, m11 = q.a * s;
            prx = std::atan2(q.c, q.a) / deg;
        } else {
            // The x axis has collapsed, so the parent's angle is taken from its y axis instead.
            m00 = m10 = 0;
            prx = std::atan2(q.d, q.b) / deg - 90;
        }
        // The matrix still holds the parent's turn, so it is taken off here: under an evenly
        // scaled parent turned by 30, a rotation of 50 goes in as 20 and comes out as 50.
        local(rot - prx, la, lb, lc, ld);
        break;
    }
    case SkelInherit::no_scale:
    case SkelInherit::no_scale_or_reflection: {
        // The direction the parent gives the bone, at unit scale.
        double cr = std::cos(rot * deg), sr = std::sin(rot * deg);
        double za = q.a * cr + q.b * sr, zc = q.c * cr + q.d * sr;
        double s = std::hypot(za, zc);
        if (s > 1e-5) za /= s, zc /= s;
        // Measured again: about 1 after the division, or the tiny length that was left undivided.
        // A negative sign then flips the y axis, which is how no_scale keeps the parent's mirror.
        s = std::hypot(za, zc);
        if (bd.inherit == SkelInherit::no_scale && q.a * q.d - q.b * q.c < 0) s = -s;
        double r = M_PI / 2 + std::atan2(zc, za);
        m00 = za, m10 = zc, m01 = std::cos(r) * s, m11 = std::sin(r) * s;
        // The rotation is already in the matrix, so only scale and shear are left to apply.
        local(0, la, lb, lc, ld);
        break;
    }
    }
    b.a = m00 * la + m01 * lc, b.b = m00 * lb + m01 * ld;
    b.c = m10 * la + m11 * lc, b.d = m10 * lb + m11 * ld;
}

// A world point in the space of a bone's parent.
void to_parent(const SkelPose& p, int parent, double wx, double wy, double& x, double& y) {
    if (parent < 0) {
        x = wx, y = wy;
        return;
    }
    const Bone& q = p.bones[parent];
    double det = q.a * q.d - q.b * q.c, dx = wx - q.wx, dy = wy - q.wy;
    // A parent flattened to a line or point has no inverse, so the result is its origin instead of
    // a division by nearly zero.
    if (std::fabs(det) < 1e-12) {
        x = y = 0;
        return;
    }
    x = (dx * q.d - dy * q.b) / det;
    y = (dy * q.a - dx * q.c) / det;
}

// The local rotation that points the bone's x axis at (tx, ty), a point in its parent's space.
double aim(const Bone& b, double tx, double ty) {
    // bone_world() adds the x shear to the rotation, so it is taken off here. With a negative x
    // scale the axis points backwards, hence the half turn. The result is not wrapped; the callers
    // do that.
    double r = std::atan2(ty - b.y, tx - b.x) / deg - b.shear_x;
    return b.scale_x < 0 ? r + 180 : r;
}

// Applies constraints to a pose whose matrices are already built. `mark` must be all zero when a
// constraint starts, and refresh() leaves it so.
struct World {
    const SkeletonData& d;
    SkelPose& p;
    std::vector<uint8_t>& mark; // 1 recompute, 2 set directly

    void all() {
        for (int i = 0; i < (int)p.bones.size(); ++i)
            bone_world(d, p, i);
    }
    // What hangs from the marked bones follows them.
    void refresh() {
        // One pass is enough only because parents come before their children in the list. A bone
        // marked 2 keeps the matrix it was given, even below a marked parent, while its unmarked
        // children are rebuilt from it.
        for (int i = 0; i < (int)p.bones.size(); ++i) {
            int parent = d.bones[i].parent;
            if (!mark[i] && parent >= 0 && mark[parent]) mark[i] = 1;
            if (mark[i] == 1) bone_world(d, p, i);
        }
        std::fill(mark.begin(), mark.end(), 0);
    }

    void ik(const SkelIkData& k, const SkelPose::Ik& s) {
        if (s.mix == 0) return;
        const Bone& target = p.bones[k.target];
        int first = k.bones[0];
        Bone& pb = p.bones[first];
        int pp = d.bones[first].parent;
        double tx, ty;
        to_parent(p, pp, target.wx, target.wy, tx, ty);
        if (k.bones.size() == 1) {
            double len = d.bones[first].length * std::fabs(pb.scale_x);
            // Turns the short way: from 170 towards -170 the difference is 20, so a mix of 0.5
            // gives 180.
            pb.rotation += wrap180(aim(pb, tx, ty) - pb.rotation) * s.mix;
            double dist = std::hypot(tx - pb.x, ty - pb.y);
            if ((s.compress && dist < len) || (s.stretch && dist > len)) {
                if (len > 1e-4) {
                    // At full mix the length becomes the distance. With length 100, distance 150
                    // and mix 0.5 the factor is 1.25.
                    double f = (dist / len - 1) * s.mix + 1;
                    pb.scale_x *= f;
                    if (k.uniform) pb.scale_y *= f;
                }
            }
            mark[first] = 1;
            refresh();
            return;
        }
        // Two bones, solved in the first one's parent space: the joint goes where both lengths
        // meet the target, on the side the bend direction gives; out of reach the chain points
        // straight at it.
        int second = k.bones[1];
        Bone& cb = p.bones[second];
        double bx, by, ex, ey;
        to_parent(p, pp, cb.wx, cb.wy, bx, by);
        double len2 = d.bones[second].length;
        to_parent(p, pp, cb.wx + cb.a * len2, cb.wy + cb.c * len2, ex, ey);
        // Lengths are measured between the current joint positions, so scale that is already in
        // the pose counts.
        double l1 = std::hypot(bx - pb.x, by - pb.y), l2 = std::hypot(ex - bx, ey - by);
        double dist = std::hypot(tx - pb.x, ty - pb.y), towards = std::atan2(ty - pb.y, tx - pb.x);
        double joint = towards;
        if (s.stretch && dist > l1 + l2 && l1 + l2 > 1e-4) {
            double f = (dist / (l1 + l2) - 1) * s.mix + 1;
            pb.scale_x *= f;
            if (k.uniform) pb.scale_y *= f;
        } else if (l1 > 1e-4 && dist > 1e-4) {
            // The law of cosines gives the angle at the first bone: both lengths and the distance
            // at 100 give 0.5, so 60 degrees. Beyond reach, at distance 300, the value 1.5 is
            // clamped to 1 and the angle becomes 0.
            double cosa = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0, 1.0);
            joint = towards - s.bend * std::acos(cosa);
        }
        double r1 = pb.rotation, r2 = cb.rotation;
        double turn1 = wrap180((joint - std::atan2(by - pb.y, bx - pb.x)) / deg);
        pb.rotation = r1 + turn1;
        // The first bone takes its full turn for a moment, because the second one's aim is
        // measured in its space. Both turns are scaled by the mix only afterwards; doing so
        // earlier would aim the second from a half-turned bone.
        bone_world(d, p, first);
        bone_world(d, p, second);
        double cx, cy;
        to_parent(p, first, target.wx, target.wy, cx, cy);
        double turn2 = wrap180(aim(cb, cx, cy) - r2);
        pb.rotation = r1 + turn1 * s.mix;
        cb.rotation = r2 + turn2 * s.mix;
        mark[first] = 1;
        refresh();
    }

    // The mixes in `m` are, in order, rotation, x, y, x scale, y scale and y shear.
    void transform(const SkelTransformData& t, const std::array<float, 6>& m) {
        const Bone& tg = p.bones[t.target];
        for (int bi : t.bones) {
            Bone& b = p.bones[bi];
            if (t.local) {
                double rot = t.offset_rotation + tg.rotation, sx = tg.scale_x + t.offset_scale_x,
                       sy = tg.scale_y + t.offset_scale_y, sh = tg.shear_y + t.offset_shear_y;
                if (t.relative) {
                    b.rotation += rot * m[0];
                    b.x += (tg.x + t.offset_x) * m[1], b.y += (tg.y + t.offset_y) * m[2];
                    // Relative scale multiplies: a target scale of 1.5 without offset at mix 0.5
                    // gives a factor of 1.25.
                    b.scale_x *= (sx - 1) * m[3] + 1, b.scale_y *= (sy - 1) * m[4] + 1;
                    b.shear_y += sh * m[5];
                } else {
                    b.rotation += wrap180(rot - b.rotation) * m[0];
                    b.x += (tg.x + t.offset_x - b.x) * m[1], b.y += (tg.y + t.offset_y - b.y) * m[2];
                    b.scale_x += (sx - b.scale_x) * m[3], b.scale_y += (sy - b.scale_y) * m[4];
                    b.shear_y += wrap180(sh - b.shear_y) * m[5];
                }
                mark[bi] = 1;
                continue;
            }
            // In the world: turn, move, scale and shear the bone's matrix toward the target's.
            bool mirrored = tg.a * tg.d - tg.b * tg.c < 0;
            // Under a mirrored target the offsets turn the other way.
            double off_rot = (mirrored ? -t.offset_rotation : t.offset_rotation) * deg;
            double off_shear = (mirrored ? -t.offset_shear_y : t.offset_shear_y) * deg;
            if (m[0] != 0) {
                double r = t.relative ? std::atan2(tg.c, tg.a) + off_rot
                                      : std::atan2(tg.c, tg.a) - std::atan2(b.c, b.a) + off_rot;
                r = wrap_pi(r) * m[0];
                double cs = std::cos(r), sn = std::sin(r), a = b.a, bb = b.b, c = b.c, dd = b.d;
                b.a = cs * a - sn * c, b.b = cs * bb - sn * dd, b.c = sn * a + cs * c,
                b.d = sn * bb + cs * dd;
            }
            if (m[1] != 0 || m[2] != 0) {
                double x = tg.a * t.offset_x + tg.b * t.offset_y + tg.wx;
                double y = tg.c * t.offset_x + tg.d * t.offset_y + tg.wy;
                if (t.relative)
                    b.wx += x * m[1], b.wy += y * m[2];
                else
                    b.wx += (x - b.wx) * m[1], b.wy += (y - b.wy) * m[2];
            }
            auto scale = [&](double& u, double& v, double target_len, double offset, float mix) {
                double s = std::hypot(u, v);
                if (mix == 0 || s < 1e-5) return;
                // Relative: a target length of 3 at mix 0.5 doubles the axis. Otherwise the length
                // moves towards the target's: from 2 towards 3 at 0.5 it becomes 2.5. Axes of
                // almost no length are skipped above because of the division.
                double f = t.relative ? (target_len - 1 + offset) * mix + 1
                                      : (s + (target_len - s + offset) * mix) / s;
                u *= f, v *= f;
            };
            scale(b.a, b.c, std::hypot(tg.a, tg.c), t.offset_scale_x, m[3]);
            scale(b.b, b.d, std::hypot(tg.b, tg.d), t.offset_scale_y, m[4]);
            if (m[5] != 0) {
                double by = std::atan2(b.d, b.b);
                // The angle between the target's axes, a quarter turn when it has no shear or
                // mirror. The relative form therefore adds only what differs from a quarter turn.
                double tr = wrap_pi(std::atan2(tg.d, tg.b) - std::atan2(tg.c, tg.a));
                double r = t.relative ? by + (tr - M_PI / 2 + off_shear) * m[5]
                                      : by + wrap_pi(tr - (by - std::atan2(b.c, b.a)) + off_shear) * m[5];
                double s = std::hypot(b.b, b.d);
                b.b = std::cos(r) * s, b.d = std::sin(r) * s;
            }
            // The matrix was changed but the local values were not, so a rebuild in refresh()
            // would undo the work.
            mark[bi] = 2;
        }
        refresh();
    }
};

// A constraint that needs a skin runs when the current skin or the default one lists it; a skin of
// -1 leaves just the default.
bool runs(const SkeletonData& d, int skin, bool ik, int index, bool required) {
    if (!required) return true;
    int def = !d.skins.empty() && d.skins[0].name == "default" ? 0 : -1; // the loader puts it first
    for (int s : {skin, def}) {
        if (s < 0 || s >= (int)d.skins.size()) continue;
        const std::vector<int>& list = ik ? d.skins[s].iks : d.skins[s].transforms;
        if (std::find(list.begin(), list.end(), index) != list.end()) return true;
    }
    return false;
}
} // namespace

void skel_pose_world(const SkeletonData& d, SkelPose& p, int skin) {
    // Kept between calls to reuse its memory, one per thread so that poses on different threads
    // don't share marks.
    static thread_local std::vector<uint8_t> mark;
    World w{d, p, mark};
    w.all();
    // A pose whose IK list doesn't match the data keeps the plain bone transforms.
    if (d.constraint_order.empty() || p.iks.size() != d.iks.size()) return;
    mark.assign(p.bones.size(), 0);
    // The order matters, as each constraint starts from the matrices the ones before it left.
    for (auto [is_ik, i] : d.constraint_order) {
        if (is_ik) {
            if (runs(d, skin, true, i, d.iks[i].skin_required)) w.ik(d.iks[i], p.iks[i]);
        } else if (runs(d, skin, false, i, d.transforms[i].skin_required)) {
            w.transform(d.transforms[i], p.transform_mixes[i]);
        }
    }
}
