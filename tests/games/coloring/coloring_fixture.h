#pragma once
// The whole game on the stand-in pack as a returning player, with helpers that reach the gallery
// and a picture by taps as a child would.
#include <functional>
#include <string>

#include "core/global.h"
#include "engine/audio/audio_sounds.h"
#include "engine/io/write_behind.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/coloring/coloring_buttons.h"
#include "games/coloring/coloring_saves.h"
#include "games/coloring/obj_g15_coloring.h"
#include "games/coloring/obj_g15_control.h"
#include "games/coloring/obj_g15_gallery.h"
#include "shell/obj_sound_z2.h"
#include "tests/support/game_boot.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

// Players alive now whose file (opened by name or preloaded) ends with the text.
inline int playing(const std::string& tail) {
    int n = 0;
    auto ends = [&](const std::string& s) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    with<obj_sound_z2>(
        [&](obj_sound_z2& p) { n += ends(p.name) || (p.sound >= 0 && ends(audio_get_name(p.sound))); });
    return n;
}

struct Coloring {
    TestGame g;
    explicit Coloring(const std::function<void(const std::filesystem::path&)>& seed = {})
        : g({}, [seed](const std::filesystem::path& save) {
              returning_player_launch("", true)(save);
              if (seed) seed(save);
          }) {}

    static int gallery_room() { return room_id("rm_g15_gallery"); }
    static int paint_room() { return room_id("rm_g15_colloring"); }
    static obj_g15_coloring* canvas() { return coloring_canvas(); }

    void tap(double x, double y) {
        g.press(0, x, y);
        g.frames(1);
        g.release(0, x, y);
        g.frames(1);
    }
    bool boot() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        return true;
    }
    // From the menu by the tile.
    bool to_gallery() {
        tap(470, 470);
        return g.run_until_room(gallery_room(), 300) &&
               g.run_until([] { return instance_exists<obj_g15_gallery>(); }, 60);
    }
    // The gallery's thumbnail of a picture, tapped; true once its canvas is built.
    bool open_from_gallery(double x, double y) {
        g.frames(30); // the cross-fade into the gallery
        tap(x, y);
        return g.run_until_room(paint_room(), 300) &&
               g.run_until([] { return canvas() && canvas()->built; }, 60);
    }
    // A room point inside region r of the canvas (the stand-in grid of picture 1 is 4 x 3).
    static std::pair<double, double> cell(int r) {
        const double cw = 960 * 0.69 / 4, ch = 528 * 0.69 / 3;
        return {371 - 480 * 0.69 + cw * (r % 4 + 0.5), 275 - 264 * 0.69 + ch * (r / 4 + 0.5)};
    }
    // A saved file, once the saves written behind are done, as the game would see it.
    std::string file(const std::string& rel) const {
        io_writes_wait();
        return (g.save_dir() / rel).string();
    }
};
