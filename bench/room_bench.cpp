// Enters every registered room headless the way the game does (a freeing room change) and plays it
// for a fixed number of frames under a fixed monkey seed; prints one row per room: logic time per
// frame (median, 99th percentile), the frames over 16.7 ms of logic and loading after each entry's
// first frame, draw calls, sprite frames and skeletons drawn per frame, resident memory on entry
// and at the end, what textures, decoded sounds and skeleton data hold, peak resident memory.
// Loads are spread as in the window build (pictures appear as their decodes and uploads allow).
// A summary names the rooms over the limits. First it reports the
// start-up work up to the first menu frame, apart from the waits the game itself makes (the logo,
// the services' answers): the time spent computing frames, not the frames waited through.
//
// Usage: room_bench [frames per room = 600] [monkey seed = 7] [room names... = every room]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/monkey.h"
#include "app/record.h"
#include "app/register_all.h"
#include "bench/bench_stats.h"
#include "core/global.h"
#include "core/obj_free_res.h"
#include "core/room_goto_ext.h"
#include "engine/audio/audio_sounds.h"
#include "engine/gfx/decode_pool.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/gfx/texture_store.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/platform/desktop_platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/service_settings.h"
#include "shell/promo/obj_z2_promo_window.h"
#include "worlds/dino/cleaning/obj_tool.h"
#include "worlds/dino/revive/revive_parts.h"
#include "worlds/island/repair/obj_repair_controller.h"
#include "worlds/island/repair/obj_vint_controller.h"
#include "worlds/island/repair/obj_welding_controller.h"
#include "worlds/island/repair/obj_yak_cleaning_controller.h"
#include "worlds/space/wash/wash_tools.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double frame_budget_ms = 1000.0 / 60;
constexpr double limit_logic_ms = 1.0, limit_draws = 50, limit_peak_mb = 200, limit_growth_mb = 5;

double mb(size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double rss_mb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One frame split at the end of its logic.
struct FrameTimer {
    Clock::time_point start, logic_end;
    void install() {
        engine_hooks().before_frame = [this] { start = Clock::now(); };
        engine_hooks().before_draw = [this] { logic_end = Clock::now(); };
    }
    double logic_ms() const { return std::chrono::duration<double, std::milli>(logic_end - start).count(); }
};

struct RoomRow {
    std::string name;
    int frames = 0, entries = 0;
    std::vector<double> logic;
    long long draws = 0, sprites = 0, skeletons = 0;
    double peak_mb = 0;
    double entry_mb = 0, end_mb = 0, textures_mb = 0, sounds_mb = 0, skeletons_mb = 0, ahead_mb = 0;
    int over_budget = 0;
    // Resident size once each entry is left, and what of it is pictures decoded ahead for the room
    // the game goes to (announced with the change, held in a cache of fixed size until taken).
    std::vector<double> end_mb_by_entry, ahead_mb_by_entry;
    double worst = 0;
    int worst_frame = 0;       // counted from the room's first played frame
    int worst_after_entry = 0; // frames between the last entry and the slowest frame
};

// Once the decodes started by the change have settled, so that what they hold is all resident and
// all counted.
void end_of_entry(RoomRow& row) {
    gfx_internal::decode_wait_idle();
    row.end_mb_by_entry.push_back(rss_mb());
    row.ahead_mb_by_entry.push_back(mb(gfx_internal::decode_cached_bytes()));
}
} // namespace

