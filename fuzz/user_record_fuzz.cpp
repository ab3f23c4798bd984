// The train games' user record read from a damaged "userdata.json": whatever is read is kept
// whole by the next save and reads back the same.
#include <cstdlib>

#include "core/user_data.h"
#include "engine/io/json_util.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = fuzz_dir();
    fuzz_write(dir + "/" + user_data_file, data, size);
    user_data ud;
    ud.get_json();
    (void)ud.get_progress();
    (void)ud.get_finish_build(3);
    (void)ud.get_progress(-1e300);
    const std::string first = json_dump_safe(ud.to_json());
    ud.set_json();
    user_data again;
    again.get_json();
    if (json_dump_safe(again.to_json()) != first) std::abort();
    return 0;
}
