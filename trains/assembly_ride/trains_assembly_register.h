#pragma once
// The train assembly screens: the slot columns of rm_inf_sborka (the menu's first tile), the
// drums of rm_inf_sborka_poezda and the blueprint of rm_gm_infinity. Called after the shell has
// registered its rooms: rm_inf_sborka keeps the shell's size and view and gets its content.
void trains_assembly_register();
