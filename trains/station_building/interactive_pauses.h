#pragma once
// The task pauses of building 1: where a stage stops, the lever or piece task that is built then,
// and the second pause of the piece stages. Every operation works on the stage player's fields.
#include <string>
#include <vector>

struct obj_gbuild_controll_int;
struct obj_anim_interactive_richag;

// Sets the stop and resume animations of a stage with a pause; false (untouched) for the others.
bool get_data_interactive(obj_gbuild_controll_int& self, int building, int stage);
// Set-up of the layers once they have started "action_1" (stage 1 hides its closed bag).
bool get_data_interactive_second(obj_gbuild_controll_int& self, int building, int stage);
// Builds the scene and the task of the pause that is due; false (nothing made) for the others.
bool start_interactive_rolic(obj_gbuild_controll_int& self, int building, int stage);
// The files the pause that is due will load (none for a stage without one).
std::vector<std::string> interactive_pause_files(const obj_gbuild_controll_int& self, int building,
                                                 int stage);
// Arms the second pause of a piece stage after the first.
void after_interactive_rolic(obj_gbuild_controll_int& self, int building, int stage);
// Toggles the pause: the layers hidden and still, or shown and playing.
void able_obj_gbuild_controll_int(obj_gbuild_controll_int& self);
// Appends the stage's stop and continue frames to the lever-driven animation.
void get_obj_anim_interactive_richag_poss(obj_anim_interactive_richag& self, int building, int stage);
bool is_gbuild_int_stage(int building, int stage);
