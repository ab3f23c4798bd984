#pragma once
// Keyed values over time, n per key. A key's curve shapes the segment to the next key: held
// (stepped), straight, or a bezier per value with its control points in (seconds, value) units.
#include <cstddef>
#include <cstdint>
#include <vector>

enum class SkelCurveKind : uint8_t { linear, stepped, bezier };

struct SkelCurves {
    int n = 1;
    std::vector<double> times;
    std::vector<float> values;        // n per key
    std::vector<SkelCurveKind> kinds; // per key
    std::vector<float> beziers;       // 4n per key: cx1, cy1, cx2, cy2 of each value

    int size() const { return (int)times.size(); }
    bool empty() const { return times.empty(); }
    // Appends a straight key; set its kind and control points after.
    void add(double time, const float* v);
    float* bezier(int key, int value) { return &beziers[((size_t)key * n + value) * 4]; }
    // The values at t (seconds) into out[n]; false before the first key.
    bool sample(double t, float* out) const;
    // The index of the last key at or before t; -1 before the first.
    int key_at(double t) const;
};

// The y of the bezier from (x0, y0) through (cx1, cy1), (cx2, cy2) to (x1, y1) where its x is x.
double skel_bezier_at(double x, double x0, double y0, const float* c, double x1, double y1);
