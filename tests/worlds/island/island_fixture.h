#pragma once
// The whole game on the stand-in pack, launched as a returning player with an optional saved
// game-progress map, and the island world entered from the menu's ship tile.
#include <cstdlib>
#include <string>

#include "core/global.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_menu_game_button.h"
#include "shell/shell_hooks.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/dock_puzzle/obj_pzl_controller.h"
#include "worlds/island/dock_puzzle/obj_pzl_el.h"

// Each channel of a drawn colour within 40 of the 0xBBGGRR one.
inline bool near_colour(int c, int want) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(((c >> s) & 255) - ((want >> s) & 255)) > 40) return false;
    return true;
}

// A launch with "game.data" holding the given JSON object (none: a first island visit).
inline std::function<void(const std::filesystem::path&)> island_launch(std::string progress = "",
                                                                       std::string settings_extra = "") {
    auto base = returning_player_launch();
    return [base, progress, settings_extra](const std::filesystem::path& save) {
        base(save);
        // A new run: the chain's position is not in memory yet.
        global.cur_ship.reset();
        global.cur_ship_stage.reset();
        if (!progress.empty()) std::ofstream(save / "game.data") << progress;
        if (!settings_extra.empty())
            std::ofstream(save / "setting.json")
                << R"({"lang":"en","run":3,"sound":1,"music":1,"rate":0,)" << settings_extra << "}";
    };
}

struct Island {
    TestGame g;
    // With `pack`, the game reads that copy of the stand-in pack.
    explicit Island(std::string progress = "", std::string settings_extra = "",
                    TestGameOptions opt = {.draw = false}, const PackWithout* pack = nullptr)
        : g(opt, pack ? pack->after(island_launch(progress, settings_extra))
                      : island_launch(progress, settings_extra)) {}

    bool to_menu() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        return true;
    }
    // A tap on the menu's ship tile, then until the stage room is in.
    bool ship_tile(int limit = 200) {
        obj_menu_game_button* tile = nullptr;
        with<obj_menu_game_button>([&](obj_menu_game_button& b) {
            if (b.game_room == room_id("rm_gm_puzzle")) tile = &b;
        });
        if (!tile) return false;
        g.touch(0, tile->x, tile->y);
        return g.run_until(
            [] {
                return room != room_id("rm_free_res") && room_requested() < 0 && room != room_id("rm_menu");
            },
            limit);
    }
    bool enter_puzzle() {
        return to_menu() && ship_tile() && room == room_id("rm_gm_puzzle") &&
               g.run_until([] { return instance_find<obj_pzl_controller>() != nullptr; }, 60);
    }
    obj_pzl_controller* ctrl() { return instance_find<obj_pzl_controller>(); }
    std::vector<obj_pzl_el*> parts() { return all_of<obj_pzl_el>(); }
    obj_pzl_el* part(int index) {
        for (auto* p : parts())
            if (p->index == index) return p;
        return nullptr;
    }
    // Where a part's slot lies on the dock.
    std::pair<double, double> slot_of(int index) {
        auto* c = ctrl();
        int s = c->first_slot(index);
        return {c->contour_x + c->slots[s].dx, c->contour_y + c->slots[s].dy};
    }
    // Waits until the part rests in the bar, then drags it to (x, y) by its centre and lets go.
    void drag_part_to(int index, double x, double y) {
        obj_pzl_el* p = part(index);
        g.run_until([&] { return std::hypot(p->x - p->bar_x, p->y - p->bar_y) < 1; }, 120);
        g.drag(0, p->x, p->y, x, y, 12);
    }
    // Every part onto its slot, in the order of the bar, each waited until landed.
    void assemble() {
        for (int guard = 0; guard < 10; ++guard) {
            obj_pzl_el* next = nullptr;
            for (auto* p : parts())
                if (!p->placed && (!next || p->bar_y < next->bar_y)) next = p;
            if (!next) return;
            auto [sx, sy] = slot_of(next->index);
            int placed = ctrl()->placed;
            drag_part_to(next->index, sx, sy);
            g.run_until([&] { return !ctrl() || ctrl()->placed > placed; }, 120);
        }
    }
    double progress(const std::string& key) { return read_json(g.save("game.data")).value(key, -1.0); }
};
