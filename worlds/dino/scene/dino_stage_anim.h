#pragma once
// The scene table of the dinosaur world: which skeleton and background each scene game loads.
#include <optional>
#include <string>
#include <vector>

// What the table sets on the game that reads it.
struct DinoSceneFields {
    int spr_bg = -1;                     // the room background, -1 until a row sets it
    std::vector<std::string> slots_pngs; // pictures shown in skeleton slots of the same name
};

// The scene files (below "games/dino/action_lvl/<dino>/") of a dinosaur's stage, the current
// ones by default; sets the caller's background and slot pictures where the row has them.
std::vector<std::string> get_dino_stage_anim(DinoSceneFields& caller,
                                             std::optional<std::string> dino = std::nullopt,
                                             std::optional<int> stage = std::nullopt);
