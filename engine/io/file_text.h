#pragma once
// Whole-file text and file operations in the save area. Paths are game paths (see save_area.h);
// a path that would leave the save area fails with a debug line. Each waits for the background
// writer's queued jobs first (write_behind.h), so it sees and changes files whole and in order.
#include <functional>
#include <string>
#include <vector>

// The whole file. False when it is missing or unreadable.
bool file_text_read_all(const std::string &path, std::string &out);
// The text up to the first line break, without it (a "\r" before it is dropped too).
bool file_text_read_first_line(const std::string &path, std::string &out);
// Replaces the file: the text goes to a temporary file that is renamed over the old one, so an
// interrupted write leaves the old file whole. Missing folders are made.
bool file_text_write_all(const std::string &path, const std::string &text);
// The same write done by the background writer: the path is resolved now, `done` gets the outcome
// on this thread a frame or more later, after the write's own debug lines.
void file_text_write_all_later(const std::string &path, const std::string &text,
                               std::function<void(bool ok)> done = {});
bool file_text_append(const std::string &path, const std::string &text);

bool file_exists(const std::string &path); // a regular file
bool file_delete(const std::string &path);
bool file_rename(const std::string &from, const std::string &to);

bool directory_create(const std::string &path); // with every missing parent
// The same done by the background writer, ahead of the writes queued after it.
void directory_create_later(const std::string &path);
bool directory_exists(const std::string &path);

struct DirEntry {
    std::string name;
    bool is_dir = false;
};
// Files and folders directly inside a folder, sorted by name; empty when it is missing.
std::vector<DirEntry> directory_list(const std::string &path);

// Same as file_text_write_all, but for an absolute path outside the game's paths (the platform's
// own files). Used by the save-area functions too.
bool file_write_atomic_abs(const std::string &abs_path, const std::string &text);
// file_rename and directory_create for absolute paths, for the background writer's jobs.
bool file_rename_abs(const std::string &from_abs, const std::string &to_abs);
bool directory_create_abs(const std::string &abs_path);
// The whole file at a path outside the game's paths (shaders, atlases, settings). False when it
// cannot be opened. It does not wait for the background writer, which writes none of these: a
// shader first used on the frame after a tap does not wait for the tap's save.
bool file_read_all_abs(const std::string &abs_path, std::string &out);

// Makes the following atomic writes stop just before their rename, as an interrupted save would
// (the temporary file stays, the old file is untouched, the write reports failure).
void io_fail_before_rename_for_test(bool on);
