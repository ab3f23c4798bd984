#pragma once
// Shared steps of the text tests: a bare engine for the renderer, and the whole game on the
// stand-in pack with the pack service scripted per test.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/io/save_area.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "tests/support/game_boot.h"
#include "tests/support/test_game.h"

inline int text_bare_room() {
    static int r = [] {
        RoomDef def;
        def.name = "rm_text_bare_test";
        return room_register(def);
    }();
    return r;
}

// The engine alone, in one empty room.
struct BareText {
    TestGame g{{.boot_game = false, .draw = false, .start_room = text_bare_room()}, use_standin_assets};
    BareText() { global_reset(); }
};

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
};
inline Size size_of(int spr) { return {sprite_get_width(spr), sprite_get_height(spr)}; }

// What `draw` puts into a clear surface of w x h; RGBA rows.
inline std::vector<uint8_t> drawn_into(int w, int h, const std::function<void()>& draw) {
    const int s = surface_create(w, h);
    surface_set_target(s);
    draw();
    surface_reset_target();
    std::vector<uint8_t> px;
    surface_read_rgba(s, 0, 0, w, h, px);
    surface_free(s);
    return px;
}

// The sprite drawn at its origin's place in a surface of its size, tinted; RGBA rows.
inline std::vector<uint8_t> pixels_of(int spr, int tint = 0xFFFFFF) {
    const int w = sprite_get_width(spr), h = sprite_get_height(spr);
    const int s = surface_create(w, h);
    surface_set_target(s);
    draw_sprite_ext(spr, 0, sprite_get_xoffset(spr), sprite_get_yoffset(spr), 1, 1, 0, tint, 1);
    surface_reset_target();
    std::vector<uint8_t> out;
    surface_read_rgba(s, 0, 0, w, h, out);
    surface_free(s);
    return out;
}
