/*
 * Holds the banner and interstitial state shared by the ad services, and turns the outcomes a
 * derived service reports into async maps for the platform. Where an outcome changes a flag, the
 * flag is set before the answer is pushed.
 */
#include "engine/platform/ad_service.h"

#include "engine/io/json.h"

#include "engine/io/debug.h"
#include "engine/platform/platform.h"

void AdService::init(const std::string &app_key, int flag) {
    if (app_key.empty()) show_debug_message("ads: no app key set");
    key_ = app_key;
    initialised_ = true;
}

void AdService::banner_set_position(int h, int v) {
    pos_h_ = h;
    pos_v_ = v;
}

void AdService::banner_set_visible(bool visible) {
    if (!banner_ && visible) show_debug_message("ads: no banner to show");
    visible_ = visible;
}

void AdService::banner_remove() {
    banner_ = false;
    visible_ = false;
}

void AdService::answer(const char *type, const char *action, int sta) {
    platform_async_push({{"id", "ads"}, {"type", type}, {"action", action}, {"sta", sta}});
}

// A failed load leaves banner_ as it was, so a banner already there stays.
void AdService::banner_loaded(bool ok) {
    if (ok) banner_ = true;
    answer("banner", "load", ok ? 1 : 0);
}

void AdService::inter_load_answer(bool ok) {
    inter_loaded_ = ok;
    answer("inter", "load", ok ? 1 : 0);
}

void AdService::inter_closed() {
    inter_loaded_ = false;
    answer("inter", "close", 1);
}

void AdService::inter_show_failed() { answer("inter", "show", 0); }
