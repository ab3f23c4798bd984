#pragma once
// The dock repair stage entered from the menu at a barge's fourth stage, with sound on or off,
// optionally on a copy of the stand-in pack that lacks some files.
#include <filesystem>
#include <set>
#include <string>

#include "engine/io/save_area.h"
#include "tests/worlds/island/island_fixture.h"
#include "worlds/island/repair/obj_buble_to_do.h"
#include "worlds/island/repair/obj_repair_controller.h"
#include "worlds/island/repair/obj_repair_trans.h"
#include "worlds/island/repair/obj_vint_controller.h"
#include "worlds/island/repair/obj_welding_controller.h"

// Links every file of the pack into dest except the given game paths.
inline void pack_without(const std::filesystem::path& src, const std::filesystem::path& dest,
                         const std::set<std::string>& missing, const std::string& rel = "") {
    namespace fs = std::filesystem;
    fs::create_directories(dest);
    for (const auto& e : fs::directory_iterator(src)) {
        const std::string r =
            rel.empty() ? e.path().filename().string() : rel + "/" + e.path().filename().string();
        bool above = false;
        for (const auto& m : missing)
            above = above || m.rfind(r + "/", 0) == 0;
        if (missing.count(r)) continue;
        if (above && e.is_directory())
            pack_without(e.path(), dest / e.path().filename(), missing, r);
        else
            fs::create_directory_symlink(e.path(), dest / e.path().filename());
    }
}

// A screenshot's path under the build folder.
inline std::string repair_shot(const std::string& name) {
    auto dir = std::filesystem::path(GAME_SOURCE_DIR) / "build" / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

inline std::string repair_stage(int ship) {
    return R"({"cur_ship":)" + std::to_string(ship) + R"(,"cur_ship_stage":3})";
}

struct Repair {
    TestGame g;
    explicit Repair(int ship = 0, bool sound = true, std::string progress_extra = "",
                    std::set<std::string> missing = {}, TestGameOptions opt = {.draw = true})
        : g(opt, [=](const std::filesystem::path& save) {
              std::string progress = repair_stage(ship);
              if (!progress_extra.empty()) progress.insert(progress.size() - 1, "," + progress_extra);
              island_launch(progress)(save);
              std::ofstream(save / "setting.json")
                  << R"({"lang":"en","run":3,"sound":)" << (sound ? 1 : 0) << R"(,"music":1,"rate":0})";
              if (!missing.empty()) {
                  pack_without(GAME_STANDIN_DIR, save / "pack", missing);
                  assets_root_set((save / "pack").string());
              }
          }) {}

    bool enter() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        obj_menu_game_button* tile = nullptr;
        with<obj_menu_game_button>([&](obj_menu_game_button& b) {
            if (b.game_room == room_id("rm_gm_puzzle")) tile = &b;
        });
        if (!tile) return false;
        g.touch(0, tile->x, tile->y);
        return g.run_until([] { return room == room_id("rm_gm_repair") && room_requested() < 0 && hub(); },
                           400);
    }
    static obj_repair_controller* hub() { return instance_find<obj_repair_controller>(); }
    std::vector<obj_buble_to_do*> bubbles() { return all_of<obj_buble_to_do>(); }
    obj_buble_to_do* bubble(const std::string& task) {
        for (auto* b : bubbles())
            if (b->mg_name == task) return b;
        return nullptr;
    }
    // Until the hub's first hint tick has made the bubbles touchable.
    bool touchable(int limit = 900) {
        return g.run_until(
            [&] {
                auto bs = bubbles();
                return bs.size() == 2 && bs[0]->mt_enable && bs[1]->mt_enable;
            },
            limit);
    }
    // Leaves only the task's bubble and opens it by a tap.
    template <class W> W* open_task(const std::string& task) {
        // The hub draws two of the three tasks: draw again until this one is among them.
        for (int k = 0; k < 50 && !bubble(task); ++k) {
            instance_destroy_all<obj_buble_to_do>();
            event_user(*hub(), 3);
        }
        if (!touchable()) return nullptr;
        for (auto* b : bubbles())
            if (b->mg_name != task) instance_destroy(b);
        // The hub's hint hand may be on its way: it goes with the window's opening.
        auto* b = bubble(task);
        if (!b) return nullptr;
        if (!instance_exists<W>()) g.touch(0, b->x, b->y);
        g.run_until([] { return instance_exists<W>(); }, 40);
        return instance_find<W>();
    }
    obj_welding_controller* open_welding() { return open_task<obj_welding_controller>("welding"); }
    double progress(const std::string& key) { return read_json(g.save("game.data")).value(key, -1.0); }
    int debug_count(const std::string& line) {
        int n = 0;
        for (const auto& l : g.debug())
            n += l == line;
        return n;
    }
};
