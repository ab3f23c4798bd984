#pragma once
// The two analytics senders every part of the game reports through.
#include <string>
#include <vector>

#include "engine/io/json.h"

// App metrics: an event name and up to four further values (text, number or boolean), nested in
// order, each the key of the next and the last one the leaf. No result.
void metrica_send_values(const std::string& name, const std::vector<nlohmann::json>& values);
template <class... V> void metrica_send(const std::string& name, const V&... values) {
    static_assert(sizeof...(V) <= 4, "an analytics event takes at most four further values");
    metrica_send_values(name, {nlohmann::json(values)...});
}

// Event analytics: a name, alone or with one text of comma-separated key, value pairs.
void event_analytics(const std::string& name, const std::string& pairs = "");
