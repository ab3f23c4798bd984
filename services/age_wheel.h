#pragma once
// The year wheel's motion: rows 80 pixels apart, a run that slows by 2 pixels a frame, and the
// snap that makes every run end on a row.
#include <string>

namespace age_wheel {
constexpr double space = 80;    // row pitch
constexpr int placeholder = 13; // the "----" row of the first choice
constexpr double max_fling = 90;

// The birth year a row shows, or -1 for the placeholder.
int row_year(int row, bool first_choose, int current_year);
// The row nearest an offset.
int row_at(double offset);

// One frame of the free run: the speed loses 2 and the wheel moves by what is left; at an end
// the offset is clamped and the speed drops to 1 with its sign.
void run_step(double& offset, double& scr_spd, double max_offset);
// Jumps the wheel by the remainder so that a run of (D, T) lands on a row, and sets that run.
void snap(double& offset, double& scr_spd, double D, double T);
// The release after a drag: the fling, limited to 90 pixels a frame, then the snap.
void release_drag(double& offset, double& scr_spd);
// The release after a tap shift pixels from the centre: the run to the tapped row.
void release_tap(double& offset, double& scr_spd, double shift);
} // namespace age_wheel

int current_year();

// The gate's texts in a language (the English column for any other code).
struct AgeGateTexts {
    const char *explanation, *confirm, *privacy, *title, *ok, *cancel;
};
const AgeGateTexts& age_gate_texts(const std::string& lang);
