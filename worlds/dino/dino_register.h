#pragma once
// The dinosaur world: its chain lent to the menu's tile and its stage rooms.
void dino_register();
