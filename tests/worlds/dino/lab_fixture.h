#pragma once
// The lab games, drawn only where a test looks at pictures or masks, with reads of voices.
#include <string>

#include "tests/worlds/dino/puzzle_fixture.h"

struct Lab : Dino {
    // The context is made either way; drawing every frame costs most of a case's time.
    void drawing(bool on) { engine_set_draw(on); }
};

inline bool voice_playing(const std::string& prefix) {
    bool found = false;
    with<obj_fsnd>([&](obj_fsnd& v) { found |= v.name.rfind(prefix, 0) == 0; });
    return found;
}
