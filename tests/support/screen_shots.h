#pragma once
// The path of a picture a person looks at (in the kept-shots folder of shots.h), and the colour
// drawn at a room position of the reference-size window.
#include <string>

#include "engine/gfx/surface.h"
#include "tests/support/shots.h"

inline std::string shot(const std::string& name) { return (shot_dir() / name).string(); }

inline int pixel_at(double rx, double ry) {
    const int w = surface_get_width(application_surface), h = surface_get_height(application_surface);
    return surface_getpixel(application_surface, static_cast<int>(rx / 1024 * w),
                            static_cast<int>(ry / 575 * h));
}
