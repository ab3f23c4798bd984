#pragma once
// Registers the core's rooms: rm_start (the first room of the game) and stand-ins for the rooms
// start-up routes to until their own subsystems register them.
void core_register();
