#pragma once
// Instances that only show a loaded picture or skeleton at a place and depth.
#include <string>

#include "engine/runtime/instance.h"

// Drawn the default way, nothing else.
struct obj_empty : Instance {};

// Drawn the default way while its sprite exists; a sprite gone (a freeing room change deleted it)
// draws nothing, and the first such failure of the run is reported once.
struct obj_spr_in_room : Instance {
    void on_draw() override;
};

// Draws nothing.
struct obj_cube : Instance {
    void on_draw() override {}
};

// An obj_empty at (x, y) with the sprite loadSprite gives for the file under the name.
obj_empty* create_obj_sprite(const std::string& name, const std::string& file, double x, double y,
                             double depth = 99);

// An obj_spr_in_room with the sprite load_sprite gives for the name and the file (a strip of that
// many frames, centred). With the name alone nothing is made.
obj_spr_in_room* create_obj_spr(const std::string& name);
obj_spr_in_room* create_obj_spr(const std::string& name, const std::string& file, double depth = 0,
                                int strip = 1, double x = 512, double y = 288);

// Draws the instance the default way when its sprite exists; otherwise nothing.
void self_draw(Instance& self);
