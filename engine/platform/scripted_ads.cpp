/*
 * Runs the base service's init before logging the call, and counts logged calls by exact name.
 */
#include "engine/platform/scripted_ads.h"

#include <algorithm>

void ScriptedAds::init(const std::string &app_key, int flag) {
    AdService::init(app_key, flag);
    calls_.push_back("init");
}

int ScriptedAds::count(const std::string &call) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}
