/*
 * Turns both kinds of event into a record with JSON parameters, stores it and then passes it to
 * the derived class's deliver. The queries sent and count search the stored records, so they work
 * the same whatever deliver does.
 */
#include "engine/platform/analytics_service.h"

#include <cmath>

#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/json_util.h"
#include "engine/platform/split_text.h"

namespace {
// The number 3.0 becomes "3" and 2.5 stays "2.5". The 1e15 limit keeps the cast to long long
// exact.
std::string key_text(const nlohmann::json &v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return std::to_string(static_cast<long long>(d));
        return v.dump();
    }
    return v.dump();
}

// Extra members in params are ignored. A null member in subset asks only that the key is there,
// whatever its value.
bool holds(const nlohmann::json &params, const nlohmann::json &subset) {
    if (subset.is_null()) return true;
    if (subset.is_object()) {
        if (!params.is_object()) return false;
        for (auto it = subset.begin(); it != subset.end(); ++it) {
            auto p = params.find(it.key());
            if (p == params.end() || !holds(*p, it.value())) return false;
        }
        return true;
    }
    if (subset.is_number() && params.is_number()) return subset.get<double>() == params.get<double>();
    return subset == params;
}
} // namespace

void AnalyticsService::metrics_init() { metrics_ready_ = true; }

nlohmann::json AnalyticsService::nest(const std::vector<nlohmann::json> &values) {
    if (values.empty()) return nullptr;
    nlohmann::json leaf = values.back();
    // Wraps from the inside out, starting at the last but one: "a", 2, "c" gives {"2":"c"}, then
    // {"a":{"2":"c"}}.
    for (size_t i = values.size() - 1; i-- > 0;)
        leaf = nlohmann::json{{key_text(values[i]), leaf}};
    return leaf;
}

nlohmann::json AnalyticsService::parse_pairs(const std::string &pairs) {
    if (pairs.empty()) return nullptr;
    const std::vector<std::string> parts = platform_internal::split_text(pairs, ',');
    nlohmann::json obj = nlohmann::json::object();
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        obj[parts[i]] = parts[i + 1];
    // A last key without a value is kept, so "a,1,b" gives two members. A repeated key takes its
    // later value.
    if (parts.size() % 2) obj[parts.back()] = "";
    return obj;
}

void AnalyticsService::metrics_event(const std::string &name, const std::vector<nlohmann::json> &values) {
    if (!metrics_ready_) show_debug_message("analytics: \"" + name + "\" sent before app metrics started");
    if (values.size() > 4) show_debug_message("analytics: \"" + name + "\" has more than four values");
    records_.push_back({"metrics", name, nest(values)});
    // deliver gets a reference into records_, so it must not add or clear records while using it.
    deliver(records_.back());
}

void AnalyticsService::event(const std::string &name, const std::string &pairs) {
    records_.push_back({"event", name, parse_pairs(pairs)});
    deliver(records_.back());
}

bool AnalyticsService::sent(const std::string &name, const nlohmann::json &subset) const {
    return count(name, subset) > 0;
}

int AnalyticsService::count(const std::string &name, const nlohmann::json &subset) const {
    int n = 0;
    for (const auto &r : records_)
        if (r.name == name && holds(r.params, subset)) ++n;
    return n;
}

void DesktopAnalytics::deliver(const AnalyticsRecord &r) {
    nlohmann::json line = {{"kind", r.kind}, {"name", r.name}, {"params", r.params}};
    file_text_append("analytics.jsonl", json_dump_safe(line) + "\n");
}
