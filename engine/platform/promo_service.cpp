/*
 * Reads promos out of JSON and reports initialisation through the platform's async queue. The base
 * service answers within init(), while DesktopPromo only starts a countdown there and answers from
 * tick(), so it has to be ticked.
 */
#include "engine/platform/promo_service.h"

#include "engine/io/debug.h"
#include "engine/platform/platform.h"

void PromoService::init() { answer_init(); }

void PromoService::answer_init() {
    init_ = true;
    platform_async_push({{"id", "ipromo"}, {"event", "init"}});
}

bool PromoService::offer_from_json(const nlohmann::json& j, PromoOffer& out) {
    // A JSON null counts as no promo and is accepted with out left untouched; other non-objects
    // are refused.
    if (!j.is_object()) return j.is_null();
    bool ok = true;
    auto text = [&](const char* key, std::string& v) {
        if (!j.contains(key)) return;
        if (j[key].is_string())
            v = j[key].get<std::string>();
        else
            ok = false;
    };
    auto seconds = [&](const char* key, double& v) {
        if (!j.contains(key)) return;
        if (j[key].is_number() && j[key].get<double>() >= 0 && j[key].get<double>() <= 3600)
            v = j[key].get<double>();
        else
            ok = false;
    };
    text("name", out.name);
    text("link", out.link);
    text("image", out.image);
    seconds("life", out.life);
    seconds("pause", out.pause);
    if (j.contains("ad")) {
        if (j["ad"].is_boolean())
            out.is_ad = j["ad"].get<bool>();
        else
            ok = false;
    }
    if (out.name.empty()) out.name = "empty_promo";
    return ok;
}

DesktopPromo::DesktopPromo(const PromoOffer& offer, int delay_frames) : delay_(delay_frames) {
    offer_ = offer;
}

void DesktopPromo::init() { left_ = delay_; }

void DesktopPromo::tick() {
    if (left_ < 0) return;
    // The post-decrement leaves -1, the idle state: with a delay of 2, the third tick after init()
    // answers and later ones do nothing.
    if (left_-- == 0) answer_init();
}
