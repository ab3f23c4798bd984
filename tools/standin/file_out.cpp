/*
 * Writes under a temporary name and renames the result over the target once it is complete.
 * prepare_part and commit_part can enclose a writer of another kind, which must have closed its
 * file before the commit; write_file_atomic does both steps for bytes in memory.
 */
#include "tools/standin/file_out.h"

#include <fstream>
#include <stdexcept>

namespace standin {

namespace fs = std::filesystem;

fs::path prepare_part(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        throw std::runtime_error("cannot make folder " + path.parent_path().string() + ": " + ec.message());
    return fs::path(path.string() + ".part");
}

void commit_part(const fs::path& part, const fs::path& path) {
    std::error_code ec;
    fs::rename(part, path, ec);
    if (ec) {
        // The message is saved first because fs::remove overwrites ec.
        std::string why = ec.message();
        fs::remove(part, ec);
        throw std::runtime_error("cannot write " + path.string() + ": " + why);
    }
}

void write_file_atomic(const fs::path& path, const std::string& bytes) {
    fs::path part = prepare_part(path);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test makes an error in the final flush count as well, and a failed
        // open also shows here.
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(part, ec);
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    commit_part(part, path);
}

} // namespace standin
