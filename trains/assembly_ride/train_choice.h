#pragma once
// The chosen train in global.zagruzka_nabor: [locomotive, wagon 1, wagon 2].
#include <string>

// Three empty places (the blueprint screen keeps a fourth).
void train_choice_reset(int places = 3);
// The vehicle in a place, "" when none is chosen.
std::string train_choice(int place);
void train_choice_set(int place, const std::string& vehicle);
