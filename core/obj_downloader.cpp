/*
 * Works through the missing content packs using two alarms and the platform's async answers.
 * Building the queue picks a pack and sets alarm 1, which sends the request; progress answers then
 * update the sizes, and completion marks the pack present, calls the listeners and sets alarm 2 to
 * build the queue again. load and to_download are the shared state that tells which answers to act
 * on and holds back a second request. Being offline, a refusal, an error or a cancel sets no
 * alarm, so another attempt needs a room start or a tap.
 */
#include "core/obj_downloader.h"

#include <algorithm>
#include <cmath>

#include "core/dlog.h"
#include "core/global.h"
#include "core/pack_listener.h"
#include "engine/io/debug.h"
#include "engine/io/json_util.h"
#include "engine/platform/pack_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

namespace {
constexpr int ev_request = 1, ev_build = 2;
constexpr int choice_delay = 10, next_pack_delay = 5, tap_delay = 10;

std::string flag_text(bool b) { return b ? "1" : "0"; }
} // namespace

std::string content_pack_path(const std::string& pack) { return "games/" + pack; }

bool pack_answer_ready(const std::string& answer) { return answer == R"({"r":"ready"})"; }

std::string pack_answer_r(const std::string& answer) {
    bool ok = false;
    nlohmann::json j = json_parse_safe(answer, ok);
    if (!ok || !j.is_object()) return "";
    auto it = j.find("r");
    return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}

bool pack_answer_for(const nlohmann::json& map, const std::string& path) {
    auto it = map.find("name");
    // An answer without a name is accepted as the asker's own; a name that is not text matches
    // nothing.
    if (it == map.end()) return true;
    return it->is_string() && it->get<std::string>() == path;
}

double pack_answer_size(const nlohmann::json& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end() || !it->is_number()) return 0;
    double v = it->get<double>();
    return std::isfinite(v) ? v : 0;
}

void obj_downloader::on_create() {
    load = false;
    to_download.clear();
    pr_cur = 0;
    pr_max = 0;
    for (ContentPack& p : global.for_load) {
        const std::string answer = platform().packs().check(content_pack_path(p.name));
        show_debug_message(answer);
        if (pack_answer_ready(answer)) {
            // Clearing pending keeps a pack that is already on the device out of the queue; any
            // other answer leaves the flag as it was.
            p.pending = 0;
            show_debug_message("remote: content downloaded - " + p.name);
        } else if (pack_answer_r(answer) == "not_ready") {
            show_debug_message("remote: content dont downloaded - " + p.name);
        }
    }
    global.list_d.clear();
}

void obj_downloader::on_room_start() { event_user(*this, ev_build); }

void obj_downloader::on_alarm(int n) {
    if (n == 1) event_user(*this, ev_request);
    if (n == 2) event_user(*this, ev_build);
}

void obj_downloader::on_user(int n) {
    if (n == ev_build) {
        // A running download or a counting alarm means work is already in hand; building now could
        // replace to_download under it.
        if (load || alarm[2] > 0 || alarm[1] > 0) return;
        if (room == room_id("rm_start") || room == room_id("rm_langSel") || room == global.room_pre) return;
        auto& list = global.list_d;
        list.clear();
        // The tapped pack is skipped here and put in front below, so it is listed once. With A, B
        // and C pending and C tapped, the list becomes C, A, B.
        for (const ContentPack& p : global.for_load)
            if (p.pending && p.name != global.res_load) list.push_back(p.name);
        if (!global.res_load.empty()) list.insert(list.begin(), global.res_load);
        if (list.empty()) return;
        to_download = list.front();
        alarm[1] = choice_delay;
        return;
    }
    if (n != ev_request) return;
    if (!platform().device().online()) {
        show_debug_message("remote: not internet");
        load = false;
        to_download.clear();
        return;
    }
    if (to_download.empty()) return;
    const std::string answer = platform().packs().download(content_pack_path(to_download));
    // Anything but a readable "start" is a refusal, a broken answer included.
    if (pack_answer_r(answer) == "start") {
        load = true;
        pr_max = 0;
        pr_cur = 0;
        show_debug_message("remote: " + to_download + " content start download");
    } else {
        show_debug_message("remote: " + to_download + " content can't download");
    }
}

void obj_downloader::on_async(const nlohmann::json& map) {
    if (!map.is_object() || map.value("id", nlohmann::json()) != "remote_assets") return;
    // Answers about a language pack, or a pack this downloader did not ask for, are not its own.
    if (map.contains("name") &&
        (to_download.empty() || !pack_answer_for(map, content_pack_path(to_download))))
        return;
    // A missing status becomes a null value, which matches no branch below.
    const nlohmann::json status = map.value("status", nlohmann::json());
    if (status == "download") {
        pr_max = pack_answer_size(map, "total_size");
        pr_cur = pack_answer_size(map, "downloaded_size");
        show_debug_message("pr_cur " + value_to_text(pr_cur) + " pr_max " + value_to_text(pr_max) + " load " +
                           flag_text(load) + " to_dowmload " + to_download + " room " + room_get_name(room));
    } else if (status == "complete") {
        // Once an error or a cancel has cleared load, a late completion changes nothing.
        if (!load) return;
        pr_cur = 0;
        pr_max = 0;
        for (ContentPack& p : global.for_load)
            if (p.name == to_download) p.pending = 0;
        show_debug_message("remote: content download after try - " + to_download);
        // The tap has been served; left set, it would head the next queue again.
        if (to_download == global.res_load) {
            global.res_load.clear();
            show_debug_message("remote: in if in async");
        }
        load = false;
        to_download.clear();
        // The state is cleared before the listeners run, so one that asks downloader_fetching
        // hears that this downloader is fetching nothing.
        with<PackListener>([](PackListener& l) { l.on_pack_ready(); });
        alarm[2] = next_pack_delay;
    } else if (status == "error" || status == "cancel") {
        load = false;
        to_download.clear();
        show_debug_message(status == "error" ? "remote: error in async" : "remote: cancel in async");
    }
}

double downloader_fill(const obj_downloader& d) {
    // The negated comparison also catches NaN. A size of 30 out of 120 gives 0.25, and 130 out of
    // 120 is held at 1.
    if (!(d.pr_max > 0)) return 0;
    return std::clamp(d.pr_cur / d.pr_max, 0.0, 1.0);
}

bool downloader_fetching(const std::string& pack, double& progress) {
    progress = 0;
    bool found = false;
    with<obj_downloader>([&](obj_downloader& d) {
        if (found || !d.load || d.to_download != pack) return;
        found = true;
        progress = downloader_fill(d);
    });
    return found;
}

void downloader_prefer(const std::string& pack) {
    global.res_load = pack;
    with<obj_downloader>([&](obj_downloader& d) {
        if (d.load && d.to_download == pack) return;
        // load is left for the async cancel answer to clear. The queue build returns while load is
        // true, so it depends on that answer having come first.
        if (d.load) platform().packs().cancel();
        d.alarm[2] = tap_delay;
    });
}

obj_downloader* downloader_create() { return instance_create<obj_downloader>(0, 0, -1); }
