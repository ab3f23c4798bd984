/*
 * Parses and prints JSON without throwing on bad text: a bracket scan bounds the nesting before
 * the parser runs, and failure comes back as a flag.
 */
#include "engine/io/json_util.h"

#include "engine/io/json.h"

bool json_depth_within(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i; // the escaped character cannot end the string
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[1]]" passes and "[[[" is refused at its third bracket.
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

nlohmann::json json_parse_safe(const std::string &text, bool &ok) {
    ok = json_depth_within(text);
    if (!ok) return nullptr;
    // The false turns exceptions off, so a syntax error gives a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    ok = !j.is_discarded();
    if (!ok) return nullptr;
    return j;
}

std::string json_dump_safe(const nlohmann::json &j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
