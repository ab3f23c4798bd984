// Input recordings, damaged: a replay reads them before anything runs. What is read writes back
// and reads again the same, and its end checks agree with themselves.
#include <cstdlib>

#include "app/record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Recording r;
    std::string err;
    if (!recording_parse(fuzz_text(data, size), r, err)) {
        if (err.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    Recording again;
    if (!recording_parse(recording_text(r), again, err)) std::abort();
    if (again.header != r.header || again.end != r.end || again.checks != r.checks ||
        again.frames.size() != r.frames.size())
        std::abort();
    if (!record_checks_compare(r.checks, r.checks).empty()) std::abort();
    (void)record_checks_compare(r.checks, r.header);
    return 0;
}
