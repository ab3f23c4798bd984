/*
 * Keeps access to the shared list within its bounds: reading outside it gives "", a negative place
 * is not written, and writing past the end adds empty places up to it.
 */
#include "trains/assembly_ride/train_choice.h"

#include "core/global.h"

void train_choice_reset(int places) { global.zagruzka_nabor.assign(static_cast<size_t>(places), ""); }

std::string train_choice(int place) {
    const auto& n = global.zagruzka_nabor;
    return place >= 0 && place < static_cast<int>(n.size()) ? n[static_cast<size_t>(place)] : "";
}

void train_choice_set(int place, const std::string& vehicle) {
    if (place < 0) return;
    auto& n = global.zagruzka_nabor;
    if (static_cast<int>(n.size()) <= place) n.resize(static_cast<size_t>(place) + 1);
    n[static_cast<size_t>(place)] = vehicle;
}
