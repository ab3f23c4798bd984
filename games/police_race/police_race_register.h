#pragma once
// The race room rm_g14_race and its physics world.
void police_race_register();
