#pragma once
// The two debug prints of the shared toolbox.
#include <string>

#include "engine/io/json.h"

// A value as the debug log shows it: texts as they are, whole numbers without a fraction.
std::string value_to_text(const nlohmann::json& v);
void dlog_line(const nlohmann::json& v);

// Each value on a line of its own; nothing for no value.
template <class... V> void dlog(const V&... values) { (dlog_line(nlohmann::json(values)), ...); }

// "====" level times, a blank, then the message.
void ssd(const nlohmann::json& message, int level = 1);
