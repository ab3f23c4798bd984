#pragma once
// The two boosts the exit doors offer when a level is clear, and what taking one does.
#include <array>

struct BoostChoice {
    int stage = 0, level = 0;
    bool hurt = false; // the doc below half its HP
    double bullet_speed_level = 5;
    bool has_drone = false;
    int gun = 0;
};

// Left door first.
std::array<int, 2> choose_boosts(const BoostChoice& c);
// Applies the boost to the progress; doc_hp and max_hp are the doc's, doc_hp changed in place.
void apply_boost(int boost, double& doc_hp, double max_hp);
