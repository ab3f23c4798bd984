#include "core/ranges.h"

#include <cmath>

#include "core/dlog.h"
#include "engine/io/debug.h"

double lecf(double a, double b, double v) {
    if (v < a) return 0;
    if (v > b) return 1;
    if (a == b) {
        // Equal bounds: v is both ends; "from a on" gives 1, as with a > b.
        show_debug_message("lecf: equal bounds " + value_to_text(a) + ", giving 1");
        return 1;
    }
    return (v - a) / (b - a);
}

double wrap(double value, double max) {
    double m = max + 1;
    if (m == 0) {
        show_debug_message("wrap: max of -1 has an empty range, giving 0");
        return 0;
    }
    double r = std::fmod(value, m);
    if (r < 0) r += m;
    if (r >= m) r -= m; // a tiny negative remainder rounds up to m itself
    return r;
}
