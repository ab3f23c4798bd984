#pragma once
// Opens a link from the settings on the device; an address left empty opens nothing.
#include <string>

void open_link(const std::string& url);
