/*
 * Turns a clipping outline into triangles and cuts textured triangles down to the part inside
 * them. skel_triangulate yields clip triangles as flat runs of six floats, and skel_clip_triangle
 * takes one such run with one drawn triangle and appends what is left. Both accept either winding
 * by multiplying their side tests by the sign of the shape's area.
 */
#include "engine/skeleton/skeleton_clip.h"

#include <cmath>

namespace {
// Twice the signed area of a, b, c: (0,0), (1,0), (0,1) gives 1, and swapping two points gives -1.
double cross(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Colour comes from a unblended, so the triangle's vertices must share one colour.
TexVertex lerp(const TexVertex& a, const TexVertex& b, double f) {
    auto l = [f](float x, float y) { return float(x + (y - x) * f); };
    return {l(a.x, b.x), l(a.y, b.y), l(a.u, b.u), l(a.v, b.v), a.colour};
}
} // namespace

void skel_triangulate(const std::vector<float>& xy, std::vector<float>& out) {
    out.clear();
    int n = (int)xy.size() / 2;
    if (n < 3) return;
    std::vector<int> idx(n);
    double area = 0;
    for (int i = 0; i < n; ++i) {
        idx[i] = i;
        int j = (i + 1) % n;
        area += xy[i * 2] * xy[j * 2 + 1] - xy[j * 2] * xy[i * 2 + 1];
    }
    double sign = area < 0 ? -1 : 1;
    auto px = [&](int i) { return (double)xy[idx[i] * 2]; };
    auto py = [&](int i) { return (double)xy[idx[i] * 2 + 1]; };
    // Takes positions in idx, not point numbers, so an ear must be emitted before its erase shifts
    // them.
    auto emit = [&](int a, int b, int c) {
        for (int k : {a, b, c})
            out.push_back(float(px(k))), out.push_back(float(py(k)));
    };
    // Ear clipping; a polygon that has no ear left (crossing itself) keeps its remaining fan.
    while (idx.size() > 3) {
        int m = (int)idx.size();
        bool cut = false;
        for (int i = 0; i < m && !cut; ++i) {
            int a = (i + m - 1) % m, b = i, c = (i + 1) % m;
            // Reflex and straight corners are no ears.
            if (sign * cross(px(a), py(a), px(b), py(b), px(c), py(c)) <= 0) continue;
            bool inside = false;
            for (int k = 0; k < m && !inside; ++k) {
                if (k == a || k == b || k == c) continue;
                double x = px(k), y = py(k);
                inside = sign * cross(px(a), py(a), px(b), py(b), x, y) >= 0 &&
                         sign * cross(px(b), py(b), px(c), py(c), x, y) >= 0 &&
                         sign * cross(px(c), py(c), px(a), py(a), x, y) >= 0;
            }
            if (inside) continue;
            emit(a, b, c);
            idx.erase(idx.begin() + b);
            cut = true;
        }
        if (!cut) break;
    }
    // Three points left give one triangle: a square loses one ear above and ends here with two in
    // all.
    for (size_t i = 1; i + 1 < idx.size(); ++i)
        emit(0, (int)i, (int)i + 1);
}

// Cuts by one clip edge at a time, swapping the two buffers.
void skel_clip_triangle(const TexVertex* tri, const float* clip, std::vector<TexVertex>& out) {
    TexVertex buf[2][12];
    int n = 3;
    for (int i = 0; i < 3; ++i)
        buf[0][i] = tri[i];
    double sign = cross(clip[0], clip[1], clip[2], clip[3], clip[4], clip[5]) < 0 ? -1 : 1;
    int cur = 0;
    for (int e = 0; e < 3 && n > 0; ++e) {
        double ax = clip[e * 2], ay = clip[e * 2 + 1], bx = clip[(e + 1) % 3 * 2],
               by = clip[(e + 1) % 3 * 2 + 1];
        const TexVertex* in = buf[cur];
        TexVertex* o = buf[1 - cur];
        int m = 0;
        for (int i = 0; i < n && m < 11; ++i) {
            const TexVertex &p = in[i], &q = in[(i + 1) % n];
            // Opposite signs mean the side crosses the edge: dp 3 and dq -1 cut it at 3/4.
            double dp = sign * cross(ax, ay, bx, by, p.x, p.y), dq = sign * cross(ax, ay, bx, by, q.x, q.y);
            if (dp >= 0) o[m++] = p;
            if ((dp >= 0) != (dq >= 0) && m < 12) o[m++] = lerp(p, q, dp / (dp - dq));
        }
        n = m;
        cur = 1 - cur;
    }
    for (int i = 1; i + 1 < n; ++i) {
        out.push_back(buf[cur][0]);
        out.push_back(buf[cur][i]);
        out.push_back(buf[cur][i + 1]);
    }
}
