#pragma once
// The lab's skeleton puzzle: the drag-puzzle engine with the dinosaur's bones. Its controller
// stands in rm_dino_puzzle from the start.
#include "worlds/dino/puzzle/obj_map_puzle_controll.h"
#include "worlds/dino/puzzle/obj_map_puzle_el.h"
#include "worlds/dino/puzzle/obj_map_puzle_part.h"
#include "worlds/dino/puzzle/obj_map_puzzle.h"

// For "tric" the bones lie over the stand and the egg.
struct obj_dino_puzzle : obj_map_puzzle {
    int stand = -1, egg = -1;
    void on_create() override;
    void on_draw() override;
};
struct obj_dino_puzle_el : obj_map_puzle_el {};
struct obj_dino_puzle_part : obj_map_puzle_part {};

struct obj_dino_puzle_controll : drag_puzzle_of<obj_dino_puzzle, obj_dino_puzle_el, obj_dino_puzle_part> {
  protected:
    DragPuzzleSetup make_setup() const override;
    void play_intro() override;
};

// The lab puzzles' shared settings: the puzzle name, its folder under the skeletons, the
// dinosaur's board position and the shared tutorial flag.
DragPuzzleSetup lab_puzzle_setup(const std::string& name, const std::string& sound_prefix);
// The lab puzzles' invitation, one of two takes.
std::string lab_intro_voice();
// The stand under the egg and the "tric" bones.
void draw_lab_stand(int stand);
