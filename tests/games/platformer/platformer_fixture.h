#pragma once
// The whole game on the stand-in pack, launched as a returning player with an optional saved
// "healplatf.sav", and the platformer entered from the menu by taps as a child enters it.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/platformer/obj_healplatf_control.h"
#include "games/platformer/obj_healplatf_doc.h"
#include "games/platformer/obj_healplatf_enemy.h"
#include "games/platformer/obj_healplatf_ground.h"
#include "games/platformer/platf_progress.h"
#include "games/platformer/terrain_surface.h"
#include "tests/support/game_boot.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

inline std::function<void(const std::filesystem::path&)> platformer_launch(std::string sav) {
    return [sav](const std::filesystem::path& save) {
        returning_player_launch()(save);
        if (!sav.empty()) std::ofstream(save / platf_save_file, std::ios::binary) << sav;
    };
}

struct Platf {
    TestGame g;
    explicit Platf(std::string sav = "", TestGameOptions opt = {.draw = false})
        : g(opt, platformer_launch(std::move(sav))) {
        platf_reset();
    }

    bool boot() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        return true;
    }
    // The fox tile, then the play button.
    bool enter_by_taps() {
        g.touch(0, 420, 110);
        if (!g.run_until_room(room_id("rm_menu_platformer"), 300)) return false;
        g.frames(30);
        g.touch(0, 672, 268);
        return g.run_until([] { return healplatf_control() != nullptr; }, 300);
    }
    bool enter() { return boot() && enter_by_taps(); }
    // A new level with the progress as it stands now (as a restart of the room makes one).
    bool restart() {
        room_restart();
        g.frames(1);
        return healplatf_control() != nullptr;
    }

    obj_healplatf_control* ctrl() { return healplatf_control(); }
    obj_healplatf_doc* doc() { return instance_find<obj_healplatf_doc>(); }
    std::string saved() const { return read_text(g.save(platf_save_file)); }
};

// A doc standing still on the floor at a room x, with nothing else in its way.
inline obj_healplatf_doc* doc_on_floor(Platf& p, double x) {
    auto* d = p.doc();
    d->x = x;
    d->y = 544 - 0.1 - 29; // standing on the floor
    d->y_speed = 0;
    d->bb_update();
    p.g.frames(2);
    return d;
}

// Only the floor and the walls stay, and no enemy: a level the test furnishes itself.
inline void clear_level(Platf& p) {
    instance_destroy_all<obj_healplatf_enemy>();
    const auto blocks = healplatf_blocks();
    for (size_t i = 3; i < blocks.size(); ++i)
        instance_destroy(blocks[i]);
    p.g.frames(1);
}

inline obj_healplatf_enemy* enemy_at(double x, double y, int type = 1) {
    auto* e = instance_create<obj_healplatf_enemy>(x, y, -5);
    e->enemy_init(type);
    return e;
}
