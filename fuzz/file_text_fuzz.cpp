// Whole-file text and INI files from the save area: any bytes read without harm, and what is
// read of an INI file writes and reads back the same.
#include <cstdlib>

#include "core/whole_file.h"
#include "engine/io/file_text.h"
#include "engine/io/ini_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = fuzz_dir();
    const std::string text = fuzz_text(data, size);
    fuzz_write(dir + "/t.sav", data, size);
    std::string all, line;
    if (!file_text_read_all("t.sav", all) || all != text) std::abort();
    if (!file_text_read_first_line("t.sav", line) || line.size() > text.size()) std::abort();
    (void)read_file("t.sav", "def");
    // The game's own save files go back as one value.
    write_file("t2.sav", nlohmann::json(line));
    if (read_file("t2.sav") != line.substr(0, line.find('\r'))) {
        // A carriage return ends the first line when read back; anything else must survive.
        if (line.find('\r') == std::string::npos && line.find('\n') == std::string::npos) std::abort();
    }

    fuzz_write(dir + "/t.ini", data, size);
    ini_open("t.ini");
    const std::string v = ini_read_string("settings", "lang", "none");
    const double r = ini_read_real("settings", "run", -7);
    (void)ini_section_exists("settings");
    ini_write_string("fuzz", "k", "v");
    ini_close();
    ini_open("t.ini");
    if (ini_read_string("fuzz", "k", "") != "v") std::abort();
    if (ini_read_string("settings", "lang", "none") != v) std::abort();
    const double r2 = ini_read_real("settings", "run", -7);
    if (r == r && r2 != r) std::abort();
    ini_close();
    return 0;
}
