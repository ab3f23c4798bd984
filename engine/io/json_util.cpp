#include "engine/io/json_util.h"

#include <nlohmann/json.hpp>

nlohmann::json json_parse_safe(const std::string &text, bool &ok) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    ok = !j.is_discarded();
    if (!ok) return nullptr;
    return j;
}

std::string json_dump_safe(const nlohmann::json &j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
