#pragma once
#include <string>
#include <vector>

// The plain debug print; every line is also kept so tests can read it.
void show_debug_message(const std::string& s);
const std::vector<std::string>& debug_lines();
void debug_lines_clear();
// Whether lines are also written to stderr (on by default; long soak runs report them themselves).
void debug_set_echo(bool on);
// While set, this thread's lines go to `into` instead (nullptr ends it): a background job's lines
// are shown later by the thread that queued it, since the kept lines belong to that thread.
void debug_capture_this_thread(std::vector<std::string>* into);
