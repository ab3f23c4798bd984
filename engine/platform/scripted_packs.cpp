/*
 * Models a pack store with a single download slot, running_, which download() takes and cancel(),
 * complete() or fail() frees. A test moves the download along by hand, and each of its steps is
 * answered under the pack's name.
 */
#include "engine/platform/scripted_packs.h"

std::string ScriptedPacks::check(const std::string &pack) {
    return ready_.count(pack) ? reply("ready") : reply("not_ready");
}

std::string ScriptedPacks::download(const std::string &pack) {
    requests_.push_back(pack);
    // Checked before the slot, so a refused pack gets its own reason even during another download
    // and never occupies the slot.
    if (auto it = refused_.find(pack); it != refused_.end()) return nlohmann::json{{"r", it->second}}.dump();
    if (!running_.empty()) return reply("busy");
    running_ = pack;
    return reply("start");
}

void ScriptedPacks::cancel() {
    ++cancels_;
    if (running_.empty()) return;
    // Copied first, because the answer still needs the name after the slot is cleared.
    std::string p = running_;
    running_.clear();
    answer("cancel", p);
}

void ScriptedPacks::set_ready(const std::string &pack, bool ready) {
    if (ready)
        ready_.insert(pack);
    else
        ready_.erase(pack);
}

void ScriptedPacks::refuse(const std::string &pack, const std::string &r) { refused_[pack] = r; }

void ScriptedPacks::progress(const std::string &pack, double downloaded, double total) {
    answer("download", pack, {{"total_size", total}, {"downloaded_size", downloaded}});
}

void ScriptedPacks::complete(const std::string &pack) {
    ready_.insert(pack);
    // Finishing some other pack leaves the current download running.
    if (running_ == pack) running_.clear();
    answer("complete", pack);
}

void ScriptedPacks::fail(const std::string &pack) {
    if (running_ == pack) running_.clear();
    answer("error", pack);
}
