/*
 * Resolves game paths to absolute ones and does the file work on those, reporting failure through
 * return values. Replacing a file goes through file_write_atomic_abs, either at once or as a job
 * for the background writer. The jobs use the same _abs functions as direct callers, so
 * io_writes_wait is also reached from inside a job and has to return there.
 */
#include "engine/io/file_text.h"
#include "engine/io/file_reads.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/io/write_behind.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
// Read by the background writer too.
std::atomic<bool> &fail_before_rename() {
    static std::atomic<bool> f{false};
    return f;
}

// A bare file name has no parent and counts as success, as does a folder that already exists.
bool make_parent(const std::string &abs) {
    fs::path parent = fs::path(abs).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    return !ec;
}
} // namespace

void io_fail_before_rename_for_test(bool on) { fail_before_rename() = on; }

bool file_write_atomic_abs(const std::string &abs, const std::string &text) {
    io_writes_wait();
    if (!make_parent(abs)) {
        show_debug_message("io: cannot make the folder of " + abs);
        return false;
    }
    // The temporary file sits beside its target, so the rename stays within one file system. Two
    // writes to the same path share this name and must not overlap.
    std::string tmp = abs + ".tmp";
    FILE *f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        show_debug_message("io: cannot write " + tmp);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The call stands before "&& ok" here and below so that it runs even after a failure;
    // otherwise the file could stay open.
    ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
    // fflush only hands the data to the system. Syncing before the rename keeps the new name from
    // pointing at data that has not reached the disk.
    ok = ::fsync(fileno(f)) == 0 && ok;
#endif
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        show_debug_message("io: write failed: " + tmp);
        std::remove(tmp.c_str());
        return false;
    }
    if (fail_before_rename()) return false;
    std::error_code ec;
    fs::rename(tmp, abs, ec);
    if (ec) {
        show_debug_message("io: cannot replace " + abs + ": " + ec.message());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool file_text_read_all(const std::string &path, std::string &out) {
    io_writes_wait();
    std::string abs;
    if (!save_path(path, abs)) return false;
    std::error_code ec;
    if (!fs::is_regular_file(abs, ec)) return false;
    std::ifstream in(abs, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Only a read error counts. An empty file sets the fail state on ss, not on in, and succeeds
    // with empty text.
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

// Reads the whole file, then cuts: "ab\r\ncd" becomes "ab\r" and then "ab". Without a line break
// the whole text is the line.
bool file_text_read_first_line(const std::string &path, std::string &out) {
    std::string all;
    if (!file_text_read_all(path, all)) return false;
    size_t nl = all.find('\n');
    if (nl != std::string::npos) all.resize(nl);
    if (!all.empty() && all.back() == '\r') all.pop_back();
    out = all;
    return true;
}

bool file_text_write_all(const std::string &path, const std::string &text) {
    std::string abs;
    if (!save_path(path, abs)) return false;
    return file_write_atomic_abs(abs, text);
}

void file_text_write_all_later(const std::string &path, const std::string &text,
                               std::function<void(bool ok)> done) {
    std::string abs;
    // A refused path calls done right here, before this function returns.
    if (!save_path(path, abs)) {
        if (done) done(false);
        return;
    }
    // The job holds copies, since the caller's strings may be gone when it runs.
    io_write_behind([abs, text] { return file_write_atomic_abs(abs, text); }, std::move(done));
}

// The path is noted even when the open then fails.
bool file_read_all_abs(const std::string &abs, std::string &out) {
    file_read_note(abs);
    std::ifstream in(abs, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Adds to the file in place, without a temporary file; a missing file is created.
bool file_text_append(const std::string &path, const std::string &text) {
    std::string abs;
    io_writes_wait();
    if (!save_path(path, abs) || !make_parent(abs)) return false;
    FILE *f = std::fopen(abs.c_str(), "ab");
    if (!f) {
        show_debug_message("io: cannot append to " + abs);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool file_exists(const std::string &path) {
    io_writes_wait();
    std::string abs;
    std::error_code ec;
    return save_path(path, abs) && fs::is_regular_file(abs, ec);
}

bool file_delete(const std::string &path) {
    io_writes_wait();
    std::string abs;
    std::error_code ec;
    // Folders are refused first, because fs::remove would delete an empty one.
    if (!save_path(path, abs) || !fs::is_regular_file(abs, ec)) return false;
    return fs::remove(abs, ec) && !ec;
}

bool file_rename(const std::string &from, const std::string &to) {
    std::string a, b;
    if (!save_path(from, a) || !save_path(to, b)) return false;
    return file_rename_abs(a, b);
}

// The target's missing folders are made, but only once the source is known to exist.
bool file_rename_abs(const std::string &a, const std::string &b) {
    io_writes_wait();
    std::error_code ec;
    if (!fs::exists(a, ec) || !make_parent(b)) return false;
    fs::rename(a, b, ec);
    return !ec;
}

bool directory_create(const std::string &path) {
    std::string abs;
    return save_path(path, abs) && directory_create_abs(abs);
}

bool directory_create_abs(const std::string &abs) {
    io_writes_wait();
    std::error_code ec;
    fs::create_directories(abs, ec);
    // Judged by the end state: an existing folder is a success, a file in its place is not.
    return fs::is_directory(abs, ec);
}

void directory_create_later(const std::string &path) {
    std::string abs;
    if (save_path(path, abs)) io_write_behind([abs] { return directory_create_abs(abs); });
}

bool directory_exists(const std::string &path) {
    io_writes_wait();
    std::string abs;
    std::error_code ec;
    return save_path(path, abs) && fs::is_directory(abs, ec);
}

std::vector<DirEntry> directory_list(const std::string &path) {
    io_writes_wait();
    std::vector<DirEntry> out;
    std::string abs;
    if (!save_path(path, abs)) return out;
    std::error_code ec;
    // The error_code forms do not throw; a missing folder or a failed step ends the loop with what
    // was gathered so far.
    for (fs::directory_iterator it(abs, ec), end; !ec && it != end; it.increment(ec))
        out.push_back({it->path().filename().string(), it->is_directory(ec)});
    // Directory iteration has no defined order. Names compare by character code, so "B" comes
    // before "a".
    std::sort(out.begin(), out.end(), [](const DirEntry &a, const DirEntry &b) { return a.name < b.name; });
    return out;
}
