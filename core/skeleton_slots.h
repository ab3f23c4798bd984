#pragma once
// What every world asks of an instance's skeleton: pictures shown in named slots, and an animation
// that ends even where the skeleton cannot play it.
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/instance.h"

// options[3], when given, is the scale, else 2. Each slot shows "attachment_<slot>", made from
// the picture cached as "spr_<slot>"; a skeleton without the slot shows no change.
void skeleton_attachment_set_ext(Instance& inst, const std::vector<double>& options,
                                 const std::vector<std::pair<std::string, std::string>>& slot_files);

// Starts the animation; one the skeleton cannot play counts as ended on the next frame (the
// instance's on_animation_end is called then), so a broken file never locks a stage.
void play_or_end(Instance& inst, const std::string& anim, bool loop);

