#pragma once
// What the game tests share: a launch as a returning player (language chosen, no first-run
// screens) on the stand-in pack, with an optional saved user record, and reads of the running game.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/save_area.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/world.h"
#include "shell/obj_snd.h"

// With packs, the stand-in pack's downloaded packs are the packs area (the caller sets it back to
// "" when done).
inline std::function<void(const std::filesystem::path&)> returning_player_launch(std::string userdata = "",
                                                                                 bool sound = true,
                                                                                 std::string lang = "en",
                                                                                 bool packs = false) {
    return [userdata, sound, lang, packs](const std::filesystem::path& save) {
        // The loaders' sprite names of an earlier game in this process name handles that this
        // game gives out anew.
        variable_global_clear_all();
#ifdef GAME_STANDIN_DIR
        assets_root_set(GAME_STANDIN_DIR);
        if (packs) packs_area_set(std::string(GAME_STANDIN_DIR) + "/packs");
#endif
        std::ofstream(save / "first_start.txt") << "kek";
        std::ofstream(save / "setting.json") << R"({"lang":")" << lang << R"(","run":3,"sound":)"
                                             << (sound ? 1 : 0) << R"(,"music":1,"rate":0})";
        if (!userdata.empty()) std::ofstream(save / "userdata.json") << userdata;
    };
}

template <class T> std::vector<T*> all_of() {
    std::vector<T*> out;
    with<T>([&](T& t) { out.push_back(&t); });
    return out;
}

// Voice and effect players whose name ends with the given text.
inline int players_ending_with(const std::string& tail) {
    int n = 0;
    with<obj_snd>([&](obj_snd& s) {
        if (s.name.size() >= tail.size() &&
            s.name.compare(s.name.size() - tail.size(), tail.size(), tail) == 0)
            ++n;
    });
    return n;
}

// Sound players whose name is exactly the given one.
inline int players_named(const std::string& name) {
    int n = 0;
    with<obj_snd>([&](obj_snd& s) { n += s.name == name; });
    return n;
}
