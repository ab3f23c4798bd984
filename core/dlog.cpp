/*
 * Turns JSON values into log text and hands each finished line to show_debug_message; both
 * printers go through value_to_text.
 */
#include "core/dlog.h"

#include <cmath>
#include <cstdio>

#include "engine/io/debug.h"

std::string value_to_text(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "undefined";
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Below 1e15 the cast is exact, so 3.0 gives "3"; 2.5, infinities and NaN go on to %.10g.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return std::to_string((long long)d);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.10g", d);
        return buf;
    }
    return v.dump();
}

void dlog_line(const nlohmann::json& v) { show_debug_message(value_to_text(v)); }

void ssd(const nlohmann::json& message, int level) {
    std::string line;
    for (int i = 0; i < level; ++i)
        line += "====";
    show_debug_message(line + " " + value_to_text(message));
}
