/*
 * Keeps the three root folders in one shared record and turns relative game paths into paths below
 * them. Both save_path and asset_path pass their input through game_path_normalise first and join
 * only its cleaned result to a root. The setters strip trailing slashes, so a join adds its own
 * "/".
 */
#include "engine/io/save_area.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/io/debug.h"

namespace fs = std::filesystem;

namespace {
struct Roots {
    std::string save;
    bool save_set = false;
    std::string assets = ".";
    std::string packs; // empty: "packs" in the save area
};
Roots &roots() {
    static Roots r;
    return r;
}

std::string pref_path(const std::string &org, const std::string &app) {
    char *p = SDL_GetPrefPath(org.c_str(), app.c_str());
    if (!p) {
        show_debug_message("io: no per-user app folder (" + std::string(SDL_GetError()) + "), using ./save");
        return "./save";
    }
    // SDL allocated this buffer, so it is copied before being released with SDL_free.
    std::string s = p;
    SDL_free(p);
    return s;
}

std::string strip_trailing_slash(std::string s) {
    // The size check leaves "/" as it is instead of emptying it.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}
} // namespace

void save_area_set(const std::string &dir) {
    roots().save = strip_trailing_slash(dir);
    roots().save_set = true;
}

void save_area_set_default(const std::string &org, const std::string &app) {
    save_area_set(pref_path(org, app));
}

const std::string &save_area() {
    // The flag, not an empty text, marks an unset area, so the platform is asked at most once and
    // a later save_area_set still replaces the answer.
    if (!roots().save_set) save_area_set(pref_path("", "vehicles_game"));
    return roots().save;
}

bool game_path_normalise(const std::string &rel, std::string &out) {
    if (rel.empty() || rel[0] == '/' || rel[0] == '\\') return false;
    if (rel.size() > 1 && rel[1] == ':') return false; // a drive letter
    std::vector<std::string> parts;
    std::string cur;
    auto flush = [&]() -> bool {
        // Refused even where it would stay inside, as in "a/../b", so no part ever has to be
        // resolved against another.
        if (cur == "..") return false;
        if (!cur.empty() && cur != ".") parts.push_back(cur);
        cur.clear();
        return true;
    };
    for (char c : rel) {
        // A std::string can carry a zero byte, but C file calls stop there and would open a
        // shorter path than the one checked.
        if (c == '\0') return false;
        if (c == '/' || c == '\\') {
            if (!flush()) return false;
        } else {
            cur += c;
        }
    }
    // The last part has no separator after it, so it is checked and added here.
    if (!flush()) return false;
    std::string s; // "." alone names the root itself

    for (size_t i = 0; i < parts.size(); ++i)
        s += (i ? "/" : "") + parts[i];
    out = s;
    return true;
}

bool save_path(const std::string &rel, std::string &out) {
    std::string norm;
    if (!game_path_normalise(rel, norm)) {
        show_debug_message("io: refused path outside the save area: \"" + rel + "\"");
        return false;
    }
    out = norm.empty() ? save_area() : save_area() + "/" + norm;
    return true;
}

void assets_root_set(const std::string &dir) { roots().assets = strip_trailing_slash(dir); }
const std::string &assets_root() { return roots().assets; }

void packs_area_set(const std::string &dir) { roots().packs = strip_trailing_slash(dir); }
// Worked out on each call, so the default follows a later change of the save area.
std::string packs_area() { return roots().packs.empty() ? save_area() + "/packs" : roots().packs; }

std::string asset_path(const std::string &rel) {
    std::string norm;
    if (!game_path_normalise(rel, norm)) {
        show_debug_message("io: refused asset path outside the assets: \"" + rel + "\"");
        return "";
    }
    if (norm.empty()) return assets_root();
    std::string in_packs = packs_area() + "/" + norm;
    std::error_code ec;
    // With the error code overload, a failed lookup counts as absent and falls through to the
    // assets root instead of throwing.
    if (fs::exists(in_packs, ec)) return in_packs;
    return assets_root() + "/" + norm;
}
