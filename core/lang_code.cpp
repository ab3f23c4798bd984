/*
 * Judges a language code by its shape alone, scanning letters from the left and then an optional
 * region; it consults no list of known languages.
 */
#include "core/lang_code.h"

namespace {
bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool alnum(char c) { return lower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
} // namespace

bool lang_code_valid(const std::string& code) {
    if (code == "XX") return true;
    size_t n = 0;
    while (n < code.size() && lower(code[n]))
        ++n;
    if (n < 2 || n > 3) return false;
    if (n == code.size()) return true;
    if (code[n] != '-' && code[n] != '_') return false;
    // For "zh_TW" n is 2, so the region has 5 - 2 - 1 = 2 characters; a bare "pt-" leaves 0 and
    // fails.
    size_t region = code.size() - n - 1;
    if (region < 2 || region > 4) return false;
    for (size_t i = n + 1; i < code.size(); ++i)
        if (!alnum(code[i])) return false;
    return true;
}
