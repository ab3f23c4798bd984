/*
 * Formats the promotion's countdown, picks its picture language and reaches the sibling app
 * through the settings.
 */
#include "services/promo_rules.h"

#include <cmath>

#include "engine/platform/platform.h"
#include "services/open_link.h"
#include "services/service_settings.h"

std::string string_pad_left(const std::string& value, int length, const std::string& pad) {
    std::string out = value;
    if (pad.empty()) return out;
    // The pad goes on whole, so a longer one can overshoot: "7" to length 4 with "ab" becomes
    // "abab7".
    while (static_cast<int>(out.size()) < length)
        out = pad + out;
    return out;
}

std::string string_pad_left(double value, int length, const std::string& pad) {
    const double whole = std::trunc(value);
    // A whole number loses its decimals, 7.0 giving "7", while 2.5 gives "2.500000".
    std::string text = whole == value ? std::to_string(static_cast<long long>(whole)) : std::to_string(value);
    return string_pad_left(text, length, pad);
}

std::string promo_countdown_text(double seconds_left) {
    // The frame clock's sum of 1/60 steps lands a hair off the whole second it means.
    const double t = std::max(0.0, seconds_left) + 1e-6;
    // Hours are dropped: 3725 seconds leave 125, shown as "02:05".
    const double minutes = std::floor(std::fmod(t, 3600) / 60);
    const double seconds = std::floor(std::fmod(t, 60));
    return string_pad_left(minutes, 2, "0") + ":" + string_pad_left(seconds, 2, "0");
}

std::string promo_get_free_code(const std::string& lang) {
    return lang == "it" || lang == "pl" ? "id" : lang;
}

bool sibling_app_installed() {
    return platform().device().app_installed(service_settings().sibling_package_id);
}

void sibling_store_open() { open_link(service_settings().sibling_store_link); }
