#pragma once
// The update map ("upd.map"): how often the flexible update prompt was closed and when.
#include <string>

#include "engine/io/saved_map.h"

// 12 June 2001, 10:49:15: "never shown".
double upd_default_show_flex();
void upd_map_defaults(SavedMap& m);
// Records an answer of the update prompt in the global update map ("Immediate_close",
// "Flexible_close", "Last_ver"); false for any other answer.
bool upd_record_answer(const std::string& event);