int main(int argc, char** argv) {
    const int per_room = argc > 1 ? std::atoi(argv[1]) : 600;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 7;
    debug_set_echo(false);
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("room_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(save);
    save_area_set(save.string());
    assets_root_set(GAME_STANDIN_DIR);
    PlatformSettings ps = load_platform_settings("");
    ps.pack_server = std::string(GAME_STANDIN_DIR) + "/packs";
    service_settings_load("");
    DesktopPlatform platform(ps);
    platform_set(&platform);

    // Start-up: registration, the engine, then every frame up to the first one in the menu.
    auto t = Clock::now();
    game_register_all();
    const double register_ms = ms_since(t);
    t = Clock::now();
    EngineConfig cfg;
    cfg.headless = true;
    cfg.window_w = 1280;
    cfg.window_h = 720;
    cfg.seed = seed;
    engine_init(cfg);
    sprite_loads_set_spread(true);
    const double init_ms = ms_since(t);
    FrameTimer timer;
    timer.install();
    const int menu = room_id("rm_menu");
    int boot_frames = 0;
    double boot_work = 0, boot_worst = 0;
    while (room != menu && boot_frames < 3000) {
        t = Clock::now();
        engine_frame();
        const double f = ms_since(t);
        boot_work += f;
        boot_worst = std::max(boot_worst, f);
        ++boot_frames;
    }
    debug_lines_clear();
    std::printf(
        "start-up to the first menu frame: %.1f ms of work (registration %.1f ms, engine start %.1f ms, "
        "%d frames %.1f ms, the slowest %.1f ms); the other %.1f s of the %.1f s at 60 frames a second are "
        "the game's own waits\n",
        register_ms + init_ms + boot_work, register_ms, init_ms, boot_frames, boot_work, boot_worst,
        boot_frames / 60.0 - (register_ms + init_ms + boot_work) / 1000.0, boot_frames / 60.0);

    std::vector<RoomRow> rows;
    for (int r : room_all()) {
        if (r == room_first) continue;
        if (argc > 3 && std::find(argv + 3, argv + argc, room_get_name(r)) == argv + argc) continue;
        RoomRow row;
        row.name = room_get_name(r);
        Monkey monkey(
            {.seed = seed, .frames = per_room, .direct_rooms = false, .resizes = false, .back_keys = false});
        // Enter, then play; a room left (by its own doing or a tap) is entered again. The pass
        // through the freeing room and the frame of the change are not the room's own frames.
        int since_entry = 0;
        for (int n = 0; n < per_room * 2 && row.frames < per_room && row.entries <= 20; ++n) {
            if (room != r) {
                if (row.entries > 0) end_of_entry(row);
                ++row.entries;
                since_entry = 0;
                // A change the game started runs to its end first.
                for (int k = 0; k < 600 && (room == rm_free_res() || instance_exists<obj_free_res>()); ++k)
                    engine_frame();
                // The freeing room itself is only ever passed through: entered straight.
                if (room != r) {
                    if (r == rm_free_res())
                        room_goto(r);
                    else
                        room_goto_ext(r, 0, true);
                }
                for (int k = 0; k < 600 && room != r; ++k)
                    engine_frame();
                if (room != r) break;
                if (row.entries == 1) row.entry_mb = rss_mb();
                continue;
            }
            const long long d0 = gfx_draw_calls(), s0 = sprite_draw_count(), k0 = skeleton_draw_count();
            monkey.before_frame();
            engine_frame();
            monkey.after_frame();
            if (room != r) continue;
            ++row.frames;
            ++since_entry;
            row.logic.push_back(timer.logic_ms());
            if (row.logic.back() > frame_budget_ms) ++row.over_budget;
            if (row.logic.back() > row.worst)
                row.worst = row.logic.back(), row.worst_frame = row.frames,
                row.worst_after_entry = since_entry;
            row.draws += gfx_draw_calls() - d0;
            row.sprites += sprite_draw_count() - s0;
            row.skeletons += skeleton_draw_count() - k0;
            row.peak_mb = std::max(row.peak_mb, rss_mb());
        }
        if (room == r) end_of_entry(row);
        row.end_mb = rss_mb();
        row.textures_mb = mb(gfx_internal::texture_bytes());
        row.sounds_mb = mb(audio_decoded_bytes());
        row.skeletons_mb = mb(skeleton_data_bytes());
        row.ahead_mb = mb(gfx_internal::decode_cached_bytes());
        rows.push_back(std::move(row));
    }
    // The menu's first entry of a run: the sibling app's promotion window with its clip playing,
    // untouched (a tap on its play button would close it).
    if (argc <= 3 || std::find(argv + 3, argv + argc, std::string("rm_menu")) != argv + argc) {
        RoomRow row;
        row.name = "rm_menu (promotion playing)";
        global.menu_first_enter = true;
        room_goto(menu);
        engine_frame();
        row.entries = 1;
        while (row.frames < per_room && room == menu && instance_exists<obj_z2_promo_window>()) {
            const long long d0 = gfx_draw_calls(), s0 = sprite_draw_count(), k0 = skeleton_draw_count();
            engine_frame();
            ++row.frames;
            row.logic.push_back(timer.logic_ms());
            if (row.logic.back() > row.worst)
                row.worst = row.logic.back(), row.worst_frame = row.frames,
                row.worst_after_entry = row.frames;
            row.draws += gfx_draw_calls() - d0;
            row.sprites += sprite_draw_count() - s0;
            row.skeletons += skeleton_draw_count() - k0;
            row.peak_mb = std::max(row.peak_mb, rss_mb());
        }
        rows.push_back(std::move(row));
    }

    // One frame of a scripted row, measured.
    auto played_frame = [&](RoomRow& row) {
        const long long d0 = gfx_draw_calls(), s0 = sprite_draw_count(), k0 = skeleton_draw_count();
        engine_frame();
        ++row.frames;
        row.logic.push_back(timer.logic_ms());
        if (row.logic.back() > row.worst) row.worst = row.logic.back(), row.worst_frame = row.frames;
        row.draws += gfx_draw_calls() - d0;
        row.sprites += sprite_draw_count() - s0;
        row.skeletons += skeleton_draw_count() - k0;
        row.peak_mb = std::max(row.peak_mb, rss_mb());
    };

    // One entry's frames, untouched, while the condition holds.
    auto play_untouched = [&](RoomRow& row, const std::function<bool()>& cond) {
        row.entries = 1;
        while (row.frames < per_room && cond()) {
            played_frame(row);
        }
    };
    // The dock repair with one window open over the dock, untouched (its tool or hammer waits and
    // shows its hints).
    auto repair_row = [&]<class W>(const char* name) {
        RoomRow row;
        row.name = name;
        room_goto_ext(room_id("rm_gm_repair"), 0, true);
        engine_frame();
        for (int k = 0; k < 600 && (room != room_id("rm_gm_repair") || room_requested() >= 0 ||
                                    !instance_exists<obj_repair_controller>());
             ++k)
            engine_frame();
        if (!instance_exists<W>()) instance_create<W>(442, 456, -10);
        play_untouched(row, [] { return instance_exists<W>(); });
        rows.push_back(std::move(row));
    };
    if (argc <= 3 || std::find(argv + 3, argv + argc, std::string("rm_gm_repair")) != argv + argc) {
        repair_row.template operator()<obj_welding_controller>("rm_gm_repair (hull window open)");
        repair_row.template operator()<obj_vint_controller>("rm_gm_repair (propeller window open)");
        repair_row.template operator()<obj_yak_cleaning_controller>("rm_gm_repair (anchor window open)");
    }

    // The platformer's heaviest screens, untouched: level 9 with the boss, its spit and a laser
    // drone, and the level menu entered with a stage just finished (thumbs-up, check mark, scroll).
    auto platformer_row = [&](const char* name, const char* sav, const char* target) {
        std::ofstream(save / "healplatf.sav") << sav;
        RoomRow row;
        row.name = name;
        auto enter = [](const std::string& name) {
            room_goto_ext(room_id(name), 0, true);
            for (int k = 0; k < 600 && (room != room_id(name) || room_requested() >= 0); ++k)
                engine_frame();
        };
        // Through the level menu, which reads the file, as a child goes.
        if (std::string(target) != "rm_menu_platformer") enter("rm_menu_platformer");
        enter(target);
        const int r = room_id(target);
        play_untouched(row, [r] { return room == r; });
        rows.push_back(std::move(row));
    };
    if (argc <= 3 || std::find(argv + 3, argv + argc, std::string("rm_platformer")) != argv + argc)
        platformer_row("rm_platformer (level 9: the boss, spit, a laser drone)",
                       R"({"stg":0,"lvl":9,"stt":[400,0,20,5,5,5],"std":[2,100,5],"stgmenu":0})",
                       "rm_platformer");
    if (argc <= 3 || std::find(argv + 3, argv + argc, std::string("rm_menu_platformer")) != argv + argc)
        platformer_row("rm_menu_platformer (stage 4 just finished)", R"({"stg":5,"stgmenu":4})",
                       "rm_menu_platformer");

    // The lab games while a finger rubs: the brush over the fossils, the stylus over the pad.
    auto rub_row = [&](const char* name, const char* room_name, auto ready, double px, double py) {
        RoomRow row;
        row.name = name;
        // With the dinosaur pack in place, as after its download.
        packs_area_set(std::string(GAME_STANDIN_DIR) + "/packs");
        const int r = room_id(room_name);
        room_goto_ext(r, 0, true);
        engine_frame();
        for (int k = 0; k < 900 && (room != r || room_requested() >= 0 || !ready()); ++k)
            engine_frame();
        if (room != r || !ready()) {
            packs_area_set("");
            return;
        }
        double wx = 0, wy = 0;
        input_room_to_window(px, py, wx, wy);
        app_input_down(0, wx, wy);
        row.entries = 1;
        while (row.frames < per_room && room == r) {
            // A zigzag over the work area, two passes a second.
            const double t = row.frames / 30.0;
            input_room_to_window(120 + 700 * (0.5 - 0.5 * std::cos(t * 3.14159265)),
                                 py + 80 * std::sin(t * 7), wx, wy);
            app_input_move(0, wx, wy);
            played_frame(row);
        }
        app_input_up(0, wx, wy);
        engine_frame();
        packs_area_set("");
        rows.push_back(std::move(row));
    };
    // "lab_rub" picks these rows alone (the rooms' own rows load the same names first).
    auto wanted = [&](const char* room_name) {
        return argc <= 3 || std::find(argv + 3, argv + argc, std::string(room_name)) != argv + argc ||
               std::find(argv + 3, argv + argc, std::string("lab_rub")) != argv + argc;
    };
    if (wanted("rm_cleaning_finds"))
        rub_row(
            "rm_cleaning_finds (brushing)", "rm_cleaning_finds", [] { return instance_exists<obj_tool>(); },
            950, 300);
    if (wanted("rm_dino_revive"))
        rub_row(
            "rm_dino_revive (rubbing)", "rm_dino_revive",
            [] {
                auto* p = instance_find<obj_revive_pen>();
                return p && p->free;
            },
            480, 300);

    // The washing stage with its foam gun held and swept over the suit, as a finger would, until
    // the brushes come.
    if (argc <= 3 || std::find(argv + 3, argv + argc, std::string("rm_wash")) != argv + argc) {
        RoomRow row;
        row.name = "rm_wash (the foam gun held over the suit)";
        packs_area_set(std::string(GAME_STANDIN_DIR) + "/packs"); // the suit itself, not placeholders
        global.cur_space_stage = 8;
        room_goto_ext(room_id("rm_wash"), 0, true);
        engine_frame();
        for (int k = 0; k < 600 && (room != room_id("rm_wash") || room_requested() >= 0 ||
                                    instance_exists<obj_free_res>() || !instance_exists<obj_gwash_pistol>());
             ++k)
            engine_frame();
        auto* gun = instance_find<obj_gwash_pistol>();
        if (gun) {
            gun->mt_mouse_x = gun->x;
            gun->mt_mouse_y = gun->y;
            gun->on_mt_press(0);
        }
        row.entries = 1;
        while (row.frames < per_room && gun && !instance_exists<obj_shetka>()) {
            const int k = row.frames % 100, line = row.frames / 100;
            gun->mt_mouse_x = 440 + (line % 2 ? 400 - 4 * k : 4 * k);
            gun->mt_mouse_y = 150 + 50 * (line % 8);
            played_frame(row);
        }
        packs_area_set("");
        rows.push_back(std::move(row));
    }

    std::printf(
        "\n| room | frames | entries | logic median ms | logic p99 ms | frames over 16.7 ms (logic + "
        "loading) | "
        "draw calls/frame | sprites/frame | skeletons/frame | resident MB on entry | resident MB at end | "
        "textures MB | decoded sounds MB | skeleton data MB | pictures decoded ahead MB | peak MB | slowest "
        "ms (frame, frames after "
        "entry) "
        "|\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<std::string> over;
    double peak = 0;
    char buf[256];
    for (const RoomRow& row : rows) {
        const double n = std::max(1, row.frames);
        const double med = percentile(row.logic, 0.5), p99 = percentile(row.logic, 0.99);
        peak = std::max(peak, row.peak_mb);
        std::printf(
            "| %s | %d | %d | %.3f | %.3f | %d | %.1f | %.1f | %.1f | %.0f | %.0f | %.1f | %.1f | %.1f | "
            "%.1f | %.0f | %.1f (%d, %d) |\n",
            row.name.c_str(), row.frames, row.entries, med, p99, row.over_budget, row.draws / n,
            row.sprites / n, row.skeletons / n, row.entry_mb, row.end_mb, row.textures_mb, row.sounds_mb,
            row.skeletons_mb, row.ahead_mb, row.peak_mb, row.worst, row.worst_frame, row.worst_after_entry);
        auto flag = [&](const char* fmt, double v) {
            std::snprintf(buf, sizeof buf, fmt, v);
            over.push_back(row.name + ": " + buf);
        };
        if (row.over_budget > 0) flag("%.0f frames over 16.7 ms of logic and loading", row.over_budget);
        if (med > limit_logic_ms) flag("logic median %.3f ms a frame", med);
        if (row.draws / n > limit_draws) flag("%.1f draw calls a frame", row.draws / n);
        if (row.peak_mb > limit_peak_mb) flag("%.0f MB resident", row.peak_mb);
        // A leak across entries shows as growth from the second entry's end to the tenth's. The
        // pictures decoded ahead for the next room are not the room's: the next room's entries
        // announce them only once it has been entered twice, so they would show as growth.
        if (row.end_mb_by_entry.size() >= 10) {
            const auto& end = row.end_mb_by_entry;
            const auto& ahead = row.ahead_mb_by_entry;
            const double growth = (end[9] - ahead[9]) - (end[1] - ahead[1]);
            std::printf("%s: resident at the end of entry 2 %.1f MB (%.1f of it decoded ahead), of entry 10 "
                        "%.1f MB (%.1f)\n",
                        row.name.c_str(), end[1], ahead[1], end[9], ahead[9]);
            if (growth > limit_growth_mb) flag("grew %.1f MB from the 2nd entry to the 10th", growth);
        }
    }
    std::printf("\npeak resident over the benchmark: %.0f MB\n", peak);
    std::printf(
        "over the limits (a frame over 16.7 ms after an entry's first, logic median over 1 ms, over 50 draw "
        "calls a frame, over 200 MB resident, over 5 MB growth from the 2nd entry to the 10th less the "
        "pictures decoded ahead): %s\n",
        over.empty() ? "none" : "");
    for (auto& h : over)
        std::printf("  %s\n", h.c_str());
    engine_hooks() = {};
    engine_shutdown();
    platform_set(nullptr);
    gfx_shutdown();
    std::filesystem::remove_all(save);
    return 0;
}
