#pragma once
#include <string>

// A file of the photo stage's folder.
std::string photo_file(const std::string& name);
