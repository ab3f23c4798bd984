/*
 * Stores debug lines and optionally echoes them; a thread with a capture list set bypasses both.
 */
#include "engine/io/debug.h"

#include <cstdio>

namespace {
std::vector<std::string>& lines() {
    static std::vector<std::string> l;
    return l;
}
bool& echo() {
    static bool e = true;
    return e;
}
thread_local std::vector<std::string>* captured = nullptr;
} // namespace

void debug_capture_this_thread(std::vector<std::string>* into) { captured = into; }

void show_debug_message(const std::string& s) {
    if (captured) {
        captured->push_back(s);
        return;
    }
    lines().push_back(s);
    if (lines().size() > 20000) lines().erase(lines().begin(), lines().begin() + 10000);
    if (echo()) std::fprintf(stderr, "%s\n", s.c_str());
}
const std::vector<std::string>& debug_lines() { return lines(); }
void debug_lines_clear() { lines().clear(); }
void debug_set_echo(bool on) { echo() = on; }
