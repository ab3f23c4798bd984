#pragma once
// The building sounds of every stage: the idle loop (index 0), the sound of each action animation
// (1 to the row's last, the exit) and, in some rows, a second idle loop (-1) that takes over after
// an action. Paths have no extension.
#include <optional>

#include <nlohmann/json_fwd.hpp>

// The entry: a path, or [path, switch action] for -1 (and -2). A miss with safe true logs
// "Error get_snd_building: return deafult" and gives building 0 stage 0's idle (for -1 that
// idle with switch 2; for an index outside -1..4 no value, a null); with safe false it gives -4
// and logs nothing. A building or stage not given is the user record's.
nlohmann::json get_snd_building_ext(bool safe = true, int index = 0,
                                    std::optional<int> building = std::nullopt,
                                    std::optional<int> stage = std::nullopt);
nlohmann::json get_snd_building(int index = 0, std::optional<int> building = std::nullopt,
                                std::optional<int> stage = std::nullopt);

// The stage's action animations, one sound each (its row's last index); 0 for a stage without a row.
int building_stage_actions(int building, int stage);
