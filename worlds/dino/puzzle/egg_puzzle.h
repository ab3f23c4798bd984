#pragma once
// The egg puzzle of "tric": the drag-puzzle engine with the egg's pieces over the stand. Its
// controller stands in rm_egg_puzzle from the start.
#include "worlds/dino/puzzle/obj_map_puzle_controll.h"
#include "worlds/dino/puzzle/obj_map_puzle_el.h"
#include "worlds/dino/puzzle/obj_map_puzle_part.h"
#include "worlds/dino/puzzle/obj_map_puzzle.h"

struct obj_egg_puzzle : obj_map_puzzle {
    int stand = -1;
    void on_create() override;
    void on_draw() override;
};
struct obj_egg_puzle_el : obj_map_puzle_el {};
struct obj_egg_puzle_part : obj_map_puzle_part {};

struct obj_egg_puzle_controll : drag_puzzle_of<obj_egg_puzzle, obj_egg_puzle_el, obj_egg_puzle_part> {
  protected:
    DragPuzzleSetup make_setup() const override;
    void play_intro() override;
    void on_finished() override;
};
