/*
 * Keeps one shared settings object and fills it from a JSON file. Loading reads and parses the
 * text, then applying copies each known member that is a string; whatever is absent or refused
 * keeps its earlier value, so a later load can change just a few members.
 */
#include "services/service_settings.h"

#include <cctype>

#include "engine/io/json.h"

#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/json_util.h"

ServiceSettings& service_settings() {
    static ServiceSettings s;
    return s;
}

bool service_settings_apply(const nlohmann::json& obj) {
    if (!obj.is_object()) {
        show_debug_message("service settings: not a JSON object; ignored");
        return false;
    }
    ServiceSettings& s = service_settings();
    // One refused member turns the result false but does not stop the rest from being applied.
    bool ok = true;
    auto text = [&](const char* key, std::string& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (it->is_string()) {
            out = it->get<std::string>();
        } else {
            show_debug_message(std::string("service settings: \"") + key + "\" should be a text; ignored");
            ok = false;
        }
    };
    text("ad_key_ios", s.ad_key_ios);
    text("ad_key_other", s.ad_key_other);
    text("store_page_ios", s.store_page_ios);
    text("app_package_id", s.app_package_id);
    text("privacy_ios", s.privacy_ios);
    text("privacy_other", s.privacy_other);
    text("terms_ios", s.terms_ios);
    text("terms_other", s.terms_other);
    text("sibling_package_id", s.sibling_package_id);
    text("sibling_store_link", s.sibling_store_link);
    text("ipromo_placeholder_link", s.ipromo_placeholder_link);
    text("developer_page_ios", s.developer_page_ios);
    text("developer_page_other", s.developer_page_other);
    return ok;
}

bool service_settings_load(const std::string& path) {
    std::string text;
    // An unreadable file counts as success and leaves the settings as they were.
    if (!file_read_all_abs(path, text)) return true;
    bool ok = false;
    nlohmann::json j = json_parse_safe(text, ok);
    if (!ok) {
        show_debug_message("service settings: the settings file is no JSON; ignored");
        return false;
    }
    return service_settings_apply(j);
}

bool ad_key_valid(const std::string& key) {
    if (key.size() != 9) return false;
    // The unsigned type matters: isxdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (unsigned char c : key)
        if (!std::isxdigit(c)) return false;
    return true;
}
