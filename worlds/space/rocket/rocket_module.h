#pragma once
// The steering stages' record of the vehicle, its ring and its flight (stage 12 the moon module,
// stage 16 the rover), the intro voice and the heading step.
#include <string>

struct RocketModuleInfo {
    std::string name;
    bool is_rover = false;
    double pos[2] = {0, 0};
    double scale = 1;
    double image_angle = 0;
    double arrow_circle_centr[2] = {0, 0};
    double arrow_dir_step = 3;
    double pointer[2] = {0, 0};
    double finish_angle[2] = {0, 0}; // while the heading is negative, while it is positive
    double flying_angle_speed = 0.275;
    double path_speed = 4;
    double fly_time = 3;
    std::string finish_anim;
};

// Builds global.module_info for the current stage and its scenery.
void get_module();
// The stage's intro voice; "" where no steering stage runs.
std::string get_rocket_snd();
// One step of at most `step` degrees the shorter way from angle toward target; target itself once
// within the step (it may be negative).
double get_angle(double angle, double target, double step);
// The record of the running stage; never null while the controller lives.
RocketModuleInfo& module_info();
