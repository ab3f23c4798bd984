#pragma once
// Pushes the calling instance's box out of a keep-out rectangle grown by a margin, across the side
// it is nearest to. Results: 1 moved, 0 no overlap, -1 no arguments, -2 the rectangle is not an
// array, -3 it has not four numbers, -4 the picture does not exist (each with its debug line).
#include <optional>

#include "engine/io/json.h"

struct Instance;

int ins_out_of_square(Instance& self);
// The box is the picture's size times the scales (the caller's own when absent), centred on the
// caller's position.
int ins_out_of_square(Instance& self, const nlohmann::json& rect, double margin = 0,
                      std::optional<int> sprite = std::nullopt, std::optional<double> xscale = std::nullopt,
                      std::optional<double> yscale = std::nullopt);
// A picture's size in room units at scale 1; a skeleton's is its own width and height.
void picture_size(int sprite, double& w, double& h);
