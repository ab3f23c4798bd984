#pragma once
// The delivery colour table: 13 rows by colour index; rounds draw from 0..11 only.
#include <string>
#include <vector>

struct DeliveryColour {
    std::string name;  // a label only
    std::string voice; // "en_" + the voice key
    int colour;        // 0xBBGGRR
};

// The table, built once (the controller's `cols`).
const std::vector<DeliveryColour>& cols();
// The colour shown for an index: gray darker, 11 and 12 as turquoise in "en" and "fr", else light blue.
int get_colored(int index);
// get_colored raised by 25 in value (held at 255), hue and saturation kept: drones and parcels.
int display_colour(int index);
