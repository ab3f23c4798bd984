#pragma once
// Writes the stand-in pack into an out dir: every entry's file, the pack folders under
// "packs/" with their "packs/index.json", and a stamp that lets a rebuild skip unchanged files
// and remove the ones no entry writes any more.
#include <filesystem>
#include <ostream>

#include "tools/standin/standin_data.h"

namespace standin {

struct BuildReport {
    int written = 0, unchanged = 0, removed = 0;
    bool font = false; // labels were written
};

// Throws std::runtime_error when a file cannot be written.
BuildReport build_standin(const StandinData& data, const std::filesystem::path& out_dir, std::ostream& log);

// Name of the stamp file in the out dir.
inline constexpr const char* kStampFile = ".standin_stamp.json";

} // namespace standin
