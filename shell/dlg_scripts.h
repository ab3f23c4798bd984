#pragma once
// The actions of the dialogs' buttons.

// Closes every dialog (user event 0 of each).
void scr_ok();
void scr_no_exit();
// Ends the game.
void scr_yes_exit();
