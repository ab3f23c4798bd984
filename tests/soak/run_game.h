#pragma once
// Runs the desktop program as a player or a script would, headless, and keeps what it printed.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/json.h"

struct GameRun {
    int status = -1; // the exit status; -1 when it did not exit by itself
    std::string out; // standard output (the debug lines go to a file beside the save area)
    // The last line of the output that is a JSON object (the monkey's report).
    nlohmann::json report() const {
        size_t end = out.size();
        while (end > 0) {
            size_t start = out.rfind('\n', end - 1);
            start = start == std::string::npos ? 0 : start + 1;
            nlohmann::json j = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
            if (j.is_object()) return j;
            if (start == 0) break;
            end = start - 1;
        }
        return nullptr;
    }
};

inline GameRun run_game(const std::string& args) {
    // A file of this process's own: the soak's cases run side by side.
    const std::string err =
        (std::filesystem::temp_directory_path() / ("soak_game_stderr_" + std::to_string(::getpid()) + ".txt"))
            .string();
    const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                            std::string(GAME_BIN) + " " + args + " 2>" + err;
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int st = pclose(p);
    std::error_code ec;
    std::filesystem::remove(err, ec);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

inline std::string soak_recording(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/tests/soak/recordings/" + name;
}
