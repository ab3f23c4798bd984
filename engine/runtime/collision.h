#pragma once
// Whether a room point lies on an instance's collision mask.
struct Instance;

// The mask's box (far edges open); with `precise`, also an opaque pixel of the mask's current
// frame under the point, through the instance's scale and rotation. A skeletal mask has no pixels
// of its own and is tested by its box.
bool instance_point_hit(const Instance& inst, double px, double py, bool precise);
