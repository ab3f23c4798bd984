/*
 * Works out region numbers, picture order, bar values and colour parts from the arguments alone.
 * No function keeps state between calls. The canvas indexes its arrays with the region number, so
 * that must stay either -1 or below coloring_regions.
 */
#include "games/coloring/coloring_tables.h"

#include <cmath>

const std::array<int, 20> coloring_palette = {
    12333924, 16742337, 13931007, 7542742,  3490034, 2194684, 62207,    8579578, 90377,    2995737,
    6421364,  15369056, 12172307, 16707228, 3228555, 5807046, 13824252, 2039583, 11380127, 15458277};

int coloring_region_of(const std::string& slot) {
    if (slot.compare(0, 4, "slot") != 0) return -1;
    std::string rest = slot.substr(4);
    // "slot_12_a" and "slot12_a" both give 12: one leading underscore is dropped, then the rest is
    // cut at the next one.
    if (!rest.empty() && rest[0] == '_') rest.erase(0, 1);
    rest = rest.substr(0, rest.find('_'));
    std::string digits;
    for (char c : rest)
        if (c >= '0' && c <= '9') digits += c;
    // A long run of digits is no region either; stop before it could overflow.
    if (digits.empty() || digits.size() > 3) return -1;
    const int n = std::stoi(digits);
    return n < coloring_regions ? n : -1;
}

bool coloring_hint_slot(const std::string& slot, int region) {
    return slot.substr(0, slot.find('_')) == "slot" + std::to_string(region);
}

int coloring_next_picture(const std::vector<int>& lst, int current, const std::function<bool(int)>& started) {
    const int n = static_cast<int>(lst.size());
    if (n == 0) return current;
    // A current picture that is not in the list counts as the first entry.
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (lst[i] == current) at = i;
    std::vector<bool> done(n);
    bool all = true;
    for (int i = 0; i < n; ++i) {
        done[i] = started(lst[i]);
        all = all && done[i];
    }
    if (all) return lst[(at + 1) % n];
    for (int step = 1; step <= n; ++step) {
        const int i = (at + step) % n;
        if (!done[i]) return lst[i];
    }
    return current;
}

double coloring_bar_value(int coloured, int total) {
    if (total <= 0) return 0;
    const double r = static_cast<double>(coloured) / total;
    // Half coloured gives 0.45 + 0 + 0.04 = 0.49; the floor term adds its 0.06 only once the
    // picture is full.
    return 0.9 * r + 0.06 * std::floor(r) + 0.04 * std::ceil(r);
}

std::array<float, 3> norm_rgb_col(int col) {
    return {(col & 255) / 255.f, ((col >> 8) & 255) / 255.f, ((col >> 16) & 255) / 255.f};
}
