#pragma once
// Shape queries between instances, by type: an instance's shape is its box (bbox(), through its
// scale and turn), and only its opaque pixels where its mask sprite is precise.
#include <vector>

#include "engine/runtime/world.h"

// The two shapes share a room point (boxes with open far edges).
bool instances_meet(const Instance& a, const Instance& b);
// The shape holds the point.
bool instance_holds_point(const Instance& inst, double px, double py);
// The shape meets the circle (its border included).
bool instance_meets_circle(const Instance& inst, double cx, double cy, double r);
// The shape meets the segment (both ends included; the box's edges too).
bool instance_meets_line(const Instance& inst, double x1, double y1, double x2, double y2);

namespace collision_detail {
// Moves the instance to (x, y) for the life of the guard.
struct PlacedAt {
    Instance& inst;
    double ox, oy;
    PlacedAt(Instance& i, double x, double y) : inst(i), ox(i.x), oy(i.y) {
        inst.x = x;
        inst.y = y;
    }
    ~PlacedAt() {
        inst.x = ox;
        inst.y = oy;
    }
};
template <class T, class P> std::vector<T*> all_where(P&& pred, bool first_only) {
    std::vector<T*> out;
    for (auto& p : world().list) {
        if (p->destroyed()) continue;
        auto* t = dynamic_cast<T*>(p.get());
        if (!t || !pred(*t)) continue;
        out.push_back(t);
        if (first_only) break;
    }
    return out;
}
} // namespace collision_detail

// The instances of T (in creation order) that the instance would meet placed at (x, y); never itself.
template <class T> std::vector<T*> instance_place_list(Instance& self, double x, double y) {
    collision_detail::PlacedAt at(self, x, y);
    return collision_detail::all_where<T>([&](T& t) { return &t != &self && instances_meet(self, t); },
                                          false);
}
template <class T> T* instance_place(Instance& self, double x, double y) {
    collision_detail::PlacedAt at(self, x, y);
    auto v =
        collision_detail::all_where<T>([&](T& t) { return &t != &self && instances_meet(self, t); }, true);
    return v.empty() ? nullptr : v.front();
}
template <class T> T* collision_point(double px, double py, const Instance* notme = nullptr) {
    auto v = collision_detail::all_where<T>(
        [&](T& t) { return &t != notme && instance_holds_point(t, px, py); }, true);
    return v.empty() ? nullptr : v.front();
}
template <class T> T* collision_circle(double cx, double cy, double r, const Instance* notme = nullptr) {
    auto v = collision_detail::all_where<T>(
        [&](T& t) { return &t != notme && instance_meets_circle(t, cx, cy, r); }, true);
    return v.empty() ? nullptr : v.front();
}
template <class T>
T* collision_line(double x1, double y1, double x2, double y2, const Instance* notme = nullptr) {
    auto v = collision_detail::all_where<T>(
        [&](T& t) { return &t != notme && instance_meets_line(t, x1, y1, x2, y2); }, true);
    return v.empty() ? nullptr : v.front();
}
// The instance of T whose position is nearest to the point; the first created on a tie.
template <class T> T* instance_nearest(double x, double y) {
    T* best = nullptr;
    double bd = 0;
    for (auto& p : world().list) {
        if (p->destroyed()) continue;
        auto* t = dynamic_cast<T*>(p.get());
        if (!t) continue;
        const double dx = t->x - x, dy = t->y - y, d = dx * dx + dy * dy;
        if (!best || d < bd) {
            best = t;
            bd = d;
        }
    }
    return best;
}
