#pragma once
// Whole-file writes through a temporary file beside the target, renamed over it at the end, so an
// interrupted build never leaves half a file under a game file's name.
#include <filesystem>
#include <string>

namespace standin {

// Makes the parent folders and returns the temporary path to write to. Throws std::runtime_error.
std::filesystem::path prepare_part(const std::filesystem::path& path);
// Renames the temporary file over the target. Throws std::runtime_error.
void commit_part(const std::filesystem::path& part, const std::filesystem::path& path);

void write_file_atomic(const std::filesystem::path& path, const std::string& bytes);

} // namespace standin
