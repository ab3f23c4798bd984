// The platformer's progress read from a damaged "healplatf.sav": every value lands in its range,
// the next save writes it whole, and reading that back gives the same progress.
#include <cmath>
#include <cstdlib>

#include "core/whole_file.h"
#include "fuzz/fuzz_support.h"
#include "games/platformer/platf_progress.h"

namespace {
// NaN fails the floor test because it equals nothing, and an infinity, which equals its own floor,
// fails the bounds. So 3.5, 1000 and NaN are all refused for 0 to 999.
bool whole_in(double v, double lo, double hi) { return std::floor(v) == v && v >= lo && v <= hi; }

void check_ranges() {
    const PlatfProgress& p = platf();
    // The limit of platf_stats[0] moves with platf_stats[2]: at 3 it may be up to 60, fractions
    // included, but not 0.
    const bool ok = whole_in(p.platf_stage, 0, 999) && whole_in(p.platf_lvl, 0, 9) && p.platf_pskill > 0 &&
                    p.platf_pskill <= 2 && whole_in(p.platf_stats[1], 0, 2) &&
                    whole_in(p.platf_stats[2], 1, 999) && whole_in(p.platf_stats[3], 1, 999) &&
                    whole_in(p.platf_stats[4], 1, 999) && whole_in(p.platf_stats[5], 1, 999) &&
                    p.platf_stats[0] > 0 && p.platf_stats[0] <= 20 * p.platf_stats[2] &&
                    whole_in(p.drone_setting[0], 0, 2) && p.drone_setting[1] >= 0 &&
                    std::isfinite(p.drone_setting[1]) && whole_in(p.drone_setting[2], 1, 999) &&
                    whole_in(p.stage, 0, 999);
    if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = fuzz_dir();
    fuzz_write(dir + "/" + platf_save_file, data, size);
    // Inputs run one after another in one process, so the reset keeps the last input's progress
    // out of this result.
    platf_reset();
    load_progr(true);
    check_ranges();
    const std::string first = progress_line();
    save_progr();
    if (read_file(platf_save_file) != first) std::abort();
    // Without a second reset, a load that changed nothing would still match the values left in
    // memory.
    platf_reset();
    load_progr(true);
    if (progress_line() != first) std::abort();
    return 0;
}
