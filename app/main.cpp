// The desktop program: the game in a window, or headless for scripts and CI.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/launch.h"
#include "app/monkey.h"
#include "app/record.h"
#include "app/register_all.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/input/input.h"
#include "engine/io/save_area.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "services/service_settings.h"

namespace {
// Window events become touches (the mouse is device 0; fingers take 1..4) and keys.
int sdl_key_to_code(SDL_Keycode k) {
    // Letters, digits, the keypad and F keys are worked out from their offset further down; only
    // keys without such a run are listed here.
    switch (k) {
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_AC_BACK:
        return 8;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_RETURN:
        return 13;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return 38;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return 40;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_HOME: return 36;
    default: break;
    }
    // SDL's letter keycodes are the lowercase characters, while the engine is given uppercase
    // ones: SDLK_c becomes 'C', 67.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<int>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<int>('0' + (k - SDLK_0));
    // Keypad 3 becomes 97 + 2 = 99. Keypad 0 needs its own line because SDL numbers it after
    // keypad 9, not before keypad 1.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + static_cast<int>(k - SDLK_KP_1);
    if (k == SDLK_KP_0) return 96;
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + static_cast<int>(k - SDLK_F1);
    // SDL keys without a character have keycodes far above 255; they become -1, which pump_window
    // drops.
    return static_cast<int>(k) < 256 ? static_cast<int>(k) : -1;
}

// Empties the event queue before a frame so that the frame sees all input up to now. False means
// the user asked to quit; events still queued behind that one are left unread.
bool pump_window(SDL_Window* win) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends made-up mouse events for touches. Without the SDL_TOUCH_MOUSEID tests
            // a finger would count twice, once as the mouse and once as itself.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                app_input_down(0, e.button.x, e.button.y);
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT)
                app_input_right(true, e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                app_input_up(0, e.button.x, e.button.y);
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT)
                app_input_right(false, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) app_input_move(0, e.motion.x, e.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int w = 0, h = 0;
            // SDL gives finger positions as fractions of the window, so 0.5 in a window 1280 wide
            // becomes 640, the same units as the mouse.
            SDL_GetWindowSize(win, &w, &h);
            // Finger id 6 becomes device 1 + 2 = 3. Ids that differ by a multiple of 4 share a
            // device.
            int dev = 1 + static_cast<int>(e.tfinger.fingerId % 4);
            double x = e.tfinger.x * w, y = e.tfinger.y * h;
            if (e.type == SDL_FINGERDOWN)
                app_input_down(dev, x, y);
            else if (e.type == SDL_FINGERUP)
                app_input_up(dev, x, y);
            else
                app_input_move(dev, x, y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL repeat its down event; skipping the repeats leaves one down and
            // one up per press.
            if (!e.key.repeat) {
                int code = sdl_key_to_code(e.key.keysym.sym);
                if (code >= 0) app_input_key(code, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                app_window_resize(e.window.data1, e.window.data2);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                platform().device().report_paused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                platform().device().report_paused(false);
            }
            // Being shown only ends the pause; being restored also counts as coming back to the
            // foreground.
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) platform_app_foreground();
            break;
        case SDL_APP_DIDENTERFOREGROUND: platform_app_foreground(); break;
        default: break;
        }
    }
    return true;
}
} // namespace

