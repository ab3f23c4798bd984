#pragma once
// Shared steps of the shell tests: a bare room with the touch pool for the button tests, and the
// whole game booted to the menu (on the stand-in pack) for the rest.
#include <fstream>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/obj_mtPool.h"
#include "engine/gfx/sprite.h"
#include "engine/io/save_area.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "tests/support/game_boot.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

// An opaque w x h square with its origin at the centre.
inline int shell_test_square(int w = 100, int h = 100) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
    return sprite_create_from_rgba(px.data(), w, h, w / 2.0, h / 2.0);
}

inline int shell_bare_room() {
    static int r = [] {
        RoomDef def;
        def.name = "rm_shell_bare_test";
        return room_register(def);
    }();
    return r;
}

// A bare engine in one room with the touch pool, on the stand-in pack.
struct BareShell {
    TestGame g{{.boot_game = false, .draw = false, .start_room = shell_bare_room()}, use_standin_assets};
    BareShell() {
        global_reset();
        instance_create<obj_mtPool>(1, 1)->persistent = true;
    }
};

// A later launch in English: no first-start waits, no language screen.
inline void later_launch(const std::filesystem::path& save) {
    use_standin_assets(save);
    std::ofstream(save / "first_start.txt") << "kek";
    std::ofstream(save / "setting.json") << R"({"lang":"en","run":3,"sound":1,"music":1,"rate":0})";
}

// Start-up to the menu (the asset-copy notice sent on Android).
inline bool boot_to_menu(TestGame& g, int limit = 1500) {
    if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
    return g.run_until_room(room_id("rm_menu"), limit) && pass_promo(g);
}

// Waits until the room is entered and the transition that leads there has finished.
inline bool arrive(TestGame& g, const std::string& name, int limit = 600) {
    return g.run_until_room(room_id(name), limit);
}

template <class T> std::vector<T*> all_of() {
    std::vector<T*> out;
    with<T>([&](T& t) { out.push_back(&t); });
    return out;
}
