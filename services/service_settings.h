#pragma once
// The services' settings: ad app keys, store pages, legal pages, the sibling app. They come from
// the settings file (or a test), never from the code, and are never written to the debug log.
#include <string>

#include <nlohmann/json_fwd.hpp>

struct ServiceSettings {
    std::string ad_key_ios; // nine hexadecimal digits
    std::string ad_key_other;
    std::string store_page_ios; // the rating page that rate-us opens on iOS
    std::string app_package_id; // this app's id on the other systems' store
    std::string privacy_ios, privacy_other;
    std::string terms_ios, terms_other;
    std::string sibling_package_id; // the promoted sibling app
    std::string sibling_store_link;
    std::string ipromo_placeholder_link; // the in-house banner's link when the service gives none
    std::string developer_page_ios, developer_page_other; // the maker's other games (parents' corner)
};

ServiceSettings& service_settings();
// Takes the members of the same names from a JSON object; a member of the wrong kind is refused
// with a debug line naming the member (never its value). False when anything was refused.
bool service_settings_apply(const nlohmann::json& obj);
// The settings file; a missing file is no error, a broken one gives a debug line.
bool service_settings_load(const std::string& path);
// Whether an ad app key has the expected form.
bool ad_key_valid(const std::string& key);
