#pragma once
// The scene table of the dinosaur world: which skeleton and background each scene game loads.
#include <optional>
#include <string>
#include <vector>

// One find of a dig level: its picture and outline (files in the dinosaur's folder; "" none),
// where it lies, the block that covers it and whether it flies up to the row when uncovered.
struct DigFind {
    std::string spr, cont;
    double x = 0, y = 0;
    int numb = 0;
    bool do_move = false;
};
// The dig level of a stage-4 row.
struct DigTable {
    std::string snd_ground;
    std::vector<std::string> click_anims; // block 1 first
    std::vector<DigFind> colectable;
};

// What the table sets on the game that reads it.
struct DinoSceneFields {
    int spr_bg = -1;                     // the room background, -1 until a row sets it
    std::vector<std::string> slots_pngs; // pictures shown in skeleton slots of the same name
    std::optional<DigTable> struct_mg;   // set by the dig rows only
};

// The scene files (below "games/dino/action_lvl/<dino>/") of a dinosaur's stage, the current
// ones by default; sets the caller's background and slot pictures where the row has them.
std::vector<std::string> get_dino_stage_anim(DinoSceneFields& caller,
                                             std::optional<std::string> dino = std::nullopt,
                                             std::optional<int> stage = std::nullopt);
