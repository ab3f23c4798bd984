#pragma once
// The twelve repairs as data: names, step counts and the step scripts that set up each step on
// the controller and make the items that the drag steps use.
#include <string>
#include <utility>

struct obj_g13_control;

// [repair name, number of steps]; ["", 0] with "Wrong num" for a vehicle outside 0..11.
std::pair<std::string, int> get_repair_info(int n);
// The vehicle's step script, run on the controller for step s.
void scr_repair_police(int vehicle, obj_g13_control& c, int s);
// The voice pair j that step i speaks (vehicle 6 shares pairs 2 and 7).
int repair_voice_pair(int vehicle, int step);
