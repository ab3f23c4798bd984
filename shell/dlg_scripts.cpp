/*
 * Runs the dialogs' button actions; closing goes through obj_dlg's user event 0.
 */
#include "shell/dlg_scripts.h"

#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_dlg.h"

void scr_ok() { event_user_all<obj_dlg>(0); }

void scr_no_exit() { scr_ok(); }

void scr_yes_exit() { game_end(); }
