#pragma once
// The puzzle room's tables: which puzzle a stage plays, its background and contour, where each
// part's outline stands, and the rocket's launch stand; and the box of a transport's pose.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

// One slot: the part index it takes, its offset from the puzzle's origin and its row depth.
struct PuzzlePackRow {
    int index = 0;
    double dx = 0, dy = 0, depth = 0;
};

struct PuzzleExtra {
    int sprite = -1;
    double x = 0, y = 0;
    bool shown = false;
};

// What the puzzle room keeps for the stage being played.
struct SpacePuzzleGlobals {
    bool draw_lift = true;
    int spr_kontur = -1;
    double spr_kontur_x = 0, spr_kontur_y = 0;
    std::vector<PuzzleExtra> spr_additional;
    std::array<double, 2> rocket_stand_pos{0, 0};
};
SpacePuzzleGlobals& space_puzzle_globals();

// True for the part puzzle (stages 0 and 5), false for the transport puzzle.
bool get_puzzle_type();
void get_puzzle_bg();
std::string get_name_puzzle_part();
std::string get_space_puzzle_name(int part = 0);
// Stored last part first: part k of n is at place n - 1 - k. None for an unknown name.
std::optional<std::vector<PuzzlePackRow>> get_space_puzzle_pack(const std::string& name);
int get_parts_num(const std::string& name);
// The rocket's own slot in its garage skeleton, and its stand's place; "no_rocket" leaves it.
std::string get_rocket_stand(const std::string& name);
std::array<double, 2> scr_contour_offset(const std::string& name);
void get_exeption_pos(Instance& self, const std::string& name);
// [left, top, 1024, 1024]: the box of the pixels above alpha 60 of the skeleton's "action" at
// frame 1 drawn at (512, 288) on a 1024 x 1024 canvas; [0, 0, 1024, 1024] when nothing shows.
std::array<double, 4> get_anim_tran_pos(int sprite);
