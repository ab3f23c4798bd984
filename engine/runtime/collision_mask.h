#pragma once
// Exact tests against an instance's collision mask: its mask_index, else its sprite, placed with
// its origin, scales and angle (degrees counterclockwise, y down). An instance without a plain
// picture has no mask and is never met.
struct Instance;

bool collision_mask_point(const Instance& inst, double px, double py);
// The segment meets the mask (sampled every half room pixel, both ends included).
bool collision_mask_line(const Instance& inst, double x1, double y1, double x2, double y2);
// Some room pixel lies on both masks.
bool collision_mask_instance(const Instance& a, const Instance& b);
