/*
 * Keeps keyed values in flat arrays that grow together and evaluates them at a time. sample finds
 * its segment through key_at's binary search, so keys must be added in time order, then holds,
 * blends or solves a bezier for each value.
 */
#include "engine/skeleton/skeleton_curves.h"

#include <algorithm>
#include <cmath>

// Linear keys get zeroed bezier room too, which keeps the offsets in bezier() valid for every key.
void SkelCurves::add(double time, const float* v) {
    times.push_back(time);
    values.insert(values.end(), v, v + n);
    kinds.push_back(SkelCurveKind::linear);
    beziers.resize(beziers.size() + (size_t)n * 4, 0.0f);
}

// With times 0, 1, 2: t = 1 gives 1, 0.5 gives 0 and -0.1 gives -1. Keys sharing a time yield the
// last.
int SkelCurves::key_at(double t) const {
    return int(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1;
}

double skel_bezier_at(double x, double x0, double y0, const float* c, double x1, double y1) {
    // Control times are kept inside the segment, so x rises with the curve parameter and one
    // bisection finds it.
    double cx1 = std::clamp((double)c[0], std::min(x0, x1), std::max(x0, x1));
    double cx2 = std::clamp((double)c[2], std::min(x0, x1), std::max(x0, x1));
    auto at = [](double s, double p0, double p1, double p2, double p3) {
        double r = 1 - s;
        return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
    };
    double lo = 0, hi = 1;
    // 24 halvings leave a parameter range of 2^-24.
    for (int i = 0; i < 24; ++i) {
        double mid = (lo + hi) / 2;
        if (at(mid, x0, cx1, cx2, x1) < x)
            lo = mid;
        else
            hi = mid;
    }
    return at((lo + hi) / 2, y0, c[1], c[3], y1);
}

bool SkelCurves::sample(double t, float* out) const {
    int i = key_at(t);
    if (i < 0) return false;
    const float* v = &values[(size_t)i * n];
    // The last key has no next key to read, so its values hold.
    if (kinds[i] == SkelCurveKind::stepped || i + 1 == size()) {
        std::copy(v, v + n, out);
        return true;
    }
    const float* w = v + n;
    double t0 = times[i], t1 = times[i + 1], span = t1 - t0;
    double f = span > 0 ? std::clamp((t - t0) / span, 0.0, 1.0) : 1;
    for (int k = 0; k < n; ++k) {
        if (kinds[i] == SkelCurveKind::bezier && span > 0)
            out[k] = float(skel_bezier_at(t, t0, v[k], &beziers[((size_t)i * n + k) * 4], t1, w[k]));
        else
            out[k] = float(v[k] + (w[k] - v[k]) * f);
    }
    return true;
}
