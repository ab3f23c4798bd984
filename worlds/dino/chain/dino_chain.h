#pragma once
// The dinosaur world's chain: three dinosaurs in turn, nine stages each (ten for "tric"), the
// saved position, the step to the next stage and the stage text the scene assets are named by.
#include <string>

// Step 0 reopens the saved stage; 1 saves the next one before the room change. The saved pair is
// read once per run.
void next_dino_game(int step = 1);
// The room of a stage of a dinosaur (0 "trex", 1 "tric", 2 "masiak"); -1 for a stage it lacks.
int dino_stage_room(int dino, int stage);
int get_dino_stage_cnt(); // the current dinosaur's last stage
std::string get_dino_stage();
// The current dinosaur and stage; 0 before the chain's first call.
int dino_index();
int dino_stage();
// The current dinosaur's key name.
std::string dino_name();