// Exit status: 0 when all went well or help was asked for, 2 for options that can't be used, 1
// when the window or the engine did not start. Otherwise it is the larger of the monkey's and the
// recording's results.
int main(int argc, char** argv) {
    LaunchOptions opt;
    std::string err;
    const bool parsed = parse_launch(argc, argv, opt, err);
    if (parsed && opt.help) {
        std::fputs(launch_usage().c_str(), stdout);
        return 0;
    }
    // Comes before any setting, platform or window is touched, so a refused run ends here with
    // only its message.
    if (!parsed || !record_prepare(opt, err)) {
        std::fprintf(stderr, "game: %s\n", err.c_str());
        return 2;
    }
    if (opt.save_dir.empty())
        save_area_set_default("kidsgames", "vehicles");
    else
        save_area_set(opt.save_dir);
    assets_root_set(opt.assets_dir.empty() ? GAME_STANDIN_DIR : opt.assets_dir);

    // The settings file is read first and the command line is laid over it. The online flag
    // replaces the file's value even when --online was not given, since its default of 1 is
    // written too; the language is replaced only when one was given.
    PlatformSettings ps = load_platform_settings(opt.settings_file);
    service_settings_load(opt.settings_file); // ad keys, store and legal pages
    if (ps.pack_server.empty()) ps.pack_server = std::string(GAME_STANDIN_DIR) + "/packs";
    os_from_name(opt.os, ps.os);
    if (!opt.lang.empty()) ps.device_lang = opt.lang;
    ps.online = opt.online;
    // Lives on main's stack while the rest of the program reaches it through the pointer given to
    // platform_set, so it must outlast the engine.
    DesktopPlatform platform(ps);
    platform_set(&platform);
    game_register_all();

    SDL_Window* win = nullptr;
    if (!opt.headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "game: no window (%s); try --headless\n", SDL_GetError());
            return 1;
        }
        // SDL applies these attributes when it creates the window, so they have to be set before
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        win = SDL_CreateWindow("Vehicles", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.window_w,
                               opt.window_h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!win || !gfx_init_window(win)) {
            std::fprintf(stderr, "game: no drawing context in the window (%s)\n", SDL_GetError());
            return 1;
        }
    }
    EngineConfig cfg;
    cfg.headless = opt.headless;
    cfg.window_w = opt.window_w;
    cfg.window_h = opt.window_h;
    // Any negative seed, not just -1, means one from the clock, and seed_fixed then stays false.
    cfg.seed =
        opt.seed < 0 ? static_cast<uint64_t>(SDL_GetPerformanceCounter()) : static_cast<uint64_t>(opt.seed);
    cfg.seed_fixed = opt.seed >= 0;
    record_start();
    if (!engine_init(cfg)) {
        std::fprintf(stderr, "game: the engine did not start\n");
        return 1;
    }
    // In the window pictures appear as their decodes and uploads allow; headless runs (scripts,
    // recordings, replays) keep every load whole, as tests expect.
    if (!opt.headless) sprite_loads_set_spread(true);
    // The monkey plays headless by itself; otherwise the window (or the script) gives the input.
    int status = opt.monkey_seed < 0 ? 0
                                     : monkey_run({.seed = static_cast<uint64_t>(opt.monkey_seed),
                                                   .frames = opt.frames < 0 ? 20000 : opt.frames,
                                                   .share = opt.monkey_share,
                                                   .shares = opt.monkey_shares},
                                                  cfg);
    int last_room = -1;
    long long n = 0;
    // Frames count from 0, so with --frames 100 and no --screenshot-at the picture is taken at n =
    // 99, the last frame the limit allows.
    long long shot_at = opt.screenshot_at >= 0 ? opt.screenshot_at : opt.frames - 1;
    bool shot = false;
    // Skipped as a whole after a monkey run, which has its own frame loop.
    while (opt.monkey_seed < 0 && (opt.frames < 0 || n < opt.frames)) {
        if (win && !pump_window(win)) break;
        for (auto& t : opt.taps) {
            double wx, wy;
            // Converted anew for each frame, so the press and the release each use the room's
            // mapping of their own moment. A tap on frame 30 goes down before frame 30 runs and up
            // before frame 31.
            input_room_to_window(t.x, t.y, wx, wy);
            if (t.frame == n)
                app_input_down(0, wx, wy);
            else if (t.frame + 1 == n)
                app_input_up(0, wx, wy);
        }
        Uint64 t0 = SDL_GetTicks64();
        bool alive = engine_frame();
        // Compared once a frame, so a room entered and left within one frame is not printed.
        if (room != last_room) {
            last_room = room;
            if (opt.headless) std::printf("room: %s\n", room_get_name(room).c_str());
        }
        // n equals shot_at only once, so a failed screenshot is reported and not tried again.
        if (!opt.screenshot.empty() && !shot && n == shot_at) {
            shot = gfx_screenshot(opt.screenshot);
            if (!shot) std::fprintf(stderr, "game: no screenshot written to %s\n", opt.screenshot.c_str());
        }
        // Counted before the alive test, so the frame in which the game ended is part of the
        // printed total.
        ++n;
        if (!alive) break;
        if (win) {
            // At a room_speed of 60 a frame is 1000 / 60 = 16 whole milliseconds; after 5 ms of
            // work it waits 11. Headless runs skip this and go as fast as they can.
            Uint64 spent = SDL_GetTicks64() - t0, frame_ms = 1000 / room_speed;
            if (spent < frame_ms) SDL_Delay(static_cast<Uint32>(frame_ms - spent));
        }
    }
    if (opt.headless && opt.monkey_seed < 0) std::printf("frames: %lld\n", n);
    // The larger status wins, so a recording that ends well can't hide faults the monkey found.
    status = std::max(status, record_finish());
    // Taken down in reverse of use: the engine first, then the pointer to the platform it used,
    // then drawing while its window still exists, and SDL last.
    engine_shutdown();
    platform_set(nullptr);
    gfx_shutdown();
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return status;
}
