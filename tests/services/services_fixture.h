#pragma once
// Shared steps of the services tests: boot the game to the menu, stand-in rooms, analytics.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/json.h"

#include "core/global.h"
#include "engine/platform/analytics_service.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/ui_hooks.h"
#include "tests/support/game_boot.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

// A bare room of the reference size, registered unless a subsystem registered it already.
inline int stand_in_room(const std::string& name) {
    int id = room_id(name);
    if (!room_exists(id)) {
        RoomDef def;
        def.name = name;
        def.views_enabled = true;
        room_register(std::move(def));
    }
    return id;
}

// Runs start-up to the menu (the Android asset-copy notice sent when asked for).
inline bool boot_to_menu(TestGame& g, int limit = 1200) {
    if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
    return g.run_until_room(room_id("rm_menu"), limit) && pass_promo(g);
}

// Frames with drawing off, for long waits on timers in a game that draws: reading no pixels,
// they need not pay for the software renderer.
inline void frames_undrawn(TestGame& g, int n) {
    engine_set_draw(false);
    g.frames(n);
    engine_set_draw(true);
}

// Changes room now: the change happens at this frame's end.
inline void go(TestGame& g, const std::string& name) {
    room_goto(stand_in_room(name));
    g.frames(1);
}

// The app-metrics events sent so far whose names are in the list.
inline std::vector<AnalyticsRecord> metrics_named(TestGame& g, const std::vector<std::string>& names) {
    std::vector<AnalyticsRecord> out;
    for (auto& r : g.platform().analytics().records())
        for (auto& n : names)
            if (r.kind == "metrics" && r.name == n) out.push_back(r);
    return out;
}

// Keeps the hooks that the text layer and the shell registered, and puts them back at the end,
// so a test may replace them with recorders.
struct UiHooksGuard {
    ServiceUiHooks saved;
    UiHooksGuard() {
        game_register_all();
        saved = service_ui();
    }
    ~UiHooksGuard() { service_ui() = saved; }
};

// A setting.json as a previous launch left it.
inline std::string setting_file(int run, int rate = 0, const std::string& lang = "en") {
    return nlohmann::json{{"rate", rate}, {"music", 1}, {"sound", 1}, {"lang", lang}, {"run", run}}.dump();
}

// A later launch in English on the stand-in pack (no first-start waits), the run'th before.
inline std::function<void(const std::filesystem::path&)> later_launch_run(int run) {
    return [run](const std::filesystem::path& save) {
        use_standin_assets();
        std::ofstream(save / "first_start.txt") << "kek";
        std::ofstream(save / "setting.json") << setting_file(run);
    };
}
