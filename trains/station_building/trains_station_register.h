#pragma once
// The station-building room rm_gm_building with its controller. Called after the shell has
// registered its rooms: the room keeps the shell's size and view.
void trains_station_register();
