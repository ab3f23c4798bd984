/*
 * Reads building and stage from the user record as doubles, then converts them to whole numbers or
 * compares them directly.
 */
#include "trains/station_building/station_record.h"

#include <cmath>

#include "core/global.h"
#include "core/user_data.h"

namespace {
// The record's pair, or a new record's when none is made yet.
void raw(double& building, double& stage) {
    if (global.ud) {
        building = global.ud->curr_building;
        stage = global.ud->curr_stage;
        return;
    }
    // The temporary record only lends its defaults; global.ud stays unset.
    user_data fresh;
    building = fresh.curr_building;
    stage = fresh.curr_stage;
}
} // namespace

int whole_or_minus_one(double v) {
    // 2.5 and NaN give -1, but a negative whole number such as -5 passes through. The 1e9 limit
    // keeps the cast within int.
    if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e9) return -1;
    return static_cast<int>(v);
}

int record_building() {
    double b, s;
    raw(b, s);
    return whole_or_minus_one(b);
}

int record_stage() {
    double b, s;
    raw(b, s);
    return whole_or_minus_one(s);
}

bool ckstage(int building, int stage) {
    double b, s;
    raw(b, s);
    // Compared as doubles, so a recorded 2.5 matches no stage, not even -1.
    return b == building && s == stage;
}
