/*
 * Converts between UTF-8 bytes and code points, so that text code can work on whole characters.
 * Decoding never fails: bytes that do not form a sequence turn into U+FFFD and reading goes on.
 */
#include "engine/gfx/utf8.h"

namespace gfx_internal {
std::u32string utf8_decode(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length; 0 marks a byte that cannot start one, such as
        // a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((n >> 6) != 2) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Skips only the first byte, so a valid character right after the damage survives: E2
            // 82 41 reads as two U+FFFD and "A".
            ++i;
            continue;
        }
        out += cp;
        i += size_t(len);
    }
    return out;
}

std::string utf8_encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Two bytes hold 11 bits: U+00E9 becomes C3 A9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}
} // namespace gfx_internal
