#pragma once
// Small skeleton files written by the tests into a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/debug.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_load.h"

namespace skel_fixture {

struct TempDir {
    std::string dir;
    TempDir() {
        char tmpl[] = "/tmp/skel_test_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    ~TempDir() { std::filesystem::remove_all(dir); }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::string write(const std::string& name, const std::string& text) const {
        std::string p = path(name);
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

// Two bones: "root" at the origin and "arm", 50 to the right of it. Slot "body" on the root
// (a 20 x 10 region), slot "hand" on the arm (a 10 x 10 region, 30 x 30 in skin "big").
// Animations in file order:
//   "walk"  1 s   arm turns 0 -> 90, event "step" at 0.5 s (int 7, string "left")
//   "idle"  0.5 s arm held at 45 (a stepped key), the root moves up by 10
//   "tick"  0.1 s (6 frames), "step" at 0 with int 3
//   "odd"   0.51 s (31 frames), only an event
inline const char* two_bone_json = R"({
  "skeleton": {"width": 100, "height": 60},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 50, "length": 40}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "arm", "attachment": "hand", "color": "FF8000FF"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"width": 20, "height": 10}},
      "hand": {"hand": {"width": 10, "height": 10}, "fist": {"width": 4, "height": 4}}
    }},
    {"name": "big", "attachments": {"hand": {"hand": {"width": 30, "height": 30}}}}
  ],
  "events": {"step": {"int": 7, "string": "left"}},
  "animations": {
    "walk": {
      "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}},
      "events": [{"time": 0.5, "name": "step"}]
    },
    "idle": {
      "bones": {
        "arm": {"rotate": [{"time": 0, "value": 45, "curve": "stepped"}, {"time": 0.5, "value": 0}]},
        "root": {"translate": [{"time": 0, "y": 10}]}
      }
    },
    "tick": {"events": [{"time": 0, "name": "step", "int": 3}, {"time": 0.1, "name": "tock"}]},
    "odd": {"events": [{"time": 0.51, "name": "step", "float": 2.5}]}
  }
})";

inline std::shared_ptr<SkeletonData> parse_ok(const std::string& json,
                                              const std::string& dir = "/nonexistent") {
    std::string err;
    auto d = skeleton_data_parse(json, dir, &err);
    EXPECT_TRUE(d) << err;
    return d;
}

// Names of the events of one step, "end:<anim>" for an animation end.
inline std::vector<std::string> names(const std::vector<SkeletonEvent>& ev) {
    std::vector<std::string> r;
    for (auto& e : ev)
        r.push_back((e.kind == SkeletonEvent::Kind::animation_end ? "end:" : "") + e.name);
    return r;
}

} // namespace skel_fixture
