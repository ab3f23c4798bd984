#pragma once
// Point and segment tests against masks taken as the sprite's rectangle turned by image_angle and
// scaled. The nearest instance to a point is one of the shape queries.
#include "engine/runtime/collision_query.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"

// The four corners of the instance's rotated mask rectangle; false without a sprite.
bool instance_mask_corners(const Instance& inst, double cx[4], double cy[4]);
bool instance_mask_contains(const Instance& inst, double px, double py);
bool instance_mask_meets_segment(const Instance& inst, double x1, double y1, double x2, double y2);

// The first instance of the type (creation order) whose mask holds the point / meets the segment.
template <class T> T* collision_point_rotated(double px, double py, const Instance* except = nullptr) {
    for (auto& p : world().list)
        if (!p->destroyed() && p.get() != except)
            if (auto* t = dynamic_cast<T*>(p.get()))
                if (instance_mask_contains(*t, px, py)) return t;
    return nullptr;
}
template <class T>
T* collision_line_rotated(double x1, double y1, double x2, double y2, const Instance* except = nullptr) {
    for (auto& p : world().list)
        if (!p->destroyed() && p.get() != except)
            if (auto* t = dynamic_cast<T*>(p.get()))
                if (instance_mask_meets_segment(*t, x1, y1, x2, y2)) return t;
    return nullptr;
}
