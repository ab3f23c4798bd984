#pragma once
// The island world's stage rooms and its chain, lent to the menu's ship tile. Called after the
// shell has registered its rooms: the rooms keep the shell's size, view, back button and music.
void worlds_island_register();
