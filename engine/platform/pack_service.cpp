/*
 * Walks a pack listing and builds the JSON that pack services answer with. A root makes list()
 * take a fresh snapshot of offered(); calls without one step through it.
 */
#include "engine/platform/pack_service.h"

#include "engine/io/debug.h"
#include "engine/platform/platform.h"

std::string PackService::list(const std::string &root) {
    if (!root.empty()) {
        if (root != "./" && root != ".") show_debug_message("packs: only the root is listed, not " + root);
        listing_ = root == "./" || root == "." ? offered() : std::vector<std::string>{};
        listed_ = 0;
    }
    if (listed_ >= listing_.size()) return "";
    return listing_[listed_++];
}

void PackService::answer(const std::string &status, const std::string &pack, nlohmann::json extra) {
    nlohmann::json m = {{"id", "remote_assets"}, {"status", status}, {"name", pack}};
    // The default extra is null, not an object, and adds nothing.
    if (extra.is_object()) m.update(extra);
    platform_async_push(std::move(m));
}

std::string PackService::reply(const char *r) { return nlohmann::json{{"r", r}}.dump(); }
