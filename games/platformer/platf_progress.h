#pragma once
// The platformer's progress: the values kept over room restarts and the file "healplatf.sav".
#include <array>
#include <string>

inline constexpr const char* platf_save_file = "healplatf.sav";

struct PlatfProgress {
    double platf_stage = 0;  // stage s, from 0 upward
    double platf_lvl = 0;    // level inside the stage, 0..9 (9: the boss)
    double platf_pskill = 1; // skill factor k
    // HP carried, gun, max-HP level, damage level, reload level, bullet-speed level
    std::array<double, 6> platf_stats{100, 0, 5, 5, 5, 5};
    // drone type (0 none, 1 healer, 2 laser), drone HP, drone level
    std::array<double, 3> drone_setting{0, 100, 5};
    double stage = 0; // stages the level menu has shown as done
};

PlatfProgress& platf();
void platf_reset(); // a new run in the same process (tests)

// Writes all six keys as one line, replacing the file whole.
void save_progr();
// Reads the file; a missing key, one of the wrong kind or out of range takes its default and the
// others are kept. with_menu_stage also reads "stgmenu" into stage (the level menu's reader),
// which a file that is no JSON object leaves as it is.
void load_progr(bool with_menu_stage = false);
// The line save_progr writes.
std::string progress_line();
