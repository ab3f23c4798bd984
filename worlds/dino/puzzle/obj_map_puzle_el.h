#pragma once
// A slot: the outline of one part at its place on the board.
#include "engine/runtime/instance.h"

struct obj_map_puzle_el : Instance {
    int ind = 0;
};
