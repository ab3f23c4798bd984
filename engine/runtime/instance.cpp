/*
 * Answers what depends on an instance's sprite or its dynamic type: class name, frame count and
 * bounding box, and also draws it and raises user events. Skeletal sprites are answered through
 * the instance's skeleton, while plain ones use the sprite's stored box, scaled and turned here.
 */
#include "engine/runtime/instance.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/gfx/sprite.h"
#include "engine/runtime/layers.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/motion_step.h"




// Demangles a type's name once and caches it. The returned reference stays good because an
// unordered_map does not move its entries when it grows.
const std::string& Instance::object_name() const {
    static std::unordered_map<std::type_index, std::string> names;
    auto key = std::type_index(typeid(*this));
    auto it = names.find(key);
    if (it != names.end()) return it->second;
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string n = status == 0 && d ? d : typeid(*this).name();
    std::free(d);
    return names.emplace(key, n).first->second;
}

int Instance::image_number() const {
    if (layers_sprite_is_skeletal(sprite_index)) {
        // The cast is needed because skeleton() may build the state on first use.
        auto* s = const_cast<Instance*>(this)->skeleton();
        return s ? s->frame_count() : 0;
    }
    return layers_sprite_frames(sprite_index);
}

bool layers_instance_bbox(Instance& inst, BBox& out);

BBox Instance::bbox() const {
    int spr = mask_index >= 0 ? mask_index : sprite_index;
    // A box set by hand stands for a skeleton's pose too.
    if (sprite_mask_kind(spr) != SpriteMask::manual_box)
        if (BBox sb; layers_instance_bbox(const_cast<Instance&>(*this), sb)) return sb;
    double l, t, r, b;
    if (!layers_sprite_bbox(spr, l, t, r, b)) return {x, y, x, y};
    double x1 = l * image_xscale, x2 = r * image_xscale, y1 = t * image_yscale, y2 = b * image_yscale;
    // A negative scale mirrors the box: -10..20 at scale -1 becomes 10..-20, swapped back to
    // -20..10.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (image_angle == 0) return {x + x1, y + y1, x + x2, y + y2};
    double c = dcos(image_angle), s = dsin(image_angle);
    // Starts inside out so that the first corner sets all four sides.
    BBox out{1e300, 1e300, -1e300, -1e300};
    for (double px : {x1, x2})
        for (double py : {y1, y2}) {
            double rx = x + px * c + py * s, ry = y - px * s + py * c;
            out.left = std::min(out.left, rx);
            out.right = std::max(out.right, rx);
            out.top = std::min(out.top, ry);
            out.bottom = std::max(out.bottom, ry);
        }
    return out;
}

void Instance::draw_self() {
    if (sprite_index < 0) return;
    layers_draw_instance(*this);
}

void event_user(Instance& inst, int ev) {
    if (ev < 0 || ev > 15 || inst.destroyed()) return;
    inst.on_user(ev);
}
