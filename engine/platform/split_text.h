#pragma once
// The parts of a text between separators, empty ones kept: "" gives one empty part and "a,"
// gives "a" and "". The services' flat "key,value,..." texts are read with it.
#include <string>
#include <vector>

namespace platform_internal {
inline std::vector<std::string> split_text(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}
} // namespace platform_internal
