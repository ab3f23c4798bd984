#pragma once
// The ship cabin's hint calls. The cabin's controller lends what resetting and setting its hint
// timer means (it lives with the island games); unset, the calls only remove hands.
#include <functional>

struct CabinHelpHooks {
    std::function<void()> reset; // turn off the hint timer and start the idle time again
    std::function<void()> set;   // arm the hint timer
};
CabinHelpHooks& cabin_help_hooks();

// A hand that points at `to` (tapping it), or drags from `from` to `to`, again and again until
// it is removed. Both return 0.
int scr_show_help_self(int to);
int scr_show_help_from(int to, int from);
// In the cabin: resets its hint timer; elsewhere writes an error line. Then removes every hand.
int scr_reset_help();
int scr_set_help();
