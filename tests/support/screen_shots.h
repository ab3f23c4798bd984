#pragma once
// Where tests write the pictures a person looks at (under the build folder), and the colour drawn
// at a room position of the reference-size window.
#include <filesystem>
#include <string>

#include "engine/gfx/surface.h"

inline std::string shot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(GAME_STANDIN_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

inline int pixel_at(double rx, double ry) {
    const int w = surface_get_width(application_surface), h = surface_get_height(application_surface);
    return surface_getpixel(application_surface, static_cast<int>(rx / 1024 * w),
                            static_cast<int>(ry / 575 * h));
}
