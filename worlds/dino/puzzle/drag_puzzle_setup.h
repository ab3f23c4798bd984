#pragma once
// What one dinosaur drag puzzle is made of: its names, folder, sounds, flag and board position.
#include <string>

struct DragPuzzleSetup {
    std::string name;       // the map or puzzle name, in every picture's file name
    std::string pack_key;   // the slots' rows
    std::string folder;     // ends in "/"
    std::string slot_names; // the slot pictures' global names, followed by the row number
    std::string tutor_flag;
    std::string snd_start, snd_success, snd_fail;
    double board_x = 0, board_y = 0;
};
