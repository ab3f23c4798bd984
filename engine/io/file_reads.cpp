/*
 * Collects paths in a mutex-guarded set, which removes repeats and sorts them.
 */
#include "engine/io/file_reads.h"

#include <atomic>
#include <mutex>
#include <set>

namespace {
std::atomic<bool> recording{false};
std::mutex mu;
std::set<std::string>& noted() {
    // Never freed, so it stays usable while other statics are being destroyed.
    static auto* s = new std::set<std::string>;
    return *s;
}
} // namespace

void file_reads_record(bool on) {
    std::lock_guard<std::mutex> lock(mu);
    noted().clear();
    recording = on;
}

void file_read_note(const std::string &abs_path) {
    // Costs one atomic read and no lock while recording is off.
    if (!recording) return;
    std::lock_guard<std::mutex> lock(mu);
    noted().insert(abs_path);
}

std::vector<std::string> file_reads() {
    std::lock_guard<std::mutex> lock(mu);
    return {noted().begin(), noted().end()};
}
