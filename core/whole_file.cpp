/*
 * Reads and replaces save files as text; failures leave a debug line and reach no caller as an
 * error.
 */
#include "core/whole_file.h"

#include "core/dlog.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"

std::string read_file(const std::string& path, const std::string& def) {
    // A missing file is an ordinary case and gives the default without a debug line.
    if (!file_exists(path)) return def;
    std::string line;
    if (!file_text_read_first_line(path, line)) {
        show_debug_message("read_file: cannot read " + path);
        return def;
    }
    return line;
}

void write_file(const std::string& path) { write_file(path, " "); }

void write_file(const std::string& path, const nlohmann::json& value) {
    if (!file_text_write_all(path, value_to_text(value)))
        show_debug_message("write_file: cannot write " + path);
}
