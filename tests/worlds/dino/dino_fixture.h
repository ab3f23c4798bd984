#pragma once
// The whole game on the stand-in pack with the dino pack on the device, launched as a returning
// player; stages opened through the chain as the dinosaur tile opens them.
#include <string>
#include <vector>

#include "core/global.h"
#include "core/saved_maps.h"
#include "engine/audio/audio_plays.h"
#include "engine/audio/audio_sounds.h"
#include "engine/io/save_area.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_fsnd.h"
#include "shell/obj_menu_game_button.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"
#include "worlds/dino/chain/dino_chain.h"

struct Dino {
    TestGame g;
    // With `pack`, that copy is the assets root and holds the downloaded packs.
    explicit Dino(TestGameOptions opt = {.draw = false}, const PackWithout* pack = nullptr)
        : g(opt, [pack](const std::filesystem::path& save) {
              returning_player_launch()(save);
#ifdef GAME_STANDIN_DIR
              packs_area_set(pack ? (pack->dir / "packs").string()
                                  : std::string(GAME_STANDIN_DIR) + "/packs");
#endif
              if (pack) assets_root_set(pack->dir.string());
          }) {
    }
    ~Dino() { packs_area_set(""); }

    bool boot() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        return true;
    }
    // The position reopened as the tile does; true once its room has started.
    bool open(int dino, int stage, const std::string& room_name) {
        global.cur_dino = dino;
        global.cur_dino_stage = stage;
        next_dino_game(0);
        return g.run_until_room(room_id(room_name), 200);
    }
    // Saves the position, marks the packs present and taps the menu's dinosaur tile.
    bool tap_tile(int dino, int stage) {
        global.gameProgress.set_number("cur_dino", dino);
        global.gameProgress.set_number("cur_dino_stage", stage);
        save_game_progress();
        for (auto& p : global.for_load)
            p.pending = 0;
        obj_menu_game_button* tile = nullptr;
        with<obj_menu_game_button>([&](obj_menu_game_button& b) {
            event_user(b, 1);
            if (b.ind == 8) tile = &b;
        });
        if (!tile) return false;
        g.touch(0, tile->x, tile->y);
        return true;
    }
    // Frames until no voice plays (the intro has ended), at most limit.
    bool voices_end(int limit = 400) {
        return g.run_until([] { return !instance_exists<obj_fsnd>(); }, limit);
    }
};

// Rising edges of the named built-in sounds, in order, sampled once a frame.
struct SoundLog {
    std::vector<std::string> names, heard;
    std::vector<bool> was;
    explicit SoundLog(std::vector<std::string> n) : names(std::move(n)), was(names.size(), false) {}
    void sample() {
        for (size_t i = 0; i < names.size(); ++i) {
            const int s = audio_get_sound(names[i]);
            const bool now = s >= 0 && audio_is_playing(s);
            if (now && !was[i]) heard.push_back(names[i]);
            was[i] = now;
        }
    }
};
