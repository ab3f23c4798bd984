#pragma once
// The space world's chain of twenty stages: the saved position, the step to the next stage and the
// stage-keyed names that the stage games share.
#include <string>

inline constexpr int space_stage_count = 20;

// Step 0 reopens the saved stage; 1 saves the next one before the room change. The saved value is
// read once per run.
void next_space_game(int step = 1);
// The room of a stage (0 to 19).
int space_stage_room(int stage);
// The current stage; 0 before the chain's first call.
int space_stage();

std::string get_space_stage(); // the moon number
std::string get_name_ts();     // the transport name, "" at most stages
// An intro voice for a vehicle or item name, one of two takes.
std::string sound_name(const std::string& name);
// The part puzzle's and the fuel station's intro voice; "" anywhere else.
std::string minigame_snd_name();
// Refills global.queue_sfx for the stage (the film's one name while global.ministage is set).
void get_space_queue_sfx();
// The front of global.queue_sfx, removed; "" when it is empty.
std::string space_pop_sfx();
