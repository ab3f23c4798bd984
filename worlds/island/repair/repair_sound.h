#pragma once
// The looping tool sounds of the repair windows: started silent, their gain moved in 10 ms.
#include <string>

// A looping effect at gain 0; -4 while sound is off.
int repair_loop(const std::string& name);
void repair_gain(int player, double gain);
void repair_stop(int player); // stops it, no callback
