#pragma once
// The coloring rooms: the gallery and the coloring room, each fitted to the screen.
void coloring_register();
