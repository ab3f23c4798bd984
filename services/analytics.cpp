/*
 * Passes both kinds of analytics event straight to the platform's analytics service, with names
 * and values unchanged and no result returned.
 */
#include "services/analytics.h"

#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"

void metrica_send_values(const std::string& name, const std::vector<nlohmann::json>& values) {
    platform().analytics().metrics_event(name, values);
}

void event_analytics(const std::string& name, const std::string& pairs) {
    platform().analytics().event(name, pairs);
}
