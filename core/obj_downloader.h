#pragma once
// The content pack downloader: fetches the packs of global.for_load that are still missing, one
// at a time in the background, the tapped one (global.res_load) first, and tells its listeners
// (core/pack_listener.h: the menu tiles) when one is ready. The menu makes one per build, before
// its tiles.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/instance.h"

struct obj_downloader : Instance {
    bool load = false;       // a download this downloader asked for is running
    std::string to_download; // the pack chosen for the next request, or being fetched
    double pr_cur = 0;       // downloaded size, as last reported
    double pr_max = 0;       // total size, as last reported

    void on_create() override;
    void on_user(int n) override;  // 1: request to_download; 2: build the queue
    void on_alarm(int n) override; // 1: the request; 2: the queue build
    void on_room_start() override;
    void on_async(const nlohmann::json& map) override;
    void on_draw() override {}
};

// "games/" and the pack name: where a content pack is checked and requested.
std::string content_pack_path(const std::string& pack);

// How full a downloader's bar is, 0..1; 0 while the total is unknown.
double downloader_fill(const obj_downloader& d);

// For a tile of a pending pack: whether a downloader is fetching it now, and how far (0..1).
bool downloader_fetching(const std::string& pack, double& progress);

// A tap on the tile of a pending pack while online: it goes first. A downloader fetching another
// pack cancels that download and builds its queue again in 10 frames; an idle one just builds in
// 10 frames; one fetching this very pack goes on untouched.
void downloader_prefer(const std::string& pack);

// The menu's downloader (depth -1 at the origin), made before the tiles read global.for_load.
obj_downloader* downloader_create();

// Reading the pack service's answers, for every caller (start-up, the downloader, the language
// screen). A check answer counts as ready only when it is exactly {"r":"ready"}.
bool pack_answer_ready(const std::string& answer);
// The text "r" of a check or download answer; "" when the answer is no JSON object or has none.
std::string pack_answer_r(const std::string& answer);
// Whether an async pack answer belongs to the pack at that path: answers name their pack, and
// one that names another is someone else's.
bool pack_answer_for(const nlohmann::json& map, const std::string& path);
// A size of a progress answer; 0 when it is missing or no number.
double pack_answer_size(const nlohmann::json& map, const std::string& key);
