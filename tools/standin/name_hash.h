#pragma once
// Stable numbers from names: the stand-in colour and tone of a file follow from its path, so a
// rebuild gives the same pack and neighbouring files look and sound apart.
#include <cstdint>
#include <string>

namespace standin {

uint64_t fnv1a64(const std::string& bytes, uint64_t seed = 14695981039346656037ull);
std::string hex64(uint64_t v);

// A soft, fairly light colour, 0xRRGGBB.
uint32_t name_colour(const std::string& name);
// A tone between 220 and 660 Hz.
double name_tone_hz(const std::string& name);

} // namespace standin
