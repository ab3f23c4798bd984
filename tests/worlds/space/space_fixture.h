#pragma once
// The whole game on the stand-in pack with the space pack on the device, launched as a returning
// player; stages opened through the chain as the space tile opens them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/global.h"
#include "engine/audio/audio_plays.h"
#include "engine/audio/audio_sounds.h"
#include "engine/io/save_area.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"
#include "worlds/space/chain/space_chain.h"

struct Space {
    TestGame g;
    // packs: the downloaded-packs folder, the stand-in pack's by default.
    explicit Space(TestGameOptions opt = {.draw = false}, std::string packs = "")
        : Space(opt, std::move(packs), nullptr) {}
    // On a copy of the stand-in pack: the copy is the assets root and holds the downloaded packs.
    Space(TestGameOptions opt, const PackWithout* pack) : Space(opt, (pack->dir / "packs").string(), pack) {}
    ~Space() { packs_area_set(""); }

    bool boot() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        return true;
    }
    // The saved stage reopened, as the tile does; true once its room has started.
    bool open(int stage, const std::string& room_name) {
        global.gameProgress.set_number("cur_space_stage", stage);
        next_space_game(0);
        return g.run_until_room(room_id(room_name), 200);
    }

  private:
    Space(TestGameOptions opt, std::string packs, const PackWithout* pack)
        : g(opt, [packs, pack](const std::filesystem::path& save) {
              returning_player_launch()(save);
#ifdef GAME_STANDIN_DIR
              packs_area_set(packs.empty() ? std::string(GAME_STANDIN_DIR) + "/packs" : packs);
#endif
              if (pack) assets_root_set(pack->dir.string());
          }) {
    }
};

// Rising edges of the named built-in effects, in order, sampled once a frame.
struct EffectLog {
    std::vector<std::string> names, heard;
    std::vector<bool> was;
    explicit EffectLog(std::vector<std::string> n) : names(std::move(n)), was(names.size(), false) {}
    void sample() {
        for (size_t i = 0; i < names.size(); ++i) {
            const int s = audio_get_sound(names[i]);
            const bool now = s >= 0 && audio_is_playing(s);
            if (now && !was[i]) heard.push_back(names[i]);
            was[i] = now;
        }
    }
};

// Moves the held finger by (dx, 0) a frame for n frames from x; returns the new x.
inline double stroke(Space& s, double x, double y, double dx, int n) {
    for (int i = 0; i < n; ++i) {
        x += dx;
        s.g.move(0, x, y);
        s.g.frames(1);
    }
    return x;
}

inline bool effect_playing(const std::string& name) {
    const int s = audio_get_sound(name);
    return s >= 0 && audio_is_playing(s);
}
