#pragma once
// The device's language code, with the old codes some systems still report made current.
#include <string>

// "in" comes back as "id" and "iw" as "he"; every other code unchanged.
std::string get_lang();
