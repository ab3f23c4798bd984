#pragma once
// The desktop build's platform answers, from a small JSON settings file plus overrides (the
// command line). Every field has a default with which the game starts and plays.
#include <string>
#include <vector>

#include "engine/io/json.h"

#include "engine/platform/device_service.h"
#include "engine/platform/promo_service.h"

struct PlatformSettings {
    OS os = OS::Android;
    std::string device_lang = "en";
    bool online = true;
    std::vector<std::string> installed_apps;
    double display_scale = 1;
    double display_dpi_x = 160, display_dpi_y = 160;

    nlohmann::json remote_values = nlohmann::json::object(); // what a fetch brings
    bool remote_fetch_ok = true;
    int remote_delay_frames = 30;

    std::string pack_server; // the folder that stands in for the pack server
    int pack_kb_per_frame = 256;

    std::string ad_key_ios; // the ad service's app keys: settings, never in the code
    std::string ad_key_other;
    bool ad_banner_fill = true;
    bool ad_inter_fill = true;
    int ad_banner_w = 320; // device pixels
    int ad_banner_h = 50;
    int ad_delay_frames = 30;
    bool ad_age_gate = false; // the consent platform asks for the age gate
    nlohmann::json ad_consent = "obtained";

    PromoOffer promo; // the in-house promotion's promo: none unless the file gives one
    int promo_delay_frames = 30;

    std::string update_answer = "Flexible_close"; // "" for none
    int update_delay_frames = 30;
};

// Applies the members of a JSON object (same names as the fields, "os" as "android" | "ios" |
// "windows"). A member of the wrong kind keeps the field's value and writes a debug line; false
// when anything was refused. Relative "pack_server" paths are taken from base_dir when given.
bool platform_settings_apply(PlatformSettings &s, const nlohmann::json &obj,
                             const std::string &base_dir = "");

// The defaults with a settings file over them. A missing file is no error; a broken one gives a
// debug line and the defaults.
PlatformSettings load_platform_settings(const std::string &path);
