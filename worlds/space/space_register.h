#pragma once
// The space world: its chain lent to the menu's tile and its stage rooms.
void space_register();
