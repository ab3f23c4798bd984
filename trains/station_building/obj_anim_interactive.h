#pragma once
// A plain display instance of a pause scene: one picture or one skeleton animation, playing and
// looping at normal speed. Pieces show and hide slots and collapse bones in these.
#include <string>

#include "engine/runtime/instance.h"

struct obj_anim_interactive : Instance {
    void show(int sprite, const std::string& anim = "");
};

// Shows (white, alpha 1) or hides (white, alpha 0) the slot in every display instance.
void anim_interactive_slot(const std::string& slot, bool shown);
// Sets a bone's scales in one instance's skeleton; false when it has no such bone.
bool instance_bone_scale(Instance& inst, const std::string& bone, double xscale, double yscale);
