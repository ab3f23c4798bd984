#pragma once
// The passenger ride: rm_wagons_mech gets its controller, keeping the size, background, music and
// back button the shell gives it. Called after shell_register.
void trains_ride_register();
