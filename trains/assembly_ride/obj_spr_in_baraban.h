#pragma once
// A vehicle on a drum of the drum assembly screen. After Play it slides sideways to couple and
// then drives right with the train.
#include <string>

#include "engine/runtime/instance.h"

struct obj_spr_in_baraban : Instance {
    int parent_baraban = noone;
    int id_el = 0;              // its index in the drum's list
    bool shader_enable = false; // drawn through the band cut-out
    int obj_we_we = noone;      // the driver of a locomotive
    double def_scale = 0.4, id_element_scale = 0.5, radius_id_element_scale = 100;
    double move_x = 0;          // where the coupling slide takes it
    bool move_x_enabled = true; // the slide is followed
    bool move_right = false;    // driving off
    double move_right_speed = 8;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_alarm(int n) override; // 2: a smoke puff
    void on_draw() override;
    void on_cleanup() override;

    // The back ("coup_b") and front ("coup_f") coupler x; false when the bone is missing.
    bool get_left_connector_x(double& out);
    bool get_right_connector_x(double& out);
};

// A drum vehicle showing the sprite load_sprite gives for the name and file, on the animation
// (when one is given) at that frame and speed. With no file nothing is made.
obj_spr_in_baraban* create_spr_in_baraban(const std::string& name);
obj_spr_in_baraban* create_spr_in_baraban(const std::string& name, const std::string& file, double depth = 0,
                                          const std::string& animation = "", double frame = 0,
                                          double speed = 0, double x = 512, double y = 88);
