#pragma once
// UTF-8 to code points and back; a broken byte reads as U+FFFD.
#include <string>

namespace gfx_internal {
std::u32string utf8_decode(const std::string& s);
std::string utf8_encode(const std::u32string& s);
} // namespace gfx_internal
